// SPDX-License-Identifier: MIT
#include "strokes/PracticeCell.h"

#include <QLineF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr qreal GlyphUnitsPerEm = 1024;
constexpr qreal BaselineDepth = 900; // the fonts' ascent, in glyph units
constexpr qreal RoomAround = 0.04;   // of the area's shorter side, on each side
constexpr qreal EmOfCell = 0.86;     // the rest of the cell is room for brush tips
constexpr qreal InkWidth = 34;       // in glyph units, a brush of a child's hand
constexpr qreal ArrowWidth = 18;

QPen roundPen(const QColor& color, qreal width) {
    QPen pen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    return pen;
}

// The median as a line with an arrowhead at its end and a dot at its start.
void drawDirection(QPainter& painter, const QPolygonF& median, const QColor& color) {
    if (median.size() < 2)
        return;
    painter.setPen(roundPen(color, ArrowWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(median);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(median.front(), ArrowWidth * 1.4, ArrowWidth * 1.4);
    QLineF tail(median.back(), median[median.size() - 2]);
    if (tail.length() <= 0)
        return;
    tail.setLength(70);
    QLineF left = tail;
    left.setAngle(tail.angle() + 28);
    QLineF right = tail;
    right.setAngle(tail.angle() - 28);
    painter.drawPolygon(QPolygonF{median.back(), left.p2(), right.p2()});
}

} // namespace

QTransform PracticeCell::glyphToWidget() const {
    const qreal scale = emSize / GlyphUnitsPerEm;
    return QTransform(scale, 0, 0, scale, origin.x(), origin.y());
}

QPointF PracticeCell::toGlyphUnits(QPointF widgetPoint) const {
    return (widgetPoint - origin) * (GlyphUnitsPerEm / emSize);
}

PracticeCell practiceCellIn(const QRectF& area) {
    PracticeCell cell;
    const qreal shorter = std::min(area.width(), area.height());
    const qreal side = std::max<qreal>(1, std::floor(shorter * (1 - 2 * RoomAround)));
    cell.square = QRectF(std::floor(area.center().x() - side / 2),
                         std::floor(area.center().y() - side / 2), side, side);
    cell.emSize = side * EmOfCell;
    const qreal margin = (side - cell.emSize) / 2;
    cell.origin = cell.square.topLeft() + QPointF(margin, margin);
    return cell;
}

QList<QPolygonF> mediansInGlyphUnits(const QList<QPolygonF>& fontUnitMedians) {
    QList<QPolygonF> medians;
    medians.reserve(fontUnitMedians.size());
    for (const QPolygonF& median : fontUnitMedians) {
        QPolygonF line;
        line.reserve(median.size());
        for (QPointF p : median)
            line.append(QPointF(p.x(), BaselineDepth - p.y()));
        medians.append(line);
    }
    return medians;
}

QPainterPath smoothedLine(const QPolygonF& points) {
    QPainterPath path;
    if (points.isEmpty())
        return path;
    path.moveTo(points.front());
    if (points.size() < 3) {
        path.lineTo(points.back());
        return path;
    }
    // Through the middle of every piece, bending at the recorded points.
    for (qsizetype i = 1; i + 1 < points.size(); ++i)
        path.quadTo(points[i], (points[i] + points[i + 1]) / 2);
    path.lineTo(points.back());
    return path;
}

void drawPracticeCell(QPainter& painter, const PracticeCell& cell, const PracticeLook& look,
                      const PracticeScene& scene) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // A practice cell always has its guide lines, even when sheets go without.
    const GridStyle grid =
        look.gridStyle == GridStyle::MiZiGe ? GridStyle::MiZiGe : GridStyle::TianZiGe;
    QPen gridLines = gridPen(look.gridColor, std::max<qreal>(1, cell.square.width() / 300));
    DrawPracticeGrid(painter, gridLines, int(cell.square.x()), int(cell.square.y()),
                     int(cell.square.width()), grid, look.gridLineStyle);

    painter.setTransform(cell.glyphToWidget(), true);
    painter.setPen(Qt::NoPen);
    for (qsizetype i = 0; i < scene.strokes.size(); ++i) {
        if (i < scene.written)
            painter.setBrush(look.mainColor);
        else if (i == scene.hintStroke && scene.hintLit)
            painter.setBrush(PracticeHintColor.lighter(150));
        else if (look.showOutline)
            painter.setBrush(look.outlineColor);
        else
            continue;
        painter.drawPath(scene.strokes[i]);
    }
    if (scene.hintStroke >= 0 && scene.hintLit)
        drawDirection(painter, scene.hintMedian, PracticeHintColor);

    painter.setBrush(Qt::NoBrush);
    if (scene.wrongOpacity > 0 && !scene.wrongLine.isEmpty()) {
        QColor wrong = PracticeWrongColor;
        wrong.setAlphaF(float(std::clamp<qreal>(scene.wrongOpacity, 0, 1)));
        painter.setPen(roundPen(wrong, InkWidth));
        painter.drawPath(smoothedLine(scene.wrongLine));
    }
    if (!scene.inkLine.isEmpty()) {
        painter.setPen(roundPen(PracticeInkColor, InkWidth));
        painter.drawPath(smoothedLine(scene.inkLine));
    }
    painter.restore();
}
