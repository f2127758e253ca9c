// SPDX-License-Identifier: MIT
#include "strokes/StrokeNumbers.h"

#include "strokes/GlyphModel.h"

QString strokeNumberText(int number) {
    return QString::number(number).left(2);
}

QList<QPainterPath> strokeNumberPaths(const PrivateFonts& fonts, const QString& family, int count,
                                      QPoint firstCell) {
    const QPointF origin(firstCell.x() - StrokeNumberOffset, firstCell.y() - StrokeNumberOffset);
    QList<QPainterPath> numbers;
    numbers.reserve(count);
    for (int number = 1; number <= count; ++number)
        numbers << glyphOutline(fonts, family, strokeNumberText(number), StrokeNumberPointSize,
                                origin);
    return numbers;
}
