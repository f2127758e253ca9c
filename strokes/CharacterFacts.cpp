// SPDX-License-Identifier: MIT
#include "strokes/CharacterFacts.h"

QString pinyinAndStrokeCount(const QString& pinyin, int strokes) {
    if (strokes < 1)
        return {};
    const QString count = QStringLiteral("%1画").arg(strokes);
    return pinyin.isEmpty() ? count : QStringLiteral("%1 · %2").arg(pinyin, count);
}
