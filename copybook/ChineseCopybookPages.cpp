// SPDX-License-Identifier: MIT
#include "copybook/ChineseCopybookPages.h"

#include "assets/CharacterData.h"
#include "assets/PrivateFonts.h"
#include "copybook/ChineseCopybookLayout.h"
#include "copybook/CopybookPageModel.h"
#include "copybook/DictationSheet.h"
#include "copybook/HollowTracing.h"
#include "copybook/PdfPageEngine.h"
#include "copybook/PinyinBand.h"
#include "pinyin/TextPinyin.h"
#include "strokes/GlyphModel.h"
#include "strokes/StrokeNames.h"
#include "strokes/StrokeSheet.h"

#include <QPainter>
#include <QSet>
#include <algorithm>
#include <climits>
#include <mutex>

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

// What a cell draws of a glyph: its strokes, each compacted. The whole
// outline, as large again, serves only sheets that trace it.
StrokeGlyph strokesOf(StrokeGlyph glyph) {
    glyph.outline = QPainterPath();
    for (QPainterPath& stroke : glyph.strokes)
        stroke = compactedPath(stroke);
    return glyph;
}

// A reading over its band's letters, from the ascenders' line to the
// baseline, within the ends' clearance.
void markPinyinText(QPainter& painter, QPoint band, const ChineseCopybookLayout& layout,
                    const QString& reading) {
    markPdfText(painter,
                QRectF(band.x() + PinyinEndClearance, band.y(),
                       layout.cell - 2 * PinyinEndClearance, 3 * layout.pinyinLine),
                reading);
}

// A worksheet item's number, "1.", "2.", … at the origin.
QPainterPath itemNumberOutline(const PageNumberOutline& outline, int number) {
    return compactedPath(outline(QStringLiteral("%1.").arg(number), QPointF()));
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

// The size of every distinct character's stroke-order line, its stroke
// count taken once: as wide as its cells (a full line when they wrap), as
// high as its lines of cells with the space under them; none without the line.
QHash<QString, QSize> strokeLineSizes(const GlyphSource& glyphs,
                                      const QList<CopybookCharacter>& characters,
                                      const ChineseCopybookSettings& settings,
                                      double pointsPerPixel) {
    QHash<QString, QSize> sizes;
    if (!settings.strokeOrderLine)
        return sizes;
    const ChineseCopybookLayout layout = cellLayout(settings, pointsPerPixel);
    for (const CopybookCharacter& block : characters)
        if (!sizes.contains(block.character)) {
            int zx = 0;
            int zy = 0;
            const int strokes = glyphs.strokeCount(block.character, layout.strokeEmSize(), zx, zy);
            const int cells = std::clamp(strokes, 0, layout.strokeCellsPerLine());
            sizes.insert(block.character,
                         QSize(cells * layout.strokeCellSide(),
                               layout.strokeLineHeight(strokes, settings.strokeNames)));
        }
    return sizes;
}

// The rows of the text's blocks, with the stroke-order lines before each
// block when asked for.
ChineseCopybookFlow copybookFlow(const QList<CopybookCharacter>& characters,
                                 const QList<CopybookWord>& blocks,
                                 const QList<QList<qsizetype>>& lineCharacters,
                                 const QHash<QString, QSize>& lineSizes,
                                 const ChineseCopybookSettings& settings, double pointsPerPixel) {
    const ChineseCopybookLayout layout = cellLayout(settings, pointsPerPixel);
    StrokeLineHeight lineHeight;
    if (settings.strokeOrderLine)
        lineHeight = [characters, lineCharacters, lineSizes](qsizetype block) {
            int height = 0;
            for (qsizetype k : lineCharacters[block])
                height += lineSizes.value(characters[k].character).height();
            return height;
        };
    // A word split from its model copy reads as a new word on the next page.
    const bool keepWhole = settings.keepBlocksWhole || settings.content == CopybookContent::Words;
    return ChineseCopybookFlow(blocks.size(), settings.rowsPerCharacter, layout.rowsPerPage,
                               layout.rowPitch(), lineHeight, keepWhole);
}

} // namespace

// The glyphs of the characters drawn last, shared by the threads that draw
// streamed pages: a character mostly comes back on the pages soon after (a
// word copybook, a text that repeats), and a few hundred of them cost a few
// megabytes.
class ChineseCopybookPages::RecentGlyphs {
public:
    std::shared_ptr<const CellGlyph> find(const QString& character) {
        const std::lock_guard lock(m_lock);
        const auto found = m_glyphs.find(character);
        if (found == m_glyphs.end())
            return nullptr;
        found->lastUse = ++m_uses;
        return found->glyph;
    }

    void keep(const QString& character, std::shared_ptr<const CellGlyph> glyph) {
        const std::lock_guard lock(m_lock);
        if (m_glyphs.size() >= Kept) {
            auto oldest = m_glyphs.begin();
            for (auto entry = m_glyphs.begin(); entry != m_glyphs.end(); ++entry)
                if (entry->lastUse < oldest->lastUse)
                    oldest = entry;
            m_glyphs.erase(oldest);
        }
        m_glyphs.insert(character, {std::move(glyph), ++m_uses});
    }

private:
    static constexpr qsizetype Kept = 256;
    struct Entry {
        std::shared_ptr<const CellGlyph> glyph;
        quint64 lastUse = 0;
    };
    std::mutex m_lock;
    QHash<QString, Entry> m_glyphs;
    quint64 m_uses = 0;
};

ChineseCopybookPages::ChineseCopybookPages(const GlyphSource& glyphs,
                                           const PageNumberOutline& pageNumberOutline,
                                           const QString& text,
                                           const ChineseCopybookSettings& settings,
                                           double pointsPerPixel, int firstPage, int lastPage,
                                           std::shared_ptr<const GlyphSource> streamedGlyphs)
    : m_characters(copybookCharacters(text)), m_settings(effectiveSettings(settings)),
      m_pointsPerPixel(pointsPerPixel), m_words(copybookBlocks(text, m_characters, m_settings)),
      m_lineCharacters(strokeLineCharacters(m_characters, m_words, m_settings)),
      m_lineSizes(strokeLineSizes(glyphs, m_characters, m_settings, pointsPerPixel)),
      m_flow(copybookFlow(m_characters, m_words, m_lineCharacters, m_lineSizes, m_settings,
                          pointsPerPixel)),
      m_streamedGlyphs(std::move(streamedGlyphs)) {
    const ChineseCopybookLayout layout = cellLayout(m_settings, pointsPerPixel);
    if (isDictation(m_settings))
        m_sheets = dictationSheets(m_words, CopybookCellsPerRow, layout.rowsPerPage);
    if (m_settings.pinyinGrid && pageNumberOutline) {
        m_pinyinXBounds = pageNumberOutline(QStringLiteral("x"), QPointF()).boundingRect();
        m_pinyinScale = pinyinScale(
            m_pinyinXBounds, pageNumberOutline(PinyinExtremeLetters, QPointF()).boundingRect(),
            layout.pinyinLine);
        m_readings = blockReadings(text, m_characters, m_settings);
    }
    if (m_settings.strokeOrderLine && m_settings.strokeNames)
        for (const CopybookCharacter& block : m_characters)
            for (const QString& name : strokeNamesOf(block.character.toUcs4().front()))
                if (!m_strokeNameOutlines.contains(name))
                    m_strokeNameOutlines.insert(
                        name, placedStrokeNames(glyphs, {name}, QPoint(), layout.strokeCellSide())
                                  .value(0));
    if (m_streamedGlyphs) {
        m_recentGlyphs = std::make_unique<RecentGlyphs>();
        firstPage = 1;
        lastPage = pageCount();
    }
    firstPage = usableCopybookPage(firstPage);
    // A page past the end still shows its number.
    lastPage = std::min(lastPage, std::max(pageCount(), firstPage));
    for (int page = firstPage; page <= lastPage; ++page) {
        const auto [first, end] = charactersOn(page);
        for (qsizetype k = first; k < end; ++k) {
            const QString& character = m_characters[k].character;
            if (!m_streamedGlyphs && !m_glyphs.contains(character))
                m_glyphs.insert(
                    character, std::make_shared<const CellGlyph>(gatheredGlyph(glyphs, character)));
            const QString reading = m_readings.value(k);
            if (!m_readings.isEmpty() && !m_pinyin.contains(reading))
                m_pinyin.insert(reading,
                                pinyinInBand(pageNumberOutline(reading, QPointF()), m_pinyinXBounds,
                                             m_pinyinScale, layout.pinyinLine, layout.cell));
        }
    }
    if (m_settings.pageNumbers)
        m_pageNumbers = PageNumberDigits(pageNumberOutline, lastPage);
    // Streamed pages write each item's number as they are drawn: a long list's
    // numbers would otherwise be held all at once.
    if (isDictation(m_settings) && pageNumberOutline && m_streamedGlyphs)
        m_itemNumberOutline = pageNumberOutline;
    else if (isDictation(m_settings) && pageNumberOutline)
        for (const QList<DictationItem>& sheet : m_sheets)
            for (const DictationItem& item : sheet)
                if (!m_itemNumbers.contains(item.number))
                    m_itemNumbers.insert(item.number,
                                         itemNumberOutline(pageNumberOutline, item.number));
    measurePrintedSpan();
}

ChineseCopybookPages::ChineseCopybookPages(const GlyphSource& glyphs,
                                           const PageNumberOutline& pageNumberOutline,
                                           const QString& text,
                                           const ChineseCopybookSettings& settings,
                                           double pointsPerPixel, int firstPage, int lastPage)
    : ChineseCopybookPages(glyphs, pageNumberOutline, text, settings, pointsPerPixel, firstPage,
                           lastPage, nullptr) {}

ChineseCopybookPages::ChineseCopybookPages(const GlyphSource& glyphs,
                                           const PageNumberOutline& pageNumberOutline,
                                           const QString& text,
                                           const ChineseCopybookSettings& settings,
                                           double pointsPerPixel)
    : ChineseCopybookPages(glyphs, pageNumberOutline, text, settings, pointsPerPixel, 1, INT_MAX) {}

ChineseCopybookPages::ChineseCopybookPages(std::shared_ptr<const GlyphSource> glyphs,
                                           const PageNumberOutline& pageNumberOutline,
                                           const QString& text,
                                           const ChineseCopybookSettings& settings,
                                           double pointsPerPixel)
    : ChineseCopybookPages(*glyphs, pageNumberOutline, text, settings, pointsPerPixel, 1, INT_MAX,
                           glyphs) {}

ChineseCopybookPages::~ChineseCopybookPages() = default;

QList<QPainterPath> ChineseCopybookPages::strokeNameOutlines(const QString& character) const {
    QList<QPainterPath> outlines;
    for (const QString& name : strokeNamesOf(character.toUcs4().front()))
        outlines.append(m_strokeNameOutlines.value(name));
    return outlines;
}

ChineseCopybookPages::CellGlyph
ChineseCopybookPages::gatheredGlyph(const GlyphSource& glyphs, const QString& character) const {
    const ChineseCopybookLayout layout = cellLayout(m_settings, m_pointsPerPixel);
    CellGlyph cellGlyph;
    int zx = 0;
    int zy = 0;
    if (glyphs.strokeCount(character, layout.emSize, zx, zy) < 1)
        return cellGlyph;
    cellGlyph.glyph = strokesOf(glyphs.glyph(character, layout.emSize, QPointF(zx, zy)));
    cellGlyph.hasStrokes = !cellGlyph.glyph.strokes.isEmpty();
    if (m_settings.hollowTracing) {
        const HollowCopy hollow = hollowCopy(cellGlyph.glyph.strokes);
        cellGlyph.hollow = compactedPath(hollow.outline);
        cellGlyph.hollowWidth = hollow.width;
    }
    if (m_settings.strokeOrderLine) {
        // Centred for a cell of the em size plus CellMargin, moved to the smaller line cell.
        const int em = layout.strokeEmSize();
        glyphs.strokeCount(character, em, zx, zy);
        const qreal shift = (em + CellMargin - layout.strokeCellSide()) / 2.0;
        cellGlyph.strokeLineGlyph =
            strokesOf(glyphs.glyph(character, em, QPointF(zx - shift, zy - shift)));
        if (m_settings.strokeNames)
            cellGlyph.strokeLineGlyph.strokeNames = strokeNameOutlines(character);
    }
    return cellGlyph;
}

ChineseCopybookPages::CellGlyphs ChineseCopybookPages::glyphsOn(int page) const {
    if (!m_streamedGlyphs)
        return m_glyphs;
    CellGlyphs glyphs;
    const auto [first, end] = charactersOn(page);
    for (qsizetype k = first; k < end; ++k) {
        const QString& character = m_characters[k].character;
        if (glyphs.contains(character))
            continue;
        std::shared_ptr<const CellGlyph> glyph = m_recentGlyphs->find(character);
        if (!glyph) {
            glyph = std::make_shared<const CellGlyph>(gatheredGlyph(*m_streamedGlyphs, character));
            m_recentGlyphs->keep(character, glyph);
        }
        glyphs.insert(character, std::move(glyph));
    }
    return glyphs;
}

const ChineseCopybookPages::CellGlyph& ChineseCopybookPages::glyphOf(const CellGlyphs& glyphs,
                                                                     qsizetype character) const {
    static const CellGlyph none;
    const auto found = glyphs.constFind(m_characters[character].character);
    return found != glyphs.cend() && *found ? **found : none;
}

QString ChineseCopybookPages::practisedText() const {
    QString text;
    for (const CopybookCharacter& character : m_characters)
        text += character.character;
    return text;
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
                                              const ChineseCopybookLayout& layout,
                                              const CellGlyphs& glyphs) const {
    const int perSheet = m_settings.answerPages ? 2 : 1;
    const qsizetype sheet = (page - 1) / perSheet;
    if (sheet >= m_sheets.size())
        return;
    const bool answers = m_settings.answerPages && (page - 1) % perSheet == 1;
    const bool pinyinGiven = m_settings.content == CopybookContent::PinyinToWords;
    const QBrush modelBrush(opaque(m_settings.modelColor));
    const QBrush answerBrush(m_settings.answersInRed ? AnswerRed : opaque(m_settings.modelColor));
    QPen grid = gridPen(opaque(m_settings.gridColor), 1.0);
    const bool bandLines = m_settings.gridStyle != GridStyle::None;
    for (const DictationItem& item : m_sheets[sheet]) {
        const CopybookWord& word = m_words[item.word];
        const QPainterPath number = placedItemNumber(item, layout);
        painter.fillPath(number, modelBrush);
        const QRectF numberBox = number.boundingRect();
        markPdfText(painter,
                    QRectF(numberBox.left(), layout.cellTopLeft(item.row, item.column + 1).y(),
                           numberBox.width(), layout.cell),
                    QString::number(item.number) + QLatin1Char('.'));
        for (qsizetype i = 0; i < word.length; ++i) {
            const qsizetype character = word.first + i;
            const QPoint corner = layout.cellTopLeft(item.row, item.column + 2 + int(i));
            const QPoint band = corner - QPoint(0, layout.cellOffset());
            // The first cell's left side is the number cell's, which has no grid.
            const SharedSides shared{i > 0, false};
            if (bandLines)
                drawPinyinBand(painter, grid, band.x(), band.y(), layout.cell, layout.pinyinLine,
                               m_settings.gridLineStyle, shared.left);
            // What the child reads and the answers alike in the model colour,
            // which a photocopy keeps, or the answers in red when asked.
            if (pinyinGiven || answers) {
                painter.fillPath(m_pinyin.value(m_readings.value(character)).translated(band),
                                 pinyinGiven ? modelBrush : answerBrush);
                markPinyinText(painter, band, layout, m_readings.value(character));
            }
            DrawPracticeGrid(painter, grid, corner.x(), corner.y(), layout.cell,
                             m_settings.gridStyle, m_settings.gridLineStyle, shared);
            if (!pinyinGiven || answers) {
                painter.save();
                painter.translate(corner);
                fillStrokes(painter, glyphOf(glyphs, character).glyph.strokes,
                            pinyinGiven ? answerBrush : modelBrush);
                painter.restore();
                markPdfText(painter, QRectF(corner, QSizeF(layout.cell, layout.cell)),
                            m_characters[character].character);
            }
        }
    }
}

QPainterPath ChineseCopybookPages::placedItemNumber(const DictationItem& item,
                                                    const ChineseCopybookLayout& layout) const {
    const QPoint numberCell = layout.cellTopLeft(item.row, item.column + 1);
    // The number sits on the cells' middle line, a millimetre clear of
    // the word's first cell (of its line's outer half, and a soft edge).
    constexpr qreal NumberGap = 72 / 25.4 + 0.5 + 0.25;
    const QPainterPath number = m_itemNumberOutline
                                    ? itemNumberOutline(m_itemNumberOutline, item.number)
                                    : m_itemNumbers.value(item.number);
    const QRectF numberBox = number.boundingRect();
    return number.translated(numberCell.x() + layout.cell - numberBox.right() - NumberGap,
                             numberCell.y() + layout.cell / 2.0 - numberBox.center().y());
}

void ChineseCopybookPages::measurePrintedSpan() {
    const ChineseCopybookLayout layout = cellLayout(m_settings, m_pointsPerPixel);
    qreal left = INT_MAX;
    qreal right = 0;
    if (isDictation(m_settings)) {
        int firstColumn = INT_MAX;
        for (const QList<DictationItem>& sheet : m_sheets)
            for (const DictationItem& item : sheet) {
                firstColumn = std::min(firstColumn, item.column);
                right = std::max<qreal>(right, (item.column + 1 + m_words[item.word].length) *
                                                   layout.cell);
            }
        // The numbers end a millimetre short of their cells, so the leftmost
        // is one of those before the leftmost cells.
        for (const QList<DictationItem>& sheet : m_sheets)
            for (const DictationItem& item : sheet) {
                if (item.column != firstColumn)
                    continue;
                left = std::min<qreal>(left, (item.column + 1) * layout.cell);
                const QPainterPath number = placedItemNumber(item, layout);
                if (!number.isEmpty())
                    left = std::min(left, number.boundingRect().left() - layout.left);
            }
        // The last cell's box line is half outside it; the words' rows have
        // that half at both ends.
        right += 0.5;
    } else if (m_settings.content == CopybookContent::Words) {
        left = 0;
        for (const CopybookWord& word : m_words)
            right = std::max<qreal>(
                right,
                (wordCopyColumns(word.length, CopybookCellsPerRow, true).last() + word.length) *
                    layout.cell);
        for (const QList<qsizetype>& line : m_lineCharacters)
            for (qsizetype k : line)
                right =
                    std::max<qreal>(right, m_lineSizes.value(m_characters[k].character).width());
    }
    if (right > left)
        m_printedSpan = {left, right};
}

qreal ChineseCopybookPages::centringShift(const ChineseCopybookLayout& layout,
                                          qreal pageWidth) const {
    const auto [left, right] = m_printedSpan;
    if (right <= left)
        return 0;
    return (pageWidth - (right - left)) / 2 - left - layout.left;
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

void ChineseCopybookPages::drawStrokeLines(QPainter& painter, qsizetype block, QPoint topLeft,
                                           const CellGlyphs& glyphs) const {
    for (qsizetype k : m_lineCharacters.value(block)) {
        drawStrokeLine(painter, glyphOf(glyphs, k), topLeft);
        topLeft.ry() += m_lineSizes.value(m_characters[k].character).height();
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
    const CellGlyphs glyphs = glyphsOn(page);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(centringShift(layout, pagePoints.width()), 0);
    bool complete = true;
    if (isDictation(m_settings)) {
        drawDictationSheet(painter, page, layout, glyphs);
        const auto [first, end] = charactersOn(page);
        for (qsizetype k = first; k < end; ++k)
            complete = complete && glyphOf(glyphs, k).hasStrokes;
    }
    for (const PlacedStrokeLine& line : plan.strokeLines)
        drawStrokeLines(painter, line.character, QPoint(layout.left, layout.top + line.y), glyphs);
    const bool gaps = m_settings.content == CopybookContent::Words;
    for (const PlacedCopybookRow& placed : plan.rows) {
        const CopybookRow& row = placed.row;
        const CopybookWord& word = m_words[row.character];
        const int rowTop = layout.top + placed.y;
        const QList<int> copies = wordCopyColumns(word.length, CopybookCellsPerRow, gaps);
        for (int copy = 0; copy < copies.size(); ++copy) {
            const CopybookInk ink = copybookInk(row, copy, rule);
            const bool followsCopy = copy > 0 && copies[copy - 1] + word.length == copies[copy];
            for (qsizetype i = 0; i < word.length; ++i) {
                // The cell to the left draws the side they share.
                const SharedSides shared{i > 0 || followsCopy, false};
                const qsizetype character = word.first + i;
                const CellGlyph& cellGlyph = glyphOf(glyphs, character);
                complete = complete && cellGlyph.hasStrokes;
                const QPoint corner(layout.left + int(copies[copy] + i) * layout.cell,
                                    rowTop + layout.cellOffset());
                if (m_settings.pinyinGrid) {
                    const QPoint band(corner.x(), rowTop);
                    if (bandLines)
                        drawPinyinBand(painter, grid, band.x(), band.y(), layout.cell,
                                       layout.pinyinLine, m_settings.gridLineStyle, shared.left);
                    if (ink != CopybookInk::Empty) {
                        painter.fillPath(
                            m_pinyin.value(m_readings.value(character)).translated(band),
                            ink == CopybookInk::Model ? modelBrush : tracingBrush);
                        markPinyinText(painter, band, layout, m_readings.value(character));
                    }
                }
                // The grid is given the first cell and moved into place like the glyph.
                painter.save();
                painter.translate(corner - QPoint(layout.left, layout.top));
                DrawPracticeGrid(painter, grid, layout.left, layout.top, layout.cell,
                                 m_settings.gridStyle, m_settings.gridLineStyle, shared);
                painter.translate(layout.left, layout.top);
                switch (ink) {
                case CopybookInk::Model:
                    fillStrokes(painter, cellGlyph.glyph.strokes, modelBrush);
                    break;
                case CopybookInk::Tracing:
                    if (m_settings.hollowTracing)
                        drawHollow(painter, cellGlyph.hollow, m_settings.tracingColor,
                                   cellGlyph.hollowWidth);
                    else
                        fillStrokes(painter, cellGlyph.glyph.strokes, tracingBrush);
                    break;
                case CopybookInk::Empty:
                    break;
                }
                if (ink != CopybookInk::Empty)
                    markPdfText(painter, QRectF(0, 0, layout.cell, layout.cell),
                                m_characters[character].character);
                painter.restore();
            }
        }
    }
    painter.restore();
    if (m_settings.pageNumbers) {
        const QPoint origin = copybookPageNumberOrigin(pagePoints, page, m_settings.twoSided);
        const QPainterPath number = m_pageNumbers.outline(page).translated(origin);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(number, modelBrush);
        markPdfText(painter, number, QString::number(page));
        painter.restore();
    }
    return complete;
}
