// SPDX-License-Identifier: MIT
#include "copybook/ChineseCopybookPages.h"

#include "copybook/ChineseCopybookLayout.h"
#include "copybook/CopybookPageModel.h"

#include <QPainter>
#include <algorithm>

namespace {

// Swatch colours are drawn opaque whatever alpha they carry.
QColor opaque(QColor color) {
    color.setAlpha(255);
    return color;
}

// Each stroke is filled on its own, so the places where strokes cross stay filled.
void fillStrokes(QPainter& painter, const QList<QPainterPath>& strokes, const QBrush& brush) {
    for (QPainterPath stroke : strokes) {
        stroke.setFillRule(Qt::OddEvenFill);
        painter.fillPath(stroke, brush);
    }
}

} // namespace

ChineseCopybookPages::ChineseCopybookPages(const GlyphSource& glyphs,
                                           const PageNumberOutline& pageNumberOutline,
                                           const QString& text,
                                           const ChineseCopybookSettings& settings,
                                           double pointsPerPixel, int firstPage, int lastPage)
    : m_text(text), m_settings(settings), m_pointsPerPixel(pointsPerPixel) {
    const int emSize = chineseCopybookLayout(pointsPerPixel, {}).emSize;
    firstPage = usableCopybookPage(firstPage);
    for (int page = firstPage; page <= lastPage; ++page) {
        const CopybookPageCharacters characters =
            copybookPageCharacters(page, text.size(), settings.rowsPerCharacter);
        for (qsizetype k = characters.first; k < characters.end; ++k) {
            const QChar character = text[k];
            if (m_glyphs.contains(character))
                continue;
            CellGlyph& cellGlyph = m_glyphs[character];
            int zx = 0;
            int zy = 0;
            const QString one(character);
            if (glyphs.strokeCount(one, emSize, zx, zy) < 1)
                continue;
            cellGlyph.glyph = glyphs.glyph(one, emSize, QPointF(zx, zy));
            cellGlyph.hasStrokes = !cellGlyph.glyph.strokes.isEmpty();
        }
        if (settings.pageNumbers && pageNumberOutline)
            m_pageNumbers.insert(page, pageNumberOutline(QString::number(page), QPointF()));
    }
}

ChineseCopybookPages::ChineseCopybookPages(const GlyphSource& glyphs,
                                           const PageNumberOutline& pageNumberOutline,
                                           const QString& text,
                                           const ChineseCopybookSettings& settings,
                                           double pointsPerPixel)
    : ChineseCopybookPages(glyphs, pageNumberOutline, text, settings, pointsPerPixel, 1,
                           CopybookPageCount(text.size(), settings.rowsPerCharacter)) {}

int ChineseCopybookPages::pageCount() const {
    return CopybookPageCount(m_text.size(), m_settings.rowsPerCharacter);
}

bool ChineseCopybookPages::drawPage(QPainter& painter, int page, QSizeF pagePoints) const {
    page = usableCopybookPage(page);
    const ChineseCopybookLayout layout = chineseCopybookLayout(m_pointsPerPixel, pagePoints);
    const QBrush modelBrush(opaque(m_settings.modelColor));
    const QBrush tracingBrush(opaque(m_settings.tracingColor));
    QPen grid = gridPen(opaque(m_settings.gridColor), 1.0);
    const CopybookInkRule rule{m_settings.tracingRows, m_settings.modelCopy};

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    bool complete = true;
    for (const CopybookRow& row :
         copybookPageRows(page, m_text.size(), m_settings.rowsPerCharacter)) {
        const auto found = m_glyphs.constFind(m_text[row.character]);
        const CellGlyph& cellGlyph = found != m_glyphs.cend() ? *found : CellGlyph{};
        complete = complete && cellGlyph.hasStrokes;
        for (int copy = 0; copy < CopybookCellsPerRow; ++copy) {
            const QPoint corner = layout.cellTopLeft(row.pageRow, copy + 1);
            // The grid is given the first cell and moved into place like the glyph.
            painter.save();
            painter.translate(corner - QPoint(layout.left, layout.top));
            DrawPracticeGrid(painter, grid, layout.left, layout.top, layout.cell,
                             m_settings.gridStyle, m_settings.gridLineStyle);
            painter.translate(layout.left, layout.top);
            switch (copybookInk(row, copy, rule)) {
            case CopybookInk::Model:
                fillStrokes(painter, cellGlyph.glyph.strokes, modelBrush);
                break;
            case CopybookInk::Tracing:
                fillStrokes(painter, cellGlyph.glyph.strokes, tracingBrush);
                break;
            case CopybookInk::Empty:
                break;
            }
            painter.restore();
        }
    }
    if (m_settings.pageNumbers) {
        const QPoint origin = copybookPageNumberOrigin(pagePoints, page, m_settings.twoSided);
        painter.fillPath(m_pageNumbers.value(page).translated(origin), modelBrush);
    }
    painter.restore();
    return complete;
}
