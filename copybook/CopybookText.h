// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>

// A character of a copybook's text that takes a block on the page: a
// Chinese character, one code point (two UTF-16 units outside the Basic
// Multilingual Plane), and where it starts in the text.
struct CopybookCharacter {
    QString character;
    qsizetype position = 0;
    bool operator==(const CopybookCharacter&) const = default;
};

// The Chinese characters of `text` in order, each once per occurrence.
// Everything else a teacher pastes with them (punctuation, spaces, line
// breaks, letters, digits, symbols) takes no block.
QList<CopybookCharacter> copybookCharacters(const QString& text);
