// SPDX-License-Identifier: MIT
#include "copybook/LetterPage.h"

#include "assets/AssetLoading.h"
#include "copybook/CopybookPageModel.h"
#include "strokes/GlyphModel.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr qreal PageNumberSize = 14;

// Dashes of three pen widths and gaps of one, the usual "dash" of a page.
const QList<qreal> DashPattern{3, 1};

QPen gridPen(const QColor& colour) {
    QPen pen(colour, 1.0);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

void drawLetterGrid(QPainter& painter, const LetterPageGeometry& geometry, const QPen& pen) {
    painter.setPen(pen);
    for (int row = 0; row < RowsPerPage; ++row) {
        const int rowTop = geometry.top + row * geometry.rowPitch;
        for (int line = 0; line < 4; ++line) {
            const qreal y = rowTop + line * 10;
            painter.drawLine(QPointF(geometry.left, y), QPointF(geometry.gridLineEnd, y));
        }
    }
}

// The square of one digit copy with its dashed centre cross.
void drawDigitCell(QPainter& painter, const LetterPageGeometry& geometry, QPen pen, int copy,
                   int pageRow) {
    const int g = geometry.glyphSize;
    const int x = geometry.left + copy * g;
    const int y = geometry.top + (pageRow - 1) * geometry.rowPitch;
    const QPoint middle = digitCellCentre(geometry, copy, pageRow);
    painter.setPen(pen);
    painter.drawRect(x, y, g, g);
    pen.setDashPattern(DashPattern);
    painter.setPen(pen);
    painter.drawLine(x, middle.y(), x + g, middle.y());
    painter.drawLine(middle.x(), y, middle.x(), y + g);
}

// The number's top-left at the geometry's origin, in the model colour.
void drawPageNumber(QPainter& painter, const LetterPageGeometry& geometry, int page,
                    const LetterPageSettings& settings) {
    const QPainterPath number =
        glyphOutline(*settings.fonts, LetterFontFamily, QString::number(page), PageNumberSize,
                     geometry.pageNumberOrigin);
    painter.fillPath(number, settings.modelColor);
}

void drawPage(QPainter& painter, const PageSurface& surface, qreal gridInset, int page,
              const LetterPageSettings& settings) {
    if (!settings.fonts)
        return;
    const LetterPageGeometry geometry =
        letterPageGeometry(settings.type, surface, settings.screenPointsPerPixel, gridInset);
    const bool letters = settings.type == LetterPageType::Letters;
    const QPen pen = gridPen(settings.gridColor);
    const QBrush model(settings.modelColor);
    const QBrush tracing(settings.tracingColor);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal pixelsPerPoint = qreal(1.0L / surface.pointsPerPixel);
    painter.scale(pixelsPerPoint, pixelsPerPoint);
    const QTransform points = painter.transform();
    painter.setPen(Qt::NoPen);

    const QList<PageBlock> blocks =
        copybookPageBlocks(settings.text.size(), settings.rowsPerCharacter, page);
    if (letters && !blocks.isEmpty())
        drawLetterGrid(painter, geometry, pen);
    for (const PageBlock& block : blocks) {
        // One outline per character, moved from copy to copy.
        QPainterPath glyph =
            glyphOutline(*settings.fonts, LetterFontFamily, settings.text.mid(block.character, 1),
                         geometry.glyphSize, geometry.glyphOrigin);
        glyph.setFillRule(Qt::OddEvenFill);
        for (int i = 0; i < block.rows; ++i) {
            const int blockRow = block.firstRow + i;
            const int pageRow = block.pageRow + i;
            for (int copy = 0; copy < geometry.copiesPerRow; ++copy) {
                painter.setTransform(points);
                if (!letters)
                    drawDigitCell(painter, geometry, pen, copy, pageRow);
                const CopyInk ink =
                    copyInk(blockRow, copy, settings.tracingRows, settings.showModel);
                if (ink == CopyInk::Empty)
                    continue;
                painter.translate(copy * geometry.copyStep, (pageRow - 1) * geometry.rowPitch);
                painter.fillPath(glyph, ink == CopyInk::Model ? model : tracing);
            }
        }
    }
    if (settings.showPageNumber) {
        painter.setTransform(points);
        drawPageNumber(painter, geometry, page, settings);
    }
    painter.restore();
}

} // namespace

int CountLetterPageTotal(const LetterPageSettings& settings) {
    return copybookPageCount(settings.text.size(), settings.rowsPerCharacter);
}

void DrawLetterPage(QPainter& painter, const PageSurface& surface, qreal gridInset, int page,
                    const LetterPageSettings& settings) {
    LetterPageSettings letters = settings;
    letters.type = LetterPageType::Letters;
    drawPage(painter, surface, gridInset, page, letters);
}

void DrawDigitPage(QPainter& painter, const PageSurface& surface, int page,
                   const LetterPageSettings& settings) {
    LetterPageSettings digits = settings;
    digits.type = LetterPageType::Digits;
    drawPage(painter, surface, 0, page, digits);
}
