// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// A text as a teacher writes it for pinyin: Chinese characters among other
// text, each character optionally followed by the reading it must take, in
// ASCII or full-width brackets: 长(zhǎng), 长（zhǎng）, 长(zhang3).

struct TextCharacter {
    char32_t code = 0;
    qsizetype position = 0; // of the character in the text, in UTF-16 units
    qsizetype length = 0;   // of the character and its bracketed reading
    QString forcedReading;  // with tone marks; empty when none is written
    // The character before it stands right before it (its bracket aside), so
    // the two may form a word.
    bool joinsPrevious = false;
    // White space (a space, a line break) stands between it and the character
    // before it: a teacher's poem, title and story stand apart so.
    bool afterSpace = false;
};

struct ReadingText {
    QList<TextCharacter> characters;
    QString error; // names the first refused reading; empty when all are fine
};

// The Chinese characters of the text with their forced readings. A bracket
// after a character that holds one Latin syllable is a reading; one that is
// not among the character's readings (nor their neutral form) is refused in
// `error`, and the character keeps no forced reading. Other brackets are text.
ReadingText readReadingText(QStringView text);
