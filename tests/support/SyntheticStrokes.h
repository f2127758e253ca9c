// SPDX-License-Identifier: MIT
#pragma once

#include "strokes/StrokeMatcher.h"

#include <QLineF>
#include <QPolygonF>
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>

// Strokes as a hand would draw them, made from a stroke's centre line.

// The line with a point every `spacing` units, as a mouse reports it.
inline QPolygonF densified(const QPolygonF& line, qreal spacing = 8) {
    const int count = std::max(2, int(std::ceil(polylineLength(line) / spacing)) + 1);
    return resampled(line, count);
}

inline QPolygonF reversedLine(const QPolygonF& line) {
    QPolygonF reversed = line;
    std::reverse(reversed.begin(), reversed.end());
    return reversed;
}

inline QPolygonF shiftedLine(const QPolygonF& line, QPointF by) {
    return line.translated(by);
}

// Scaled about the middle of its bounding box.
inline QPolygonF scaledLine(const QPolygonF& line, qreal factor) {
    const QPointF centre = line.boundingRect().center();
    QPolygonF scaled;
    for (QPointF p : line)
        scaled.append(centre + (p - centre) * factor);
    return scaled;
}

// Every point of the densified line moved by up to `amount` units each way,
// the same for every run.
inline QPolygonF shakyLine(const QPolygonF& line, qreal amount, quint32 seed = 17) {
    QRandomGenerator random(seed);
    QPolygonF shaky = densified(line);
    for (QPointF& p : shaky)
        p += QPointF((random.generateDouble() * 2 - 1) * amount,
                     (random.generateDouble() * 2 - 1) * amount);
    return shaky;
}

// From the line's start, in its overall direction, `length` units long.
inline QPolygonF straightFromStart(const QPolygonF& line, qreal length) {
    QLineF direction(line.front(), line.back());
    direction.setLength(length);
    return densified(QPolygonF{direction.p1(), direction.p2()});
}
