// SPDX-License-Identifier: MIT
#include "strokes/StrokeNumbers.h"

#include "strokes/GlyphModel.h"

#include <QPainter>
#include <QTransform>
#include <cmath>

namespace {

// The numbers are laid out once at this size and scaled to the size chosen.
constexpr int ReferenceSize = 100;

// The halo's reach beyond a number's edge, as a share of its size.
constexpr qreal HaloShare = 0.08;

// Where the numbers go: scaled to `size` and moved by `offset`.
struct NumberPlace {
    qreal size = 0;
    QPointF offset;
};

// Offsets that put `extent` into each corner of `cell`, `inset` from its
// sides: top left first (where the numbers have always been), then top
// right, bottom left and bottom right.
QList<QPointF> cornerOffsets(const QRectF& cell, const QRectF& extent, qreal inset) {
    const qreal left = cell.left() + inset - extent.left();
    const qreal right = cell.right() - inset - extent.right();
    const qreal top = cell.top() + inset - extent.top();
    const qreal bottom = cell.bottom() - inset - extent.bottom();
    return {{left, top}, {right, top}, {left, bottom}, {right, bottom}};
}

// The largest size from a fifth of the side down to a tenth at which the
// numbers (with their halo) fit a corner clear of the glyph's box, or else
// clear of its strokes; at the largest size in the top-left corner, on the
// glyph, when none does.
NumberPlace placeNumbers(const NumberedCell& cell, const QRectF& referenceExtent) {
    const QRectF box(cell.topLeft, QSizeF(cell.side, cell.side));
    const QRectF glyphBox = cell.glyph.boundingRect();
    const int largest =
        std::max(SmallestStrokeNumberSize, int(std::lround(cell.side * StrokeNumberShareOfCell)));
    const int smallest = std::max(SmallestStrokeNumberSize,
                                  int(std::lround(cell.side * SmallestStrokeNumberShareOfCell)));
    const auto extentAt = [&](int size) {
        const qreal scale = qreal(size) / ReferenceSize;
        return QTransform::fromScale(scale, scale).mapRect(referenceExtent);
    };
    for (int size = largest; size >= smallest; --size) {
        const QRectF extent = extentAt(size);
        const qreal halo = size * HaloShare + 1;
        const QList<QPointF> corners = cornerOffsets(box, extent, halo);
        const auto placed = [&](const QPointF& offset) {
            return extent.translated(offset).adjusted(-halo, -halo, halo, halo);
        };
        for (const QPointF& offset : corners)
            if (!placed(offset).intersects(glyphBox))
                return {qreal(size), offset};
        for (const QPointF& offset : corners)
            if (!cell.glyph.intersects(placed(offset)))
                return {qreal(size), offset};
    }
    return {qreal(largest), cornerOffsets(box, extentAt(largest), 1).front()};
}

} // namespace

QString strokeNumberText(int number) {
    return QString::number(number).left(2);
}

QList<QPainterPath> strokeNumberPaths(const PrivateFonts& fonts, const QString& family, int count,
                                      const NumberedCell& cell) {
    QList<QPainterPath> numbers;
    numbers.reserve(count);
    QRectF extent; // of every number, so all cells place their number alike
    for (int number = 1; number <= count; ++number) {
        numbers << glyphOutline(fonts, family, strokeNumberText(number), ReferenceSize,
                                QPointF(0, 0));
        extent |= numbers.back().boundingRect();
    }
    if (extent.isEmpty())
        return numbers;
    const NumberPlace place = placeNumbers(cell, extent);
    const qreal scale = place.size / ReferenceSize;
    QTransform toCell;
    toCell.translate(place.offset.x(), place.offset.y());
    toCell.scale(scale, scale);
    for (QPainterPath& number : numbers)
        number = toCell.map(number);
    return numbers;
}

void drawStrokeNumber(QPainter& painter, const QPainterPath& number, const QBrush& brush) {
    // The digits' height stands for the size they were written at.
    const qreal reach = number.boundingRect().height() * HaloShare * 1.4;
    QPen halo(Qt::white, 2 * reach);
    halo.setJoinStyle(Qt::RoundJoin);
    painter.strokePath(number, halo);
    painter.fillPath(number, brush);
}
