// SPDX-License-Identifier: MIT
#include "copybook/ChineseCopybookPages.h"

#include "assets/CharacterData.h"
#include "copybook/ChineseCopybookLayout.h"
#include "copybook/CopybookPageModel.h"
#include "copybook/DictationSheet.h"
#include "copybook/HollowTracing.h"
#include "copybook/PinyinBand.h"
#include "pinyin/TextPinyin.h"
#include "strokes/GlyphModel.h"
#include "strokes/StrokeNames.h"
#include "strokes/StrokeSheet.h"

#include <QPainter>
#include <QSet>
#include <algorithm>
#include <climits>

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

// The reading of each character in its place in the text: the words around
// it, the reading forced in brackets after it ("长(zhǎng)"), "一、不变调".
QStringList blockReadings(const QString& text, const QList<CopybookCharacter>& blocks,
                          const ChineseCopybookSettings& settings) {
    const ReadingText read = readReadingText(text);
    const QStringList readings =
        pinyinInContext(read.characters, {settings.toneSandhi, settings.pinyinReading});
    QHash<qsizetype, QString> byPosition;
    for (qsizetype i = 0; i < readings.size(); ++i)
        byPosition.insert(read.characters[i].position, readings[i]);
    QStringList inOrder;
    inOrder.reserve(blocks.size());
    for (const CopybookCharacter& block : blocks)
        inOrder.append(byPosition.value(block.position));
    return inOrder;
}

// The same path in memory of its own size: outlines put together piece by
// piece keep the room they grew into.
QPainterPath compacted(const QPainterPath& path) {
    QPainterPath compact;
    compact.reserve(path.elementCount());
    compact.addPath(path);
    compact.setFillRule(path.fillRule());
    return compact;
}

// What a cell draws of a glyph: its strokes, each compacted. The whole
// outline, as large again, serves only sheets that trace it.
StrokeGlyph strokesOf(StrokeGlyph glyph) {
    glyph.outline = QPainterPath();
    for (QPainterPath& stroke : glyph.strokes)
        stroke = compacted(stroke);
    return glyph;
}

// The layout's geometry that does not depend on the page's size.
ChineseCopybookLayout cellLayout(const ChineseCopybookSettings& settings, double pointsPerPixel) {
    return chineseCopybookLayout(pointsPerPixel, {}, settings.pinyinGrid);
}

bool isDictation(const ChineseCopybookSettings& settings) {
    return settings.content == CopybookContent::PinyinToWords ||
           settings.content == CopybookContent::WordsToPinyin;
}

// A worksheet always has its pinyin band, and no stroke-order lines.
ChineseCopybookSettings effectiveSettings(ChineseCopybookSettings settings) {
    if (isDictation(settings)) {
        settings.pinyinGrid = true;
        settings.strokeOrderLine = false;
    }
    return settings;
}

// The blocks of the text: a character each, or a word each with "词语" and
// on worksheets.
QList<CopybookWord> copybookBlocks(const QString& text, const QList<CopybookCharacter>& characters,
                                   const ChineseCopybookSettings& settings) {
    if (isDictation(settings))
        return dictationWords(text, characters);
    return settings.content == CopybookContent::Words ? copybookWords(text, characters)
                                                      : singleCharacterWords(characters.size());
}

// The characters whose stroke-order lines go before each block: a
// character's own, or each character of a word that no word before it had.
QList<QList<qsizetype>> strokeLineCharacters(const QList<CopybookCharacter>& characters,
                                             const QList<CopybookWord>& blocks,
                                             const ChineseCopybookSettings& settings) {
    QList<QList<qsizetype>> lines;
    if (!settings.strokeOrderLine)
        return lines;
    const bool newOnly = settings.content == CopybookContent::Words;
    QSet<QString> shown;
    lines.reserve(blocks.size());
    for (const CopybookWord& block : blocks) {
        QList<qsizetype>& line = lines.emplace_back();
        for (qsizetype k = block.first; k < block.first + block.length; ++k) {
            const QString& character = characters[k].character;
            if (newOnly && shown.contains(character))
                continue;
            shown.insert(character);
            line.append(k);
        }
    }
    return lines;
}

// The height of every distinct character's stroke-order line, its stroke
// count taken once; none without the line.
QHash<QString, int> strokeLineHeights(const GlyphSource& glyphs,
                                      const QList<CopybookCharacter>& characters,
                                      const ChineseCopybookSettings& settings,
                                      double pointsPerPixel) {
    QHash<QString, int> heights;
    if (!settings.strokeOrderLine)
        return heights;
    const ChineseCopybookLayout layout = cellLayout(settings, pointsPerPixel);
    for (const CopybookCharacter& block : characters)
        if (!heights.contains(block.character)) {
            int zx = 0;
            int zy = 0;
            const int strokes = glyphs.strokeCount(block.character, layout.strokeEmSize(), zx, zy);
            heights.insert(block.character, layout.strokeLineHeight(strokes, settings.strokeNames));
        }
    return heights;
}

// The rows of the text's blocks, with the stroke-order lines before each
// block when asked for.
ChineseCopybookFlow copybookFlow(const QList<CopybookCharacter>& characters,
                                 const QList<CopybookWord>& blocks,
                                 const QList<QList<qsizetype>>& lineCharacters,
                                 const QHash<QString, int>& lineHeights,
                                 const ChineseCopybookSettings& settings, double pointsPerPixel) {
    const ChineseCopybookLayout layout = cellLayout(settings, pointsPerPixel);
    StrokeLineHeight lineHeight;
    if (settings.strokeOrderLine)
        lineHeight = [characters, lineCharacters, lineHeights](qsizetype block) {
            int height = 0;
            for (qsizetype k : lineCharacters[block])
                height += lineHeights.value(characters[k].character);
            return height;
        };
    return ChineseCopybookFlow(blocks.size(), settings.rowsPerCharacter, layout.rowsPerPage,
                               layout.rowPitch(), lineHeight);
}

} // namespace

ChineseCopybookPages::ChineseCopybookPages(const GlyphSource& glyphs,
                                           const PageNumberOutline& pageNumberOutline,
                                           const QString& text,
                                           const ChineseCopybookSettings& settings,
                                           double pointsPerPixel, int firstPage, int lastPage)
    : m_characters(copybookCharacters(text)), m_settings(effectiveSettings(settings)),
      m_pointsPerPixel(pointsPerPixel), m_words(copybookBlocks(text, m_characters, m_settings)),
      m_lineCharacters(strokeLineCharacters(m_characters, m_words, m_settings)),
      m_lineHeights(strokeLineHeights(glyphs, m_characters, m_settings, pointsPerPixel)),
      m_flow(copybookFlow(m_characters, m_words, m_lineCharacters, m_lineHeights, m_settings,
                          pointsPerPixel)) {
    const ChineseCopybookLayout layout = cellLayout(m_settings, pointsPerPixel);
    if (isDictation(m_settings))
        m_sheets = dictationSheets(m_words, CopybookCellsPerRow, layout.rowsPerPage);
    if (m_settings.pinyinGrid && pageNumberOutline) {
        m_pinyinXBounds = pageNumberOutline(QStringLiteral("x"), QPointF()).boundingRect();
        m_readings = blockReadings(text, m_characters, m_settings);
    }
    firstPage = usableCopybookPage(firstPage);
    // A page past the end still shows its number.
    lastPage = std::min(lastPage, std::max(pageCount(), firstPage));
    for (int page = firstPage; page <= lastPage; ++page) {
        const auto [first, end] = charactersOn(page);
        for (qsizetype k = first; k < end; ++k) {
            if (!m_glyphs.contains(m_characters[k].character))
                gatherGlyph(glyphs, m_characters[k].character);
            const QString reading = m_readings.value(k);
            if (!m_readings.isEmpty() && !m_pinyin.contains(reading))
                m_pinyin.insert(reading,
                                pinyinInBand(pageNumberOutline(reading, QPointF()), m_pinyinXBounds,
                                             layout.pinyinLine, layout.cell));
        }
    }
    if (m_settings.pageNumbers)
        m_pageNumbers = PageNumberDigits(pageNumberOutline, lastPage);
    if (isDictation(m_settings) && pageNumberOutline)
        for (const QList<DictationItem>& sheet : m_sheets)
            for (const DictationItem& item : sheet)
                m_itemNumbers.insert(
                    item.number, compacted(pageNumberOutline(QStringLiteral("%1.").arg(item.number),
                                                             QPointF())));
}

ChineseCopybookPages::ChineseCopybookPages(const GlyphSource& glyphs,
                                           const PageNumberOutline& pageNumberOutline,
                                           const QString& text,
                                           const ChineseCopybookSettings& settings,
                                           double pointsPerPixel)
    : ChineseCopybookPages(glyphs, pageNumberOutline, text, settings, pointsPerPixel, 1, INT_MAX) {}

void ChineseCopybookPages::gatherGlyph(const GlyphSource& glyphs, const QString& character) {
    const ChineseCopybookLayout layout = cellLayout(m_settings, m_pointsPerPixel);
    CellGlyph& cellGlyph = m_glyphs[character];
    int zx = 0;
    int zy = 0;
    if (glyphs.strokeCount(character, layout.emSize, zx, zy) < 1)
        return;
    cellGlyph.glyph = strokesOf(glyphs.glyph(character, layout.emSize, QPointF(zx, zy)));
    cellGlyph.hasStrokes = !cellGlyph.glyph.strokes.isEmpty();
    if (m_settings.hollowTracing)
        cellGlyph.hollow = compacted(hollowOutline(cellGlyph.glyph.strokes));
    if (m_settings.strokeOrderLine) {
        // Centred for a cell of the em size plus CellMargin, moved to the smaller line cell.
        const int em = layout.strokeEmSize();
        glyphs.strokeCount(character, em, zx, zy);
        const qreal shift = (em + CellMargin - layout.strokeCellSide()) / 2.0;
        cellGlyph.strokeLineGlyph =
            strokesOf(glyphs.glyph(character, em, QPointF(zx - shift, zy - shift)));
        if (m_settings.strokeNames)
            cellGlyph.strokeLineGlyph.strokeNames =
                placedStrokeNames(glyphs, strokeNamesOf(character.toUcs4().front()), QPoint(),
                                  layout.strokeCellSide());
    }
}

const ChineseCopybookPages::CellGlyph& ChineseCopybookPages::glyphOf(qsizetype character) const {
    static const CellGlyph none;
    const auto found = m_glyphs.constFind(m_characters[character].character);
    return found != m_glyphs.cend() ? *found : none;
}

int ChineseCopybookPages::pageCount() const {
    if (isDictation(m_settings))
        return int(m_sheets.size()) * (m_settings.answerPages ? 2 : 1);
    return m_flow.pageCount();
}

std::pair<qsizetype, qsizetype> ChineseCopybookPages::charactersOn(int page) const {
    qsizetype firstWord = 0;
    qsizetype endWord = 0;
    if (isDictation(m_settings)) {
        const qsizetype sheet = (page - 1) / (m_settings.answerPages ? 2 : 1);
        if (sheet < m_sheets.size() && !m_sheets[sheet].isEmpty()) {
            firstWord = m_sheets[sheet].first().word;
            endWord = m_sheets[sheet].last().word + 1;
        }
    } else {
        const CopybookPageCharacters blocks = m_flow.characters(page);
        firstWord = blocks.first;
        endWord = std::min(blocks.end, m_words.size());
    }
    if (firstWord >= endWord)
        return {0, 0};
    return {m_words[firstWord].first, m_words[endWord - 1].first + m_words[endWord - 1].length};
}

void ChineseCopybookPages::drawDictationSheet(QPainter& painter, int page,
                                              const ChineseCopybookLayout& layout) const {
    const int perSheet = m_settings.answerPages ? 2 : 1;
    const qsizetype sheet = (page - 1) / perSheet;
    if (sheet >= m_sheets.size())
        return;
    const bool answers = m_settings.answerPages && (page - 1) % perSheet == 1;
    const bool pinyinGiven = m_settings.content == CopybookContent::PinyinToWords;
    const QBrush modelBrush(opaque(m_settings.modelColor));
    const QBrush tracingBrush(opaque(m_settings.tracingColor));
    QPen grid = gridPen(opaque(m_settings.gridColor), 1.0);
    const bool bandLines = m_settings.gridStyle != GridStyle::None;
    for (const DictationItem& item : m_sheets[sheet]) {
        const CopybookWord& word = m_words[item.word];
        const QPoint numberCell = layout.cellTopLeft(item.row, item.column + 1);
        // The number sits on the cells' middle line, right against the word.
        const QPainterPath number = m_itemNumbers.value(item.number);
        const QRectF numberBox = number.boundingRect();
        painter.fillPath(
            number.translated(numberCell.x() + layout.cell - numberBox.right() - 3,
                              numberCell.y() + layout.cell / 2.0 - numberBox.center().y()),
            modelBrush);
        for (qsizetype i = 0; i < word.length; ++i) {
            const qsizetype character = word.first + i;
            const QPoint corner = layout.cellTopLeft(item.row, item.column + 2 + int(i));
            const QPoint band = corner - QPoint(0, layout.cellOffset());
            if (bandLines)
                drawPinyinBand(painter, grid, band.x(), band.y(), layout.cell, layout.pinyinLine,
                               m_settings.gridLineStyle);
            if (pinyinGiven || answers)
                painter.fillPath(m_pinyin.value(m_readings.value(character)).translated(band),
                                 pinyinGiven ? modelBrush : tracingBrush);
            DrawPracticeGrid(painter, grid, corner.x(), corner.y(), layout.cell,
                             m_settings.gridStyle, m_settings.gridLineStyle);
            if (!pinyinGiven || answers) {
                painter.save();
                painter.translate(corner);
                fillStrokes(painter, glyphOf(character).glyph.strokes,
                            pinyinGiven ? tracingBrush : modelBrush);
                painter.restore();
            }
        }
    }
}

void ChineseCopybookPages::drawStrokeLine(QPainter& painter, const CellGlyph& cellGlyph,
                                          QPoint topLeft) const {
    const ChineseCopybookLayout layout = cellLayout(m_settings, m_pointsPerPixel);
    SheetSettings sheet;
    sheet.splitMode = SplitMode::Cumulative;
    sheet.mainColor = m_settings.modelColor;
    sheet.traceColor = m_settings.tracingColor;
    sheet.gridColor = m_settings.gridColor;
    sheet.gridStyle = m_settings.gridStyle;
    sheet.gridLineStyle = m_settings.gridLineStyle;
    SheetLayout line;
    line.geometry.emSize = layout.strokeEmSize();
    line.geometry.cellSide = layout.strokeCellSide();
    line.geometry.perRow = layout.strokeCellsPerLine();
    line.geometry.nameBand = layout.strokeNameBandHeight(m_settings.strokeNames);
    line.strokes = int(cellGlyph.strokeLineGlyph.strokes.size());
    painter.save();
    painter.translate(topLeft);
    drawStrokeSheet(painter, line, cellGlyph.strokeLineGlyph, sheet);
    painter.restore();
}

void ChineseCopybookPages::drawStrokeLines(QPainter& painter, qsizetype block,
                                           QPoint topLeft) const {
    for (qsizetype k : m_lineCharacters.value(block)) {
        drawStrokeLine(painter, glyphOf(k), topLeft);
        topLeft.ry() += m_lineHeights.value(m_characters[k].character);
    }
}

bool ChineseCopybookPages::drawPage(QPainter& painter, int page, QSizeF pagePoints) const {
    page = usableCopybookPage(page);
    const ChineseCopybookLayout layout =
        chineseCopybookLayout(m_pointsPerPixel, pagePoints, m_settings.pinyinGrid);
    const QBrush modelBrush(opaque(m_settings.modelColor));
    const QBrush tracingBrush(opaque(m_settings.tracingColor));
    QPen grid = gridPen(opaque(m_settings.gridColor), 1.0);
    const CopybookInkRule rule{m_settings.tracingRows, m_settings.modelCopy};
    const bool bandLines = m_settings.gridStyle != GridStyle::None;
    const CopybookPagePlan plan = isDictation(m_settings) ? CopybookPagePlan{} : m_flow.page(page);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    bool complete = true;
    if (isDictation(m_settings)) {
        drawDictationSheet(painter, page, layout);
        const auto [first, end] = charactersOn(page);
        for (qsizetype k = first; k < end; ++k)
            complete = complete && glyphOf(k).hasStrokes;
    }
    for (const PlacedStrokeLine& line : plan.strokeLines)
        drawStrokeLines(painter, line.character, QPoint(layout.left, layout.top + line.y));
    const bool gaps = m_settings.content == CopybookContent::Words;
    for (const PlacedCopybookRow& placed : plan.rows) {
        const CopybookRow& row = placed.row;
        const CopybookWord& word = m_words[row.character];
        const int rowTop = layout.top + placed.y;
        const QList<int> copies = wordCopyColumns(word.length, CopybookCellsPerRow, gaps);
        for (int copy = 0; copy < copies.size(); ++copy) {
            const CopybookInk ink = copybookInk(row, copy, rule);
            for (qsizetype i = 0; i < word.length; ++i) {
                const qsizetype character = word.first + i;
                const CellGlyph& cellGlyph = glyphOf(character);
                complete = complete && cellGlyph.hasStrokes;
                const QPoint corner(layout.left + int(copies[copy] + i) * layout.cell,
                                    rowTop + layout.cellOffset());
                if (m_settings.pinyinGrid) {
                    const QPoint band(corner.x(), rowTop);
                    if (bandLines)
                        drawPinyinBand(painter, grid, band.x(), band.y(), layout.cell,
                                       layout.pinyinLine, m_settings.gridLineStyle);
                    if (ink != CopybookInk::Empty)
                        painter.fillPath(
                            m_pinyin.value(m_readings.value(character)).translated(band),
                            ink == CopybookInk::Model ? modelBrush : tracingBrush);
                }
                // The grid is given the first cell and moved into place like the glyph.
                painter.save();
                painter.translate(corner - QPoint(layout.left, layout.top));
                DrawPracticeGrid(painter, grid, layout.left, layout.top, layout.cell,
                                 m_settings.gridStyle, m_settings.gridLineStyle);
                painter.translate(layout.left, layout.top);
                switch (ink) {
                case CopybookInk::Model:
                    fillStrokes(painter, cellGlyph.glyph.strokes, modelBrush);
                    break;
                case CopybookInk::Tracing:
                    if (m_settings.hollowTracing)
                        drawHollow(painter, cellGlyph.hollow, m_settings.tracingColor);
                    else
                        fillStrokes(painter, cellGlyph.glyph.strokes, tracingBrush);
                    break;
                case CopybookInk::Empty:
                    break;
                }
                painter.restore();
            }
        }
    }
    if (m_settings.pageNumbers) {
        const QPoint origin = copybookPageNumberOrigin(pagePoints, page, m_settings.twoSided);
        painter.fillPath(m_pageNumbers.outline(page).translated(origin), modelBrush);
    }
    painter.restore();
    return complete;
}
