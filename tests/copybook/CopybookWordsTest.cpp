// SPDX-License-Identifier: MIT
// The word copybook: how a word list is split, how words fill rows and
// pages, and what a word page shows.
#include "copybook/CopybookWords.h"

#include "copybook/ChineseCopybookLayout.h"
#include "copybook/ChineseCopybookPages.h"
#include "copybook/CopybookPageModel.h"
#include "tests/support/FakeGlyphSource.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Each word of the text as its characters.
QStringList wordTexts(const QString& text) {
    const QList<CopybookCharacter> characters = copybookCharacters(text);
    QStringList words;
    for (const CopybookWord& word : copybookWords(text, characters)) {
        QString joined;
        for (qsizetype k = word.first; k < word.first + word.length; ++k)
            joined += characters[k].character;
        words << joined;
    }
    return words;
}

} // namespace

TEST(CopybookWords, SplitAsTheTeacherTypedThem) {
    const QList<std::pair<QString, QStringList>> cases{
        {QStringLiteral("王小明"), {"王小明"}},
        {QStringLiteral("春天 花朵、小鸟，大海。\n白云\r\n蓝天"),
         {"春天", "花朵", "小鸟", "大海", "白云", "蓝天"}},
        {QStringLiteral("  山  水\t田 "), {"山", "水", "田"}},
        // A bracketed reading keeps its character in the word.
        {QStringLiteral("长(zhǎng)大 长（cháng）江"), {"长大", "长江"}},
        // Letters and digits part words as punctuation does.
        {QStringLiteral("天a地1人"), {"天", "地", "人"}},
        // A run longer than a row goes on as a word of its own.
        {QStringLiteral("一二三四五六七八九十百千万亿"), {"一二三四五六七八九十百千", "万亿"}},
        {QStringLiteral("abc，。"), {}},
        // Outside the Basic Multilingual Plane: one character, two UTF-16 units.
        {QStringLiteral("𠀀𠀁 𠀂"), {"𠀀𠀁", "𠀂"}},
    };
    for (const auto& [text, words] : cases)
        EXPECT_EQ(wordTexts(text), words) << text.toStdString();
}

TEST(CopybookWords, CopiesOfAWordFillTheRowWithOneCellBetween) {
    struct Case {
        qsizetype length;
        bool gaps;
        QList<int> columns;
    };
    const QList<Case> cases{
        {1, true, {0, 2, 4, 6, 8, 10}},
        {2, true, {0, 3, 6, 9}},
        {3, true, {0, 4, 8}},
        {4, true, {0, 5}},
        {5, true, {0, 6}},
        {6, true, {0}},
        {12, true, {0}},
        {1, false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    };
    for (const Case& c : cases) {
        const QList<int> columns = wordCopyColumns(c.length, CopybookCellsPerRow, c.gaps);
        EXPECT_EQ(columns, c.columns) << c.length;
        // Whole copies only: the last ends inside the row.
        EXPECT_LE(columns.last() + c.length, CopybookCellsPerRow) << c.length;
    }
}

namespace {

const QColor ModelColour(0xC0, 0x10, 0x10);
const QColor TracingColour(0x10, 0x10, 0xC0);
const QColor GridColour(0x10, 0xA0, 0x10);
constexpr double PointsPerPixel = 0.75;

struct WordPages : testing::Test {
    FakeGlyphSource glyphs;
    ChineseCopybookSettings settings;

    WordPages() {
        for (const char* character : {"王", "小", "明", "春", "天", "花", "朵", "鸟"})
            glyphs.counts.insert(QString::fromUtf8(character), 3);
        settings.content = CopybookContent::Words;
        settings.modelColor = ModelColour;
        settings.tracingColor = TracingColour;
        settings.gridColor = GridColour;
        settings.gridLineStyle = GridLineStyle::SolidOuterSolidInner;
        settings.pageNumbers = false;
    }

    ChineseCopybookPages pages(const QString& text) const {
        return ChineseCopybookPages(glyphs, {}, text, settings, PointsPerPixel);
    }
    QImage render(const QString& text, int page) const {
        return RenderCopybookPage(pages(text), page, PictureType::Bmp, PictureResolution::Dpi96);
    }
    ChineseCopybookLayout layout() const {
        return chineseCopybookLayout(PointsPerPixel, copybookPagePoints(PictureResolution::Dpi96),
                                     settings.pinyinGrid);
    }
};

// How a cell (row and column from 1) looks in its middle: the glyph's ink,
// the grid's centre lines, or nothing at all.
enum class Cell { Model, Tracing, GridOnly, Blank };

// Which ink a pixel leans towards by more than half its range, if any.
enum class Lean { Model, Tracing, Grid, None };
Lean leanOf(QRgb p) {
    const int r = qRed(p), g = qGreen(p), b = qBlue(p);
    if (r - std::max(g, b) > 60)
        return Lean::Model;
    if (b - std::max(r, g) > 60)
        return Lean::Tracing;
    if (g - std::max(r, b) > 60)
        return Lean::Grid;
    return Lean::None;
}

// Pixels of `area` (points on a 96-dpi page) that lean towards `ink`.
int inkIn(const QImage& page, const QRectF& area, Lean ink) {
    const QRect pixels(QPointF(area.topLeft() / 0.75).toPoint(),
                       QPointF(area.bottomRight() / 0.75).toPoint());
    int count = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            count += leanOf(page.pixel(x, y)) == ink;
    return count;
}

// `shift` points right of where the layout puts it: a page prints centred
// what it has, its rows' whole copies and its stroke-order lines.
Cell cellAt(const QImage& page, const ChineseCopybookLayout& layout, int row, int column,
            qreal shift) {
    const QRectF inside(layout.cellTopLeft(row, column) + QPointF(shift + 3, 3),
                        QSizeF(layout.cell - 6, layout.cell - 6));
    if (inkIn(page, inside, Lean::Model) > 20)
        return Cell::Model;
    if (inkIn(page, inside, Lean::Tracing) > 20)
        return Cell::Tracing;
    return inkIn(page, inside, Lean::Grid) > 20 ? Cell::GridOnly : Cell::Blank;
}

} // namespace

// The name copybook: 王小明 three times a row, the model first, tracing
// copies after it and in the tracing row, practice cells with their grid,
// and the cells between copies left blank.
TEST_F(WordPages, ANameFillsItsRows) {
    settings.rowsPerCharacter = 3;
    settings.tracingRows = 2;
    const QImage page = render(QStringLiteral("王小明"), 1);
    const ChineseCopybookLayout at = layout();
    ASSERT_EQ(at.cell, 44);
    ASSERT_EQ(at.left, 33);
    // Three copies end in the 11th cell: the 484 points stand centred on the
    // 595.5-point page, 55.75 points from its left edge.
    constexpr qreal Shift = 55.75 - 33;
    const QList<Cell> row1{Cell::Model,   Cell::Model,   Cell::Model,   Cell::Blank,
                           Cell::Tracing, Cell::Tracing, Cell::Tracing, Cell::Blank,
                           Cell::Tracing, Cell::Tracing, Cell::Tracing, Cell::Blank};
    const QList<Cell> row2{Cell::Tracing, Cell::Tracing, Cell::Tracing, Cell::Blank,
                           Cell::Tracing, Cell::Tracing, Cell::Tracing, Cell::Blank,
                           Cell::Tracing, Cell::Tracing, Cell::Tracing, Cell::Blank};
    const QList<Cell> row3{Cell::GridOnly, Cell::GridOnly, Cell::GridOnly, Cell::Blank,
                           Cell::GridOnly, Cell::GridOnly, Cell::GridOnly, Cell::Blank,
                           Cell::GridOnly, Cell::GridOnly, Cell::GridOnly, Cell::Blank};
    for (int column = 1; column <= 12; ++column) {
        SCOPED_TRACE(column);
        EXPECT_EQ(cellAt(page, at, 1, column, Shift), row1[column - 1]);
        EXPECT_EQ(cellAt(page, at, 2, column, Shift), row2[column - 1]);
        EXPECT_EQ(cellAt(page, at, 3, column, Shift), row3[column - 1]);
        EXPECT_EQ(cellAt(page, at, 4, column, Shift), Cell::Blank);
    }
}

// Rows and pages: a block of r rows a word, whatever its length, so a page
// of 15 rows holds five words of three rows; the blocks cut at a page's foot
// go on at the next page's top, each row holding the whole word.
TEST_F(WordPages, RowsAndPagesForWordsOfOneToTwelveCharacters) {
    struct Case {
        QString text;
        int rows;
        int pages;
    };
    const QString twelve = QStringLiteral("王小明春天花朵鸟王小明春");
    const QList<Case> cases{
        {QStringLiteral("王 小明 春天花 朵鸟王小"), 3, 1},
        {QStringLiteral("王 小明 春天花 朵鸟王小 明 天"), 3, 2},
        {twelve, 15, 1},
        {twelve + QStringLiteral(" ") + twelve, 8, 2},
        {QStringLiteral("王小明，").repeated(30), 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        settings.rowsPerCharacter = c.rows;
        EXPECT_EQ(pages(c.text).pageCount(), c.pages);
    }
    // The 12-character line fills its row; the second block, 8 rows that
    // would not fit under the first, starts page 2 whole, with its model.
    settings.rowsPerCharacter = 8;
    settings.tracingRows = 1;
    const QString text = twelve + QStringLiteral(" ") + twelve;
    const ChineseCopybookLayout at = layout();
    // Twelve cells, 528 points, centred: 33.75 points in.
    constexpr qreal Shift = 0.75;
    const QImage first = render(text, 1);
    // One copy a row: the model copy is the whole word.
    for (int column = 1; column <= 12; ++column) {
        SCOPED_TRACE(column);
        EXPECT_EQ(cellAt(first, at, 1, column, Shift), Cell::Model);
        EXPECT_EQ(cellAt(first, at, 2, column, Shift), Cell::GridOnly);
        EXPECT_EQ(cellAt(first, at, 9, column, Shift), Cell::Blank);
    }
    const QImage second = render(text, 2);
    for (int column = 1; column <= 12; ++column) {
        EXPECT_EQ(cellAt(second, at, 1, column, Shift), Cell::Model) << column;
        EXPECT_EQ(cellAt(second, at, 8, column, Shift), Cell::GridOnly) << column;
    }
    EXPECT_EQ(cellAt(second, at, 9, 1, Shift), Cell::Blank);
}

// With the stroke-order line, each character gets its line the first time a
// word brings it: 春天's two lines before its first row, none before 天春.
TEST_F(WordPages, StrokeLinesOfNewCharactersOnly) {
    settings.strokeOrderLine = true;
    settings.rowsPerCharacter = 2;
    const ChineseCopybookLayout at = layout();
    const int line = at.strokeLineHeight(3);
    const QImage page = render(QStringLiteral("春天 天春"), 1);
    // Four copies of a two-character word, 11 cells: (595.5 − 484) / 2 = 55.75
    // points in; the stroke-order lines are shorter.
    const qreal left = 55.75;
    // The rows' top grid lines right of the short stroke-order lines.
    const auto gridAlong = [&](int y) {
        return inkIn(page, QRectF(left + 3 * at.cell + 2, at.top + y - 0.5, 40, 1), Lean::Grid);
    };
    EXPECT_GT(gridAlong(2 * line), 20);
    EXPECT_EQ(gridAlong(line), 0);
    // The second word follows its first word's two rows directly.
    EXPECT_GT(gridAlong(2 * line + 2 * at.rowPitch()), 20);
    EXPECT_GT(inkIn(page, QRectF(left + 2, at.top + 2 * line + 2 * at.rowPitch() + 3, 40, 38),
                    Lean::Model),
              20);
    EXPECT_EQ(pages(QStringLiteral("春天 天春")).pageCount(), 1);
}

// Worksheet items: a number's cell, then the word's cells; an item that
// does not fit goes to the next row, a row past the sheet to the next sheet.
TEST(DictationSheets, ItemsFillRowsAndSheets) {
    const auto words = [](const QList<qsizetype>& lengths) {
        QList<CopybookWord> list;
        qsizetype first = 0;
        for (qsizetype length : lengths) {
            list.append({first, length});
            first += length;
        }
        return list;
    };
    // 2+1, 3+1, 1+1, 4+1 … in rows of 12 cells.
    const QList<QList<DictationItem>> sheets = dictationSheets(words({2, 3, 1, 4, 2, 11}), 12, 2);
    const QList<QList<DictationItem>> expected{
        {{0, 1, 1, 0}, {1, 2, 1, 3}, {2, 3, 1, 7}, {3, 4, 2, 0}, {4, 5, 2, 5}},
        {{5, 6, 1, 0}},
    };
    EXPECT_EQ(sheets, expected);
    EXPECT_TRUE(dictationSheets({}, 12, 10).isEmpty());
    // Ten rows of four two-character words, then the 41st item on sheet 2.
    const QList<QList<DictationItem>> full =
        dictationSheets(words(QList<qsizetype>(41, 2)), 12, 10);
    ASSERT_EQ(full.size(), 2);
    EXPECT_EQ(full[0].size(), 40);
    EXPECT_EQ(full[0].last(), (DictationItem{39, 40, 10, 9}));
    EXPECT_EQ(full[1], (QList<DictationItem>{{40, 41, 1, 0}}));
    // A worksheet's words stop at eleven characters: a number and the word fill the row.
    const QString twelve = QStringLiteral("一二三四五六七八九十百千");
    const QList<CopybookWord> cut = dictationWords(twelve, copybookCharacters(twelve));
    EXPECT_EQ(cut, (QList<CopybookWord>{{0, 11}, {11, 1}}));
}

// The sheets as printed: "看拼音写词语" shows the pinyin over empty cells and
// its answer page the characters; "看词语写拼音" the characters under an empty
// band, its answers the pinyin. Answers are in the model colour, which a
// photocopy keeps. The numbers stand a millimetre clear of their word's box.
TEST_F(WordPages, WorksheetsAndTheirAnswerPages) {
    int numbersAsked = 0;
    const PageNumberOutline letters = [&](const QString& text, QPointF origin) {
        if (text.endsWith(u'.'))
            ++numbersAsked;
        QPainterPath path;
        path.addRect(QRectF(origin, QSizeF(text == QStringLiteral("x") ? 10 : 20, 10)));
        return path;
    };
    const auto render = [&](int page) {
        const ChineseCopybookPages made(glyphs, letters, QStringLiteral("春天 花朵"), settings,
                                        PointsPerPixel);
        return std::pair{made.pageCount(), RenderCopybookPage(made, page, PictureType::Bmp,
                                                              PictureResolution::Dpi96)};
    };
    settings.pinyinGrid = false; // the worksheet has its band whatever the box says
    settings.strokeOrderLine = true;
    const ChineseCopybookLayout at =
        chineseCopybookLayout(PointsPerPixel, copybookPagePoints(PictureResolution::Dpi96), true);
    ASSERT_EQ(at.cell, 44);
    ASSERT_EQ(at.left, 33);
    // The sheet prints from the left of "1.", 20 points wide and 1 mm + 0.75
    // points clear of its box, to the outer edge of 花朵's last box line:
    // 44 − 20 − 3.585 = 20.415 points to 6 × 44 + 0.5 = 264.5, centred on the
    // 595.5-point page.
    constexpr qreal NumberLeft = 44 - 20 - (72 / 25.4 + 0.75);
    constexpr qreal Shift = (595.5 - (264.5 - NumberLeft)) / 2 - NumberLeft - 33;
    static_assert(Shift > 122.2 && Shift < 122.4);
    const auto cellAt = [&](int row, int column) {
        return QPointF(at.cellTopLeft(row, column)) + QPointF(Shift, 0);
    };
    const auto bandOf = [&](int column) {
        const QPointF cell = cellAt(1, column);
        return QRectF(cell.x() + 2, cell.y() - at.cellOffset() + 1, at.cell - 4,
                      at.cellOffset() - 3);
    };
    const auto insideOf = [&](int column) {
        return QRectF(cellAt(1, column) + QPointF(3, 3), QSizeF(at.cell - 6, at.cell - 6));
    };
    // Items: "1." in column 1, 春天 in 2–3, "2." in 4, 花朵 in 5–6.
    struct Case {
        CopybookContent content;
        bool answers;
        int page;
        Lean pinyin; // the band's ink over the word's cells
        Lean cells;  // the cells' ink
    };
    const QList<Case> cases{
        {CopybookContent::PinyinToWords, false, 1, Lean::Model, Lean::None},
        {CopybookContent::PinyinToWords, true, 1, Lean::Model, Lean::None},
        {CopybookContent::PinyinToWords, true, 2, Lean::Model, Lean::Model},
        {CopybookContent::WordsToPinyin, false, 1, Lean::None, Lean::Model},
        {CopybookContent::WordsToPinyin, true, 2, Lean::Model, Lean::Model},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.content) * 10 + int(c.answers) * 2 + c.page);
        settings.content = c.content;
        settings.answerPages = c.answers;
        const auto [count, page] = render(c.page);
        EXPECT_EQ(count, c.answers ? 2 : 1);
        for (int column : {2, 3, 5, 6}) {
            SCOPED_TRACE(column);
            for (Lean ink : {Lean::Model, Lean::Tracing}) {
                EXPECT_EQ(inkIn(page, bandOf(column), ink) > 20, ink == c.pinyin);
                EXPECT_EQ(inkIn(page, insideOf(column), ink) > 20, ink == c.cells);
            }
            EXPECT_GT(inkIn(page, insideOf(column), Lean::Grid), 20);
        }
        // The numbers in their own cells, with no grid; nothing after the last item.
        for (int column : {1, 4}) {
            EXPECT_GT(inkIn(page, insideOf(column), Lean::Model), 20) << column;
            EXPECT_EQ(inkIn(page, insideOf(column), Lean::Grid), 0) << column;
            const QPointF box = cellAt(1, column + 1);
            // From the box line's outer edge, half a point left of its middle.
            const QRectF clear(box.x() - 0.5 - 72 / 25.4, box.y(), 72 / 25.4 - 0.5, at.cell);
            EXPECT_EQ(inkIn(page, clear, Lean::Model), 0) << column;
            EXPECT_GT(inkIn(page, clear.translated(-4, 0), Lean::Model), 0) << column;
        }
        EXPECT_EQ(
            inkIn(page,
                  QRectF(cellAt(1, 7) + QPointF(2, 0), QSizeF(6 * at.cell - 2 - Shift, at.cell)),
                  Lean::Grid) +
                inkIn(page, QRectF(cellAt(2, 1) - QPointF(Shift, 0), QSizeF(12 * at.cell, at.cell)),
                      Lean::Grid),
            0);
    }
    EXPECT_GT(numbersAsked, 0);
}

namespace {

// How far in from the page's left and right edges its ink begins, in
// millimetres: what a ruler on the printed sheet reads.
struct InkMargins {
    double left = 0;
    double right = 0;
};

InkMargins inkMargins(const QImage& page, double dotsPerInch) {
    const QImage rgb = page.convertToFormat(QImage::Format_RGB32);
    // Half-way from white to the grid's and numbers' inks: a line's soft
    // edge counts alike on both sides.
    const auto inked = [](QRgb pixel) { return qGray(pixel) < 180; };
    int first = rgb.width();
    int last = -1;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < first; ++x)
            if (inked(line[x]))
                first = x;
        for (int x = rgb.width() - 1; x > last; --x)
            if (inked(line[x]))
                last = x;
    }
    const double millimetresPerDot = 25.4 / dotsPerInch;
    return {first * millimetresPerDot, (rgb.width() - 1 - last) * millimetresPerDot};
}

} // namespace

// Word pages and worksheets stand centred on the sheet, as the single
// characters' full rows do, and every page of a copybook at the same place,
// so that two-sided pages back each other and none moves at the binding:
// the widest extent of the whole copybook decides. Measured on 300-dpi
// pages 595.2 points wide, with 44-point cells.
TEST_F(WordPages, PagesStandCentredAndAllAtOnePlace) {
    ASSERT_NEAR(copybookPagePoints(PictureResolution::Dpi300).width(), 595.2, 1e-9);
    ASSERT_EQ(layout().cell, 44);
    const auto margins = [&](const ChineseCopybookPages& made, int page) {
        return inkMargins(
            RenderCopybookPage(made, page, PictureType::Bmp, PictureResolution::Dpi300), 300);
    };
    constexpr double MillimetresPerPoint = 25.4 / 72;
    settings.tracingRows = 1;

    // 王小明: three copies with a cell between, 11 cells = 484 points, their
    // box lines half a point outside: (595.2 − 484) / 2 − 0.5 = 55.1 points.
    const InkMargins name = margins(pages(QStringLiteral("王小明")), 1);
    EXPECT_NEAR(name.left, 55.1 * MillimetresPerPoint, 0.2);
    EXPECT_NEAR(name.right, 55.1 * MillimetresPerPoint, 0.2);
    EXPECT_NEAR(name.left, name.right, 0.2);

    // A page each: a six-character word's one copy (264 points) on page 1,
    // a twelve-character word's full row (528 points) on page 2. Both pages
    // start where the full row centred starts, (595.2 − 528) / 2 − 0.5 =
    // 33.1 points in; page 1 ends 264 points later.
    settings.rowsPerCharacter = 15;
    const ChineseCopybookPages twoWords =
        pages(QStringLiteral("王小明春天花 王小明春天花朵鸟王小明春"));
    ASSERT_EQ(twoWords.pageCount(), 2);
    const InkMargins short_ = margins(twoWords, 1);
    const InkMargins full = margins(twoWords, 2);
    EXPECT_NEAR(full.left, 33.1 * MillimetresPerPoint, 0.2);
    EXPECT_NEAR(full.right, 33.1 * MillimetresPerPoint, 0.2);
    EXPECT_DOUBLE_EQ(short_.left, full.left);
    EXPECT_NEAR(short_.right, (595.2 - 33.1 - 265) * MillimetresPerPoint, 0.2);

    // A worksheet prints from its leftmost number, here a 20-point block
    // ending 1 mm and 0.75 points short of its word's box (20.415 points
    // into the first cell), to its longest item's last box line, half a
    // point past 6 × 44 = 264: 244.085 points, (595.2 − 244.085) / 2 =
    // 175.56 points in from either edge.
    const PageNumberOutline blocks = [](const QString& text, QPointF origin) {
        QPainterPath path;
        path.addRect(QRectF(origin, QSizeF(text == QStringLiteral("x") ? 10 : 20, 10)));
        return path;
    };
    settings.content = CopybookContent::PinyinToWords;
    settings.answerPages = true;
    const ChineseCopybookPages sheet(glyphs, blocks, QStringLiteral("春天 花朵"), settings,
                                     PointsPerPixel);
    for (int page : {1, 2}) {
        SCOPED_TRACE(page);
        const InkMargins sheetMargins = margins(sheet, page);
        EXPECT_NEAR(sheetMargins.left, 175.56 * MillimetresPerPoint, 0.2);
        EXPECT_NEAR(sheetMargins.right, 175.56 * MillimetresPerPoint, 0.2);
    }
}

// "答案红色": the answer page fills its answers in red, the characters of
// "看拼音写词语" or the pinyin of "看词语写拼音"; what the child is given, the
// numbers and the question page keep the model colour.
TEST_F(WordPages, AnswersInRedOnTheAnswerPageOnly) {
    const PageNumberOutline blocks = [](const QString& text, QPointF origin) {
        QPainterPath path;
        path.addRect(QRectF(origin, QSizeF(text == QStringLiteral("x") ? 10 : 20, 10)));
        return path;
    };
    const QColor model(0x10, 0x10, 0x80);
    settings.modelColor = model;
    settings.answerPages = true;
    const ChineseCopybookLayout at =
        chineseCopybookLayout(PointsPerPixel, copybookPagePoints(PictureResolution::Dpi96), true);
    // The first row's band and its cells across the page.
    const int cellTop = at.cellTopLeft(1, 1).y();
    const QRect band(0, cellTop - at.cellOffset() + 1, 794, at.cellOffset() - 3);
    const QRect cells(0, cellTop + 3, 794, at.cell - 6);
    // Pixels of `area` (points) in `colour` exactly, as a fill's inside is.
    const auto pixelsIn = [](const QImage& page, const QRect& area, const QColor& colour) {
        int count = 0;
        for (int y = int(area.top() / 0.75); y <= int(area.bottom() / 0.75); ++y)
            for (int x = 0; x < page.width(); ++x)
                count += page.pixel(x, y) == colour.rgb();
        return count;
    };
    struct Case {
        CopybookContent content;
        bool red;
        int page;
        bool redBand;  // the pinyin in red
        bool redCells; // the characters in red
    };
    const QList<Case> cases{
        {CopybookContent::PinyinToWords, true, 1, false, false},
        {CopybookContent::PinyinToWords, true, 2, false, true},
        {CopybookContent::PinyinToWords, false, 2, false, false},
        {CopybookContent::WordsToPinyin, true, 1, false, false},
        {CopybookContent::WordsToPinyin, true, 2, true, false},
        {CopybookContent::WordsToPinyin, false, 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.content) * 10 + int(c.red) * 2 + c.page);
        settings.content = c.content;
        settings.answersInRed = c.red;
        const ChineseCopybookPages made(glyphs, blocks, QStringLiteral("春天 花朵"), settings,
                                        PointsPerPixel);
        const QImage page =
            RenderCopybookPage(made, c.page, PictureType::Bmp, PictureResolution::Dpi96);
        EXPECT_EQ(pixelsIn(page, band, AnswerRed) > 20, c.redBand);
        EXPECT_EQ(pixelsIn(page, cells, AnswerRed) > 20, c.redCells);
        // The given pinyin, the given characters or the pinyin and
        // characters in the model colour, and the numbers always.
        const bool pinyinGiven = c.content == CopybookContent::PinyinToWords;
        const bool modelBand = pinyinGiven || (c.page == 2 && !c.red);
        EXPECT_EQ(pixelsIn(page, band, model) > 20, modelBand);
        EXPECT_GT(pixelsIn(page, cells, model), 20);
    }
}
