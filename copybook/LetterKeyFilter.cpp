// SPDX-License-Identifier: MIT
#include "copybook/LetterKeyFilter.h"

#include <algorithm>

namespace {

bool isLatinLetter(QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

template <typename Allowed> bool typedAllowed(const QString& typed, Allowed allowed) {
    // Backspace and the other control characters edit rather than type.
    if (typed.isEmpty() || typed.front().category() == QChar::Other_Control)
        return true;
    return std::all_of(typed.begin(), typed.end(), allowed);
}

} // namespace

bool typedTextAllowed(LetterPageType type, const QString& typed) {
    return type == LetterPageType::Letters ? typedAllowed(typed, isLatinLetter)
                                           : typedAllowed(typed, isDigit);
}

bool typedDigitsAllowed(const QString& typed) {
    return typedAllowed(typed, isDigit);
}
