// SPDX-License-Identifier: MIT
#include "copybook/PinyinBand.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>

namespace {

// Draws a four-line band and fits outlines of text into it. pinyinScale derives one scale from the
// bounds of reference letters, and pinyinInBand applies it to a single text, narrowing or lowering
// that text alone where it would not fit. Both take the foot of xBounds as the baseline, so they
// need the same xBounds.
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
    // The caller's pen gets its width back but keeps the inner lines' dash style; the painter
    // still holds the half-width copy.
    pen.setWidthF(outerWidth);
    painter.setBrush(previousBrush);
}

qreal pinyinScale(const QRectF& xBounds, const QRectF& extremes, int line) {
    if (xBounds.height() <= 0)
        return 0;
    const qreal full = line / xBounds.height();
    const qreal baseline = xBounds.bottom();
    qreal scale = full;
    // Above the baseline up to the first line, below it down to the fourth.
    const qreal above = baseline - extremes.top();
    const qreal below = extremes.bottom() - baseline;
    if (above > 0)
        scale = std::min(scale, (2 * line - PinyinLineClearance) / above);
    if (below > 0)
        scale = std::min(scale, (line - PinyinLineClearance) / below);
    return std::max(scale, 0.9 * full);
}

QPainterPath pinyinInBand(const QPainterPath& text, const QRectF& xBounds, qreal scale, int line,
                          int width) {
    const QRectF bounds = text.boundingRect();
    if (bounds.isEmpty() || scale <= 0)
        return {};
    const qreal room = width - 2 * PinyinEndClearance;
    const qreal across = std::min(scale, room / bounds.width());
    // The baseline is the foot of the x; it goes onto the third line.
    const qreal baseline = xBounds.bottom();
    const qreal above = baseline - bounds.top();
    const qreal up = above > 0 ? std::min(scale, (2 * line - PinyinLineClearance) / above) : scale;
    QTransform place;
    place.translate((width - bounds.width() * across) / 2, 2 * line);
    place.scale(across, up);
    // QTransform applies the last call first: the outline's left end and baseline move to the
    // origin, are scaled there, then set in place.
    place.translate(-bounds.left(), -baseline);
    return place.map(text);
}
