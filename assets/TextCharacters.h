// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>
#include <QStringView>

// A character of a text is one code point: outside the Basic Multilingual
// Plane that is a surrogate pair, two UTF-16 units. A lone surrogate counts
// as a character of its own, so no text loses a unit.

// The length in UTF-16 units (1 or 2) of the character that starts at `index`.
inline qsizetype characterLengthAt(QStringView text, qsizetype index) {
    return index + 1 < text.size() && text[index].isHighSurrogate() &&
                   text[index + 1].isLowSurrogate()
               ? 2
               : 1;
}

// The code point of the character that starts at `index`.
inline char32_t codePointAt(QStringView text, qsizetype index) {
    return characterLengthAt(text, index) == 2
               ? QChar::surrogateToUcs4(text[index], text[index + 1])
               : char32_t(text[index].unicode());
}

// The code point of `text` when it is exactly one character, else 0.
inline char32_t singleCodePoint(QStringView text) {
    return !text.isEmpty() && characterLengthAt(text, 0) == text.size() ? codePointAt(text, 0) : 0;
}

// The characters of `text` one by one, each as its own text.
QStringList splitCharacters(QStringView text);
