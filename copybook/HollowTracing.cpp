// SPDX-License-Identifier: MIT
#include "copybook/HollowTracing.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace {

qreal areaOf(const QPainterPath& shape) {
    qreal area = 0;
    for (const QPolygonF& polygon : shape.toFillPolygons()) {
        qreal twice = 0;
        for (qsizetype i = 0; i < polygon.size(); ++i) {
            const QPointF a = polygon[i];
            const QPointF b = polygon[(i + 1) % polygon.size()];
            twice += a.x() * b.y() - b.x() * a.y();
        }
        area += std::abs(twice) / 2;
    }
    return area;
}

} // namespace

HollowCopy hollowCopy(const QList<QPainterPath>& shapes) {
    HollowCopy copy{{}, HollowLineWidth};
    for (QPainterPath shape : shapes) {
        // A stroke or letter is filled by its own contours, where they
        // overlap too (holes, wound the other way, stay holes).
        shape.setFillRule(Qt::WindingFill);
        const QPainterPath filled = shape.simplified();
        copy.outline = copy.outline.united(filled);
        const qreal perimeter = shape.length();
        if (perimeter > 0)
            copy.width = std::min(copy.width, 2 * areaOf(filled) / perimeter / 3);
    }
    return copy;
}

QPainterPath hollowOutline(const QList<QPainterPath>& shapes) {
    return hollowCopy(shapes).outline;
}

qreal hollowLineWidth(const QList<QPainterPath>& shapes) {
    return hollowCopy(shapes).width;
}

void drawHollow(QPainter& painter, const QPainterPath& outline, QColor colour, qreal width) {
    colour.setAlpha(255);
    QPen pen(colour, width);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.strokePath(outline, pen);
}
