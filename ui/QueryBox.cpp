// SPDX-License-Identifier: MIT
#include "ui/QueryBox.h"

void QueryBox::focusOutEvent(QFocusEvent* event) {
    const int start = selectionStart();
    const int length = selectionLength();
    QLineEdit::focusOutEvent(event); // drops the selection
    if (start >= 0 && length > 0)
        setSelection(start, length);
}
