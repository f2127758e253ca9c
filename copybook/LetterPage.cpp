// SPDX-License-Identifier: MIT
#include "copybook/LetterPage.h"

#include "assets/AssetLoading.h"
#include "assets/PrivateFonts.h"
#include "copybook/CopybookPageModel.h"
#include "copybook/FourLineLetters.h"
#include "copybook/HollowTracing.h"
#include "copybook/PdfPageEngine.h"
#include "strokes/GlyphModel.h"

#include <QPainter>

namespace {

constexpr qreal PageNumberSize = 14;

// Dashes of three pen widths and gaps of one, the usual "dash" of a page.
const QList<qreal> DashPattern{3, 1};
// A letter row's four lines, this far apart; the letters stand on the third.
constexpr int LetterLineSpacing = 10;

// A page number laid out from (0, 0) as the page's design intends: its
// baseline LetterDesignAscent em below, its start LetterLeadingSpace em to
// the right.
QPainterPath pageNumberOutline(const PrivateFonts& fonts, int page) {
    const EmbeddedFont* font = fonts.find(LetterFontFamily);
    if (!font)
        return {};
    const qreal ownAscent = font->cellAscent / font->unitsPerEm;
    const QPointF origin(PageNumberSize * LetterLeadingSpace,
                         PageNumberSize * (LetterDesignAscent - ownAscent));
    return glyphOutline(fonts, LetterFontFamily, QString::number(page), PageNumberSize, origin);
}

// A copy's outline centred on its anchor: a letter shaped for the four lines, a digit at G.
QPainterPath copyOutline(const EmbeddedFont& font, LetterPageType type, QChar character,
                         int glyphSize) {
    return type == LetterPageType::Letters ? fourLineLetter(font, character)
                                           : inkCentredGlyph(font, character, glyphSize);
}

QPen gridPen(const QColor& colour) {
    QPen pen(colour, 1.0);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

void drawLetterGrid(QPainter& painter, const LetterPageGeometry& geometry, const QPen& pen) {
    painter.setPen(pen);
    for (int row = 0; row < CopybookRowsPerPage; ++row) {
        const int rowTop = geometry.top + row * geometry.rowPitch;
        for (int line = 0; line < 4; ++line) {
            const qreal y = rowTop + line * LetterLineSpacing;
            painter.drawLine(QPointF(geometry.gridLineStart, y), QPointF(geometry.gridLineEnd, y));
        }
    }
    painter.setPen(Qt::NoPen);
}

// The square of one digit copy with its dashed centre cross.
void drawDigitCell(QPainter& painter, const LetterPageGeometry& geometry, QPen pen, int copy,
                   int pageRow) {
    const int g = geometry.glyphSize;
    const int x = geometry.left + copy * g;
    const int y = geometry.top + (pageRow - 1) * geometry.rowPitch;
    const QPoint middle = digitCellCentre(geometry, copy, pageRow);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(x, y, g, g);
    pen.setDashPattern(DashPattern);
    painter.setPen(pen);
    painter.drawLine(x, middle.y(), x + g, middle.y());
    painter.drawLine(middle.x(), y, middle.x(), y + g);
    painter.setPen(Qt::NoPen);
}

// Where a copy reads as its letter, around its anchor: a letter's slot from
// the row's first line to its baseline, a digit's cell.
QRectF copyTextBox(const LetterPageGeometry& geometry, bool letters) {
    const qreal g = geometry.glyphSize;
    return letters ? QRectF(-g / 2, -2 * LetterLineSpacing, g, 2 * LetterLineSpacing)
                   : QRectF(-g / 2, -g / 2, g, g);
}

void drawPage(QPainter& painter, LetterPageType type, QSizeF pagePoints, qreal gridInset, int page,
              const LetterPageContent& content) {
    const LetterPageSettings& settings = content.settings;
    const LetterPageGeometry geometry =
        letterPageGeometry(type, pagePoints, settings.screenPointsPerPixel, gridInset);
    const bool letters = type == LetterPageType::Letters;
    const QPen pen = gridPen(settings.gridColor);
    const QBrush model(settings.modelColor);
    const QBrush tracing(settings.tracingColor);
    const CopybookInkRule rule{settings.tracingRows, settings.showModel};

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QTransform points = painter.transform();

    const QList<CopybookRow> rows =
        copybookPageRows(page, settings.text.size(), settings.rowsPerCharacter);
    if (letters && !rows.isEmpty())
        drawLetterGrid(painter, geometry, pen);
    for (const CopybookRow& row : rows) {
        // Each outline was made once; only the translation changes per copy.
        const QPainterPath glyph = content.glyphs.value(settings.text.at(row.character));
        for (int copy = 0; copy < geometry.copiesPerRow; ++copy) {
            painter.setTransform(points);
            if (!letters)
                drawDigitCell(painter, geometry, pen, copy, row.pageRow);
            const CopybookInk ink = copybookInk(row, copy, rule);
            if (ink == CopybookInk::Empty)
                continue;
            painter.translate(
                geometry.firstCopyAnchor +
                QPointF(copy * geometry.copyStep, (row.pageRow - 1) * geometry.rowPitch));
            if (ink == CopybookInk::Tracing && settings.hollowTracing)
                drawHollow(painter, content.hollowGlyphs.value(settings.text.at(row.character)),
                           settings.tracingColor,
                           content.hollowWidths.value(settings.text.at(row.character)));
            else
                painter.fillPath(glyph, ink == CopybookInk::Model ? model : tracing);
            markPdfText(painter, copyTextBox(geometry, letters), settings.text.at(row.character));
        }
    }
    if (settings.showPageNumber) {
        painter.setTransform(points);
        painter.translate(geometry.pageNumberOrigin);
        const QPainterPath number = content.pageNumbers.value(page);
        painter.fillPath(number, model);
        markPdfText(painter, number, QString::number(page));
    }
    painter.restore();
}

} // namespace

LetterPageContent gatherLetterPageContent(const LetterPageSettings& settings,
                                          const PrivateFonts& fonts, const QList<int>& pages) {
    LetterPageContent content;
    content.settings = settings;
    const int glyphSize = letterGlyphSize(settings.type, settings.screenPointsPerPixel);
    if (const EmbeddedFont* font = fonts.find(LetterFontFamily))
        for (const QChar character : settings.text)
            if (!content.glyphs.contains(character)) {
                const QPainterPath glyph = copyOutline(*font, settings.type, character, glyphSize);
                content.glyphs.insert(character, glyph);
                if (settings.hollowTracing) {
                    const HollowCopy hollow = hollowCopy({glyph});
                    content.hollowGlyphs.insert(character, hollow.outline);
                    content.hollowWidths.insert(character, hollow.width);
                }
            }
    if (settings.showPageNumber)
        for (const int page : pages)
            content.pageNumbers.insert(page, pageNumberOutline(fonts, page));
    return content;
}

void DrawLetterPage(QPainter& painter, QSizeF pagePoints, qreal gridInset, int page,
                    const LetterPageContent& content) {
    drawPage(painter, LetterPageType::Letters, pagePoints, gridInset, page, content);
}

void DrawDigitPage(QPainter& painter, QSizeF pagePoints, int page,
                   const LetterPageContent& content) {
    drawPage(painter, LetterPageType::Digits, pagePoints, 0, page, content);
}

namespace {

QList<int> everyPage(int count) {
    QList<int> pages;
    for (int page = 1; page <= count; ++page)
        pages << page;
    return pages;
}

} // namespace

LetterPages::LetterPages(const LetterPageSettings& settings, const PrivateFonts& fonts,
                         qreal gridInset, QList<int> numberedPages)
    : m_gridInset(gridInset) {
    const int count = CopybookPageCount(settings.text.size(), settings.rowsPerCharacter);
    m_content = gatherLetterPageContent(settings, fonts,
                                        numberedPages.isEmpty() ? everyPage(count) : numberedPages);
}

int LetterPages::pageCount() const {
    return CopybookPageCount(m_content.settings.text.size(), m_content.settings.rowsPerCharacter);
}

bool LetterPages::drawPage(QPainter& painter, int page, QSizeF pagePoints) const {
    if (m_content.settings.type == LetterPageType::Letters)
        DrawLetterPage(painter, pagePoints, m_gridInset, page, m_content);
    else
        DrawDigitPage(painter, pagePoints, page, m_content);
    return true;
}
