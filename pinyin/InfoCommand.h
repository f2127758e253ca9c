// SPDX-License-Identifier: MIT
#pragma once

#include "output/CommandLineChoices.h"
#include "pinyin/TextPinyin.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTextStream>

// momiao-info: facts about the Chinese characters of a text, for scripts.

enum class InfoFormat { Lines, Json, PinyinOnly };

struct InfoOptions {
    InfoFormat format = InfoFormat::Lines;
    bool toneSandhi = false;                           // --sandhi: "一、不变调"
    ReadingRegister reading = ReadingRegister::Detect; // --classical, --modern
    QStringList text; // the TEXT arguments; none: read standard input
    QString textFile; // --text-file: the lines of this file (- for standard input)
};

using InfoArguments = ToolArguments<InfoOptions>;

InfoArguments parseInfoArguments(const QStringList& arguments);
QString infoUsage();

// The longest line momiao-info reads: 1 MB. A longer line is refused, so
// memory stays small whatever the input.
inline constexpr qsizetype LargestInfoLine = 1024 * 1024;

// What momiao-info prints for one line of input, each line ending in LF:
// per character "长<TAB>zhǎng<TAB>cháng zhǎng<TAB>4<TAB>1,2,3,4" ("-" for a
// fact the tables lack), or one JSON array, or the line's pinyin. A refused
// bracket reading is put in `error` and nothing is described.
QString describeInfoLine(QStringView line, const InfoOptions& options, QString& error);

// Describes the TEXT, or each line of the text file or of `input`, writing
// each line's description to `out` as soon as the line has been read.
// The exit status: 0; 1 when `out` cannot be written; 2 when the file cannot
// be read, a line is not UTF-8, longer than LargestInfoLine or holds a
// refused reading (reported on `errors`, and the lines after it are not read).
int runInfoCommand(const InfoOptions& options, QIODevice& input, QTextStream& out,
                   QTextStream& errors);
