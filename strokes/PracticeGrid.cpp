// SPDX-License-Identifier: MIT
#include "strokes/PracticeGrid.h"

#include <QLineF>
#include <QPainter>
#include <QRectF>
#include <cmath>

namespace {

void setDashed(QPainter& painter, QPen& pen, bool dashed) {
    if (dashed)
        pen.setDashPattern({3.0, 1.0}); // Qt::DashLine would be 4 on, 2 off
    else
        pen.setStyle(Qt::SolidLine);
    painter.setPen(pen);
}

// A list's index past its items (none chosen) draws nothing, as "无" does.
bool hasGrid(GridStyle style) {
    return style >= GridStyle::TianZiGe && style <= GridStyle::JiuGongGe;
}

} // namespace

QPen gridPen(const QColor& color, qreal width) {
    QPen pen(color);
    pen.setWidthF(width);
    pen.setCosmetic(false);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

qreal innerSquareSide(int d) {
    return d * M_SQRT1_2;
}

PracticeGridShape practiceGridShape(int x, int y, int d, GridStyle style) {
    PracticeGridShape shape;
    if (!hasGrid(style))
        return shape;
    shape.square = QRectF(x, y, d, d);
    switch (style) {
    case GridStyle::TianZiGe:
    case GridStyle::MiZiGe: {
        // Integer halving: an odd side puts the middle lines half a unit up and left.
        const int yc = (2 * y + d) / 2;
        const int xc = (2 * x + d) / 2;
        shape.innerLines = {QLineF(x, yc, x + d, yc), QLineF(xc, y, xc, y + d)};
        if (style == GridStyle::MiZiGe)
            shape.innerLines << QLineF(x, y, x + d, y + d) << QLineF(x, y + d, x + d, y);
        break;
    }
    case GridStyle::JiuGongGe:
        // Thirds rounded down to whole units, as the middle lines are.
        for (int third = 1; third <= 2; ++third) {
            const int at = y + third * d / 3;
            shape.innerLines << QLineF(x, at, x + d, at);
        }
        for (int third = 1; third <= 2; ++third) {
            const int at = x + third * d / 3;
            shape.innerLines << QLineF(at, y, at, y + d);
        }
        break;
    case GridStyle::HuiGongGe: {
        const qreal side = innerSquareSide(d);
        const qreal inset = (d - side) / 2;
        shape.innerSquare = QRectF(x + inset, y + inset, side, side);
        break;
    }
    case GridStyle::None:
    case GridStyle::FangGe:
        break;
    }
    return shape;
}

void drawCellSquare(QPainter& painter, const QRectF& square, SharedSides shared) {
    if (!shared.left && !shared.top) {
        painter.drawRect(square);
        return;
    }
    // Round the square clockwise from the top left as a rectangle is drawn,
    // starting after the shared sides.
    QList<QPointF> corners{square.topLeft(), square.topRight(), square.bottomRight(),
                           square.bottomLeft(), square.topLeft()};
    if (shared.top)
        corners.removeFirst();
    if (shared.left)
        corners.removeLast();
    painter.drawPolyline(corners.constData(), int(corners.size()));
}

void DrawPracticeGrid(QPainter& painter, QPen& pen, int x, int y, int d, GridStyle style,
                      GridLineStyle lineStyle, SharedSides shared) {
    if (!hasGrid(style))
        return;
    const PracticeGridShape shape = practiceGridShape(x, y, d, style);

    const QBrush previousBrush = painter.brush();
    painter.setBrush(Qt::NoBrush);

    setDashed(painter, pen, lineStyle == GridLineStyle::DashedAll);
    drawCellSquare(painter, shape.square, shared);

    setDashed(painter, pen, lineStyle != GridLineStyle::SolidOuterSolidInner);
    for (const QLineF& line : shape.innerLines)
        painter.drawLine(line);
    if (!shape.innerSquare.isNull())
        painter.drawRect(shape.innerSquare);
    painter.setBrush(previousBrush);
}
