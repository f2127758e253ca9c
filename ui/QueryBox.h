// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>

// The query box: a one-line edit box that keeps its selection when another
// control takes the focus, since the query, previous and next work on the
// selected character whichever control was clicked.
class QueryBox : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

protected:
    void focusOutEvent(QFocusEvent* event) override;
};
