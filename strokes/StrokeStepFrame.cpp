// SPDX-License-Identifier: MIT
#include "strokes/StrokeStepFrame.h"

#include <QImage>
#include <QPainter>

namespace {

// A painter on the picture that draws in points.
void beginInPoints(QPainter& painter, QImage& picture, double pixelsPerPoint) {
    painter.begin(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(pixelsPerPoint, pixelsPerPoint);
}

} // namespace

bool drawStrokeStep(QImage& picture, double pixelsPerPoint, const CellPlacement& cell,
                    const StrokeGlyph& glyph, const SheetSettings& look, int step,
                    const std::function<void()>& repaint) {
    if (step == -1) {
        QPainter painter;
        beginInPoints(painter, picture, pixelsPerPoint);
        QPen grid = gridPen(look.gridColor, 1.0);
        DrawPracticeGrid(painter, grid, cell.left, cell.top, cell.side, look.gridStyle,
                         look.gridLineStyle);
        if (look.showOutline) {
            painter.setPen(QPen(look.traceColor, 1.0));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(glyph.outline);
        }
    }
    // The picture is shown before this frame's stroke is filled: the stroke
    // appears with the next frame, a steady beat behind the timer.
    repaint();
    const qsizetype count = glyph.strokes.size();
    if (step >= 0 && step < count) {
        QPainter painter;
        beginInPoints(painter, picture, pixelsPerPoint);
        QPainterPath stroke = glyph.strokes[step];
        stroke.setFillRule(Qt::OddEvenFill);
        painter.fillPath(stroke, look.mainColor);
    }
    return step < count;
}
