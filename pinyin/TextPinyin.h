// SPDX-License-Identifier: MIT
#pragma once

#include "pinyin/ReadingText.h"

#include <QStringList>

// Which readings a text takes: those of today's Chinese, or the classical
// ones of 古诗文 (为 wéi, 还 huán, 一骑 yī jì), or whichever the text reads as.
enum class ReadingRegister { Detect, Modern, Classical };

// The register the command-line options --classical and --modern ask for;
// both at once is refused in `error`.
ReadingRegister readingRegisterOption(bool classical, bool modern, QString& error);

struct PinyinOptions {
    // "一、不变调": 一 and 不 take their changed tones in running text
    // (一个 yí gè, 一天 yì tiān, 不是 bú shì); off, their base tones.
    bool toneSandhi = false;
    // "古诗文读音" on: Classical; off: Detect.
    ReadingRegister reading = ReadingRegister::Detect;
};

// The reading of each character in its place in the text, in order: words
// from the word dictionary (the segmentation that covers the most characters
// with the longest words), rules for particles, neutral tones and numbers,
// the tone changes of 一 and 不 when asked for, and the forced readings
// above all. Empty for a character the tables do not know, and for a 儿 that
// only adds 儿化 to the syllable before it, which then ends in r (一会儿:
// "huìr" on 会, "" on 儿).
QStringList pinyinInContext(const QList<TextCharacter>& characters, const PinyinOptions& options);

// The same for a plain text; refused bracket readings are ignored.
QStringList pinyinOfText(QStringView text, const PinyinOptions& options = {});
