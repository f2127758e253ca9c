// SPDX-License-Identifier: MIT
#include "strokes/StrokeStepFrame.h"

#include "strokes/SheetAids.h"
#include "strokes/StrokeNumbers.h"

#include <QImage>
#include <QPainter>

namespace {

// A painter on the picture that draws in points.
void beginInPoints(QPainter& painter, QImage& picture, double pixelsPerPoint) {
    painter.begin(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(pixelsPerPoint, pixelsPerPoint);
}

// The grid and, when chosen, the outline in the tracing colour.
void drawEmptyCell(QPainter& painter, const CellPlacement& cell, const StrokeGlyph& glyph,
                   const SheetSettings& look) {
    QPen grid = gridPen(look.gridColor, 1.0);
    DrawPracticeGrid(painter, grid, cell.left, cell.top, cell.side, look.gridStyle,
                     look.gridLineStyle);
    if (look.showOutline) {
        painter.setPen(QPen(look.traceColor, 1.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(glyph.outline);
    }
}

void fillStroke(QPainter& painter, const StrokeGlyph& glyph, const SheetSettings& look, int k,
                int newest) {
    QPainterPath stroke = glyph.strokes[k];
    stroke.setFillRule(Qt::OddEvenFill);
    painter.fillPath(stroke, writtenStrokeColor(look, glyph, k, newest));
}

// The numbers of strokes 0 … last, and under the cell the name of stroke last.
void drawAids(QPainter& painter, const CellPlacement& cell, const SheetSettings& look,
              const StepAids& aids, int last) {
    const QBrush brush(look.mainColor);
    for (int k = 0; k <= last && k < aids.numbers.size(); ++k)
        drawStrokeNumber(painter, aids.numbers[k], brush);
    if (last < 0 || last >= aids.names.size())
        return;
    // The band under the cell holds one name at a time.
    QRectF band = aids.names[last].boundingRect();
    for (const QPainterPath& name : aids.names)
        band |= name.boundingRect();
    band.setLeft(cell.left - 1);
    band.setRight(cell.left + cell.side + 1);
    painter.fillRect(band.adjusted(0, -1, 0, 1), Qt::white);
    painter.fillPath(aids.names[last], brush);
}

} // namespace

bool drawStrokeStep(QImage& picture, double pixelsPerPoint, const CellPlacement& cell,
                    const StrokeGlyph& glyph, const SheetSettings& look, int step,
                    const std::function<void()>& repaint, const StepAids& aids) {
    if (step == -1) {
        QPainter painter;
        beginInPoints(painter, picture, pixelsPerPoint);
        drawEmptyCell(painter, cell, glyph, look);
    }
    // The picture is shown before this frame's stroke is filled: the stroke
    // appears with the next frame, a steady beat behind the timer.
    repaint();
    const qsizetype count = glyph.strokes.size();
    if (step >= 0 && step < count) {
        QPainter painter;
        beginInPoints(painter, picture, pixelsPerPoint);
        if (look.highlightNewStroke) {
            // The stroke highlighted before goes back to its own colour: the
            // cell is drawn afresh, as painting over it would leave a fringe.
            painter.fillRect(
                QRectF(cell.left, cell.top, cell.side, cell.side).adjusted(-1, -1, 1, 1),
                Qt::white);
            drawEmptyCell(painter, cell, glyph, look);
            for (int k = 0; k < step; ++k)
                fillStroke(painter, glyph, look, k, step);
        }
        fillStroke(painter, glyph, look, step, look.highlightNewStroke ? step : -1);
        drawAids(painter, cell, look, aids, step);
    }
    return step < count;
}
