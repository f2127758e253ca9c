// SPDX-License-Identifier: MIT
#pragma once

#include "output/WriteResult.h"

#include <QString>

// A teacher's word list kept as a text file beside the copybook's text box:
// read in UTF-8 or GB 18030, written in UTF-8.

// Larger files are no word lists: 1 MB.
inline constexpr qint64 LargestWordListFile = 1024 * 1024;

struct WordListRead {
    QString text;  // for the one-line text box: line breaks and tabs become spaces
    QString error; // why nothing was read, for the user; empty on success
};

WordListRead readWordList(const QString& path);
// The word list in the bytes of the file `path` (named in an error).
WordListRead wordListOf(const QByteArray& bytes, const QString& path);

// Writes `text` to `path` in UTF-8; on failure the message names the file.
WriteResult writeWordList(const QString& path, const QString& text);
