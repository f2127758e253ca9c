// SPDX-License-Identifier: MIT
#pragma once

#include "pinyin/ReadingText.h"

#include <QStringList>

struct PinyinOptions {
    // "一、不变调": 一 and 不 take their changed tones in running text
    // (一个 yí gè, 一天 yì tiān, 不是 bú shì); off, their base tones.
    bool toneSandhi = false;
};

// The reading of each character in its place in the text, in order: words
// from the word dictionary (the segmentation that covers the most characters
// with the longest words), rules for particles, neutral tones and numbers,
// the tone changes of 一 and 不 when asked for, and the forced readings
// above all. Empty for a character the tables do not know.
QStringList pinyinInContext(const QList<TextCharacter>& characters, const PinyinOptions& options);

// The same for a plain text; refused bracket readings are ignored.
QStringList pinyinOfText(QStringView text, const PinyinOptions& options = {});
