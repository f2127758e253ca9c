// SPDX-License-Identifier: MIT
#include "strokes/StrokeSheet.h"

#include <QPainter>

namespace {

// Swatch colours are drawn opaque whatever alpha they carry.
QColor opaque(QColor color) {
    color.setAlpha(255);
    return color;
}

// Each stroke is filled on its own, so one stroke's contour never cancels another's.
void fillStrokes(QPainter& painter, const QList<QPainterPath>& strokes, qsizetype from,
                 qsizetype to, const QBrush& brush) {
    for (qsizetype j = from; j < to; ++j) {
        QPainterPath stroke = strokes[j];
        stroke.setFillRule(Qt::OddEvenFill);
        painter.fillPath(stroke, brush);
    }
}

} // namespace

void drawStrokeSheet(QPainter& painter, const SheetLayout& layout, const StrokeGlyph& glyph,
                     const SheetSettings& settings, const QList<QPainterPath>& strokeNumbers) {
    const SheetGeometry& g = layout.geometry;
    const QBrush mainBrush(opaque(settings.mainColor));
    const QBrush traceBrush(opaque(settings.traceColor));
    QPen outlinePen(opaque(settings.traceColor), 1.0);
    outlinePen.setJoinStyle(Qt::MiterJoin);
    QPen grid = gridPen(opaque(settings.gridColor), 1.0);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPoint first = cellTopLeft(layout, 0);
    const qsizetype strokeCount = glyph.strokes.size();
    for (qsizetype i = 0; i < strokeCount; ++i) {
        painter.save();
        painter.translate(cellTopLeft(layout, int(i)) - first);
        DrawPracticeGrid(painter, grid, layout.left, layout.top, g.cellSide, settings.gridStyle,
                         settings.gridLineStyle);
        if (i < strokeNumbers.size())
            painter.fillPath(strokeNumbers[i], mainBrush);
        if (settings.showOutline)
            painter.strokePath(glyph.outline, outlinePen);
        switch (settings.splitMode) {
        case SplitMode::Follow:
            fillStrokes(painter, glyph.strokes, i, i + 1, mainBrush);
            break;
        case SplitMode::Cumulative:
            fillStrokes(painter, glyph.strokes, 0, i + 1, mainBrush);
            break;
        case SplitMode::Tracing:
            fillStrokes(painter, glyph.strokes, i + 1, strokeCount, traceBrush);
            fillStrokes(painter, glyph.strokes, 0, i + 1, mainBrush);
            break;
        }
        painter.restore();
    }
    painter.restore();
}

QImage renderSheetImage(const SheetLayout& layout, const StrokeGlyph& glyph,
                        const SheetSettings& settings, double pixelsPerPoint,
                        qreal devicePixelRatio, const QList<QPainterPath>& strokeNumbers) {
    QImage image(layout.imageSize * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(pixelsPerPoint, pixelsPerPoint); // logical pixels; the ratio is applied for us
    drawStrokeSheet(painter, layout, glyph, settings, strokeNumbers);
    return image;
}
