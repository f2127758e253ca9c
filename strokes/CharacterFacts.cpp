// SPDX-License-Identifier: MIT
#include "strokes/CharacterFacts.h"

#include <QCoreApplication>

QString pinyinAndStrokeCount(const QString& pinyin, int strokes) {
    if (strokes < 1)
        return {};
    const QString count = QCoreApplication::translate("CharacterFacts", "%n画", nullptr, strokes);
    return pinyin.isEmpty() ? count : QStringLiteral("%1 · %2").arg(pinyin, count);
}
