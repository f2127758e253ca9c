// SPDX-License-Identifier: MIT
#include "copybook/HollowTracing.h"

#include <QPainter>

QPainterPath hollowOutline(const QList<QPainterPath>& shapes) {
    QPainterPath outline;
    for (QPainterPath shape : shapes) {
        // A stroke or letter is filled by its own contours, where they
        // overlap too (holes, wound the other way, stay holes).
        shape.setFillRule(Qt::WindingFill);
        outline = outline.united(shape.simplified());
    }
    return outline;
}

void drawHollow(QPainter& painter, const QPainterPath& outline, QColor colour) {
    colour.setAlpha(255);
    QPen pen(colour, HollowLineWidth);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.strokePath(outline, pen);
}
