// SPDX-License-Identifier: MIT
#include "copybook/PinyinBand.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>

namespace {

// Room kept free at either end of a band.
constexpr qreal BandPadding = 2;

void setDashed(QPainter& painter, QPen& pen, bool dashed) {
    if (dashed)
        pen.setDashPattern({3.0, 1.0});
    else
        pen.setStyle(Qt::SolidLine);
    painter.setPen(pen);
}

} // namespace

void drawPinyinBand(QPainter& painter, QPen& pen, int x, int y, int width, int line,
                    GridLineStyle lineStyle, bool sharedLeft) {
    const QBrush previousBrush = painter.brush();
    painter.setBrush(Qt::NoBrush);
    setDashed(painter, pen, lineStyle == GridLineStyle::DashedAll);
    drawCellSquare(painter, QRectF(x, y, width, 3 * line), {sharedLeft, false});
    // The middle lines are finer, so that the reading over them stays clear.
    const qreal outerWidth = pen.widthF();
    pen.setWidthF(outerWidth / 2);
    setDashed(painter, pen, lineStyle != GridLineStyle::SolidOuterSolidInner);
    for (const int k : {1, 2})
        painter.drawLine(QLineF(x, y + k * line, x + width, y + k * line));
    pen.setWidthF(outerWidth);
    painter.setBrush(previousBrush);
}

QPainterPath pinyinInBand(const QPainterPath& text, const QRectF& xBounds, int line, int width) {
    const QRectF bounds = text.boundingRect();
    if (bounds.isEmpty() || xBounds.height() <= 0)
        return {};
    qreal scale = line / xBounds.height();
    scale = std::min(scale, (width - 2 * BandPadding) / bounds.width());
    // The baseline is the foot of the x; it goes onto the third line.
    const qreal baseline = xBounds.bottom();
    QTransform place;
    place.translate((width - bounds.width() * scale) / 2, 2 * line);
    place.scale(scale, scale);
    place.translate(-bounds.left(), -baseline);
    return place.map(text);
}
