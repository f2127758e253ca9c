// SPDX-License-Identifier: MIT
#include "strokes/PracticeGrid.h"

#include <QLineF>
#include <QPainter>
#include <QRectF>

namespace {

void setDashed(QPainter& painter, QPen& pen, bool dashed) {
    if (dashed)
        pen.setDashPattern({3.0, 1.0}); // Qt::DashLine would be 4 on, 2 off
    else
        pen.setStyle(Qt::SolidLine);
    painter.setPen(pen);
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

void DrawPracticeGrid(QPainter& painter, QPen& pen, int x, int y, int d, GridStyle style,
                      GridLineStyle lineStyle) {
    if (style != GridStyle::TianZiGe && style != GridStyle::MiZiGe)
        return;
    // Integer halving: an odd side puts the middle lines half a unit up and left.
    const int yc = (2 * y + d) / 2;
    const int xc = (2 * x + d) / 2;

    const QBrush previousBrush = painter.brush();
    painter.setBrush(Qt::NoBrush);

    setDashed(painter, pen, lineStyle == GridLineStyle::DashedAll);
    painter.drawRect(QRectF(x, y, d, d));

    setDashed(painter, pen, lineStyle != GridLineStyle::SolidOuterSolidInner);
    painter.drawLine(QLineF(x, yc, x + d, yc));
    painter.drawLine(QLineF(xc, y, xc, y + d));
    if (style == GridStyle::MiZiGe) {
        painter.drawLine(QLineF(x, y, x + d, y + d));
        painter.drawLine(QLineF(x, y + d, x + d, y));
    }
    painter.setBrush(previousBrush);
}
