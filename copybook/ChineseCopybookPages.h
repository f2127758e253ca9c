// SPDX-License-Identifier: MIT
#pragma once

#include "copybook/ChineseCopybookFlow.h"
#include "copybook/ChineseCopybookSettings.h"
#include "copybook/CopybookPages.h"
#include "copybook/CopybookText.h"
#include "copybook/DictationSheet.h"
#include "copybook/PageNumberDigits.h"
#include "strokes/StrokeGlyph.h"

#include <QHash>
#include <QPainterPath>
#include <QSize>
#include <memory>
#include <utility>

struct ChineseCopybookLayout;

// The pages of a Chinese copybook for one text and one set of settings,
// ready to draw on any thread. Each Chinese character of the text owns a
// block, or with "词语" each word (copybookWords); nothing else in the text
// does (copybookCharacters). The worksheets of "内容" are pages of numbered
// items instead (DictationSheet), each followed by its answers when asked. Made on the
// user-interface thread for the pages `firstPage` … `lastPage` (the preview needs one, saving and
// printing all): the glyph of every character on them is fetched once, laid out at a cell's corner,
// and moved from cell to cell when drawn. Only what the cells draw is kept of it, so that the pages
// of a long text cost memory by their distinct characters; the page numbers are put together from
// their digits. With the stroke-order line the stroke count of every character of the text is taken
// as well, since the lines' heights decide where the pages break.
class ChineseCopybookPages final : public CopybookPages {
public:
    ChineseCopybookPages(const GlyphSource& glyphs, const PageNumberOutline& pageNumberOutline,
                         const QString& text, const ChineseCopybookSettings& settings,
                         double pointsPerPixel, int firstPage, int lastPage);
    // All pages of the text.
    ChineseCopybookPages(const GlyphSource& glyphs, const PageNumberOutline& pageNumberOutline,
                         const QString& text, const ChineseCopybookSettings& settings,
                         double pointsPerPixel);
    // All pages of the text, for a PDF or pictures of any length: no glyph is
    // gathered beforehand; each page fetches those it draws from `glyphs`
    // on the thread that draws it, and the glyphs of the last few hundred
    // characters are kept for the pages after. Memory stays flat however
    // many pages there are, and the work of the glyphs is spread over the
    // threads that draw. `glyphs` must allow calls from several threads at
    // once (FontGlyphSource does), and what it reads must outlive the pages.
    ChineseCopybookPages(std::shared_ptr<const GlyphSource> glyphs,
                         const PageNumberOutline& pageNumberOutline, const QString& text,
                         const ChineseCopybookSettings& settings, double pointsPerPixel);
    ~ChineseCopybookPages() override;

    int pageCount() const override;
    bool drawPage(QPainter& painter, int page, QSizeF pagePoints) const override;
    QString practisedText() const override;

private:
    // A character's glyph with its top-left cell corner at (0, 0); no
    // strokes when the font has no stroke data for it. What the extras
    // need is there when they are on: the outline of a hollow tracing copy,
    // and the glyph for the first cell of the stroke-order line.
    struct CellGlyph {
        StrokeGlyph glyph;
        bool hasStrokes = false;
        QPainterPath hollow;
        qreal hollowWidth = 0;
        StrokeGlyph strokeLineGlyph;
    };

    // The glyphs of a page's characters, by character.
    using CellGlyphs = QHash<QString, std::shared_ptr<const CellGlyph>>;
    class RecentGlyphs;

    ChineseCopybookPages(const GlyphSource& glyphs, const PageNumberOutline& pageNumberOutline,
                         const QString& text, const ChineseCopybookSettings& settings,
                         double pointsPerPixel, int firstPage, int lastPage,
                         std::shared_ptr<const GlyphSource> streamedGlyphs);
    CellGlyph gatheredGlyph(const GlyphSource& glyphs, const QString& character) const;
    // The names of the strokes of `character` under the stroke-order line's
    // cells, each distinct name's outline shared.
    QList<QPainterPath> strokeNameOutlines(const QString& character) const;
    CellGlyphs glyphsOn(int page) const;
    const CellGlyph& glyphOf(const CellGlyphs& glyphs, qsizetype character) const;
    void drawStrokeLine(QPainter& painter, const CellGlyph& cellGlyph, QPoint topLeft) const;
    // The characters page `page` shows, as indices first … end - 1.
    std::pair<qsizetype, qsizetype> charactersOn(int page) const;
    void drawDictationSheet(QPainter& painter, int page, const ChineseCopybookLayout& layout,
                            const CellGlyphs& glyphs) const;
    // Item `item`'s number with its place beside the item's first cell.
    QPainterPath placedItemNumber(const DictationItem& item,
                                  const ChineseCopybookLayout& layout) const;
    // Sets m_printedSpan.
    void measurePrintedSpan();
    // How far right of the layout's cells a page draws what it prints, so that
    // the widest extent of the copybook stands centred on a page `pageWidth`
    // points wide: one shift for every page, so that they all stand alike
    // back to back and at the binding. None for single characters, whose
    // rows are full.
    qreal centringShift(const ChineseCopybookLayout& layout, qreal pageWidth) const;
    // The stroke-order lines before block `block`, one under the other.
    void drawStrokeLines(QPainter& painter, qsizetype block, QPoint topLeft,
                         const CellGlyphs& glyphs) const;

    QList<CopybookCharacter> m_characters;
    ChineseCopybookSettings m_settings;
    double m_pointsPerPixel;
    // The blocks: a character each, or with "词语" a word each.
    QList<CopybookWord> m_words;
    // With the stroke-order line: the characters whose lines go before each
    // block, and the size of each character's line.
    QList<QList<qsizetype>> m_lineCharacters;
    QHash<QString, QSize> m_lineSizes;
    ChineseCopybookFlow m_flow;
    // Every glyph the pages draw; none with streamed glyphs, whose latest
    // RecentGlyphs keeps.
    CellGlyphs m_glyphs;
    std::shared_ptr<const GlyphSource> m_streamedGlyphs;
    std::unique_ptr<RecentGlyphs> m_recentGlyphs;
    // With "笔画名称": each distinct stroke name placed under the line's first cell.
    QHash<QString, QPainterPath> m_strokeNameOutlines;
    // With the pinyin band: the reading of each character in its place in the
    // text, and each reading's outline with the top-left of its band at (0, 0).
    QStringList m_readings;
    QHash<QString, QPainterPath> m_pinyin;
    QRectF m_pinyinXBounds;  // the letter x in the page-number outline
    qreal m_pinyinScale = 0; // of every reading
    PageNumberDigits m_pageNumbers;
    // A worksheet's items sheet by sheet, and each item's number "1.", "2.", ….
    QList<QList<DictationItem>> m_sheets;
    QHash<int, QPainterPath> m_itemNumbers;
    PageNumberOutline m_itemNumberOutline; // streamed: the numbers made as drawn
    // From the layout's left edge, where the widest extent the pages print
    // begins and ends: the rows of copies and the stroke-order lines of
    // words, or the item numbers and cells of worksheets; nothing to centre
    // for single characters.
    std::pair<qreal, qreal> m_printedSpan{0, 0};
};
