// SPDX-License-Identifier: MIT
#include "strokes/SheetAids.h"

#include "strokes/CharacterFacts.h"
#include "strokes/StrokeSheet.h"
#include "tests/support/FakeGlyphSource.h"

#include <gtest/gtest.h>

namespace {

const PointScale at96{72.0 / 96, 96.0 / 72};
constexpr int PixelsPerPointDrawn = 4; // drawn finer than the screen for clean pixel checks
const QRgb White = qRgb(255, 255, 255);
const QColor Main(0, 0, 0);
const QColor Trace(0xC0, 0xC0, 0xC0);
const QColor Highlight(255, 0, 0);
const QColor Radical(0, 0, 255);

SheetSettings aids(SplitMode mode, bool highlight, bool radical) {
    SheetSettings settings;
    settings.splitMode = mode;
    settings.gridStyle = GridStyle::None; // stroke centres may sit on the middle lines
    settings.highlightNewStroke = highlight;
    settings.highlightColor = Highlight;
    settings.colorRadical = radical;
    settings.radicalColor = Radical;
    return settings;
}

// A sheet of fake bars in a 986 × 394 panel; `radical` names the radical's
// strokes, as the character data would.
struct BarSheet {
    SheetLayout layout;
    int zx = 0, zy = 0;
    int strokes = 0;
    QImage image;

    BarSheet(const QString& character, const SheetSettings& settings, const QList<int>& radical) {
        FakeGlyphSource glyphs;
        const SheetGeometry geometry = sheetGeometry(settings, at96.pointsPerPixel);
        strokes = glyphs.strokeCount(character, geometry.emSize, zx, zy);
        layout = layoutScreenSheet(geometry, strokes, {986, 394}, at96);
        StrokeGlyph glyph =
            glyphs.glyph(character, geometry.emSize, QPointF(layout.left + zx, layout.top + zy));
        glyph.radicalStrokes = radical;
        image = renderSheetImage(layout, glyph, settings, at96.pixelsPerPoint,
                                 PixelsPerPointDrawn / at96.pixelsPerPoint);
    }

    // Pixel at the centre of stroke j of cell i.
    QRgb strokeCentre(int i, int j) const {
        const QRectF bar = FakeGlyphSource::bar(j, strokes, layout.geometry.emSize,
                                                QPointF(cellTopLeft(layout, i) + QPoint(zx, zy)));
        return image.pixel((bar.center() * PixelsPerPointDrawn).toPoint());
    }
};

} // namespace

TEST(SheetAids, TheColourOfAWrittenStroke) {
    struct Case {
        const char* name;
        bool highlight, radical;
        qsizetype stroke, newest;
        QColor expected;
    };
    // The radical is strokes 0 and 1.
    const Case cases[] = {
        {"no aid", false, false, 1, 1, Main},
        {"new stroke highlighted", true, false, 2, 2, Highlight},
        {"older stroke in the main colour", true, false, 1, 2, Main},
        {"nothing new, nothing highlighted", true, false, 2, -1, Main},
        {"radical stroke", false, true, 1, 3, Radical},
        {"radical stroke without the aid", false, false, 0, 3, Main},
        {"other stroke beside the radical", false, true, 2, 3, Main},
        {"the highlight wins on a new radical stroke", true, true, 1, 1, Highlight},
        {"an older radical stroke keeps the radical colour", true, true, 0, 1, Radical},
    };
    StrokeGlyph glyph;
    glyph.radicalStrokes = {0, 1};
    for (const Case& c : cases) {
        const SheetSettings settings = aids(SplitMode::Cumulative, c.highlight, c.radical);
        EXPECT_EQ(writtenStrokeColor(settings, glyph, c.stroke, c.newest), c.expected) << c.name;
    }
}

TEST(SheetAids, EachCellHighlightsTheStrokeItAddsInStrokesAndTracingButNotInFollow) {
    // 秦 runs over two rows, so the row break carries the highlight along too.
    for (const SplitMode mode : {SplitMode::Follow, SplitMode::Cumulative, SplitMode::Tracing}) {
        const BarSheet sheet(QStringLiteral("秦"), aids(mode, true, false), {});
        for (int i = 0; i < 10; ++i)
            for (int j = 0; j < 10; ++j) {
                QRgb expected = White;
                if (mode == SplitMode::Follow)
                    expected = j == i ? Main.rgb() : White;
                else if (j < i)
                    expected = Main.rgb();
                else if (j == i)
                    expected = Highlight.rgb();
                else if (mode == SplitMode::Tracing)
                    expected = Trace.rgb();
                EXPECT_EQ(sheet.strokeCentre(i, j), expected)
                    << "mode " << int(mode) << " cell " << i << " stroke " << j;
            }
    }
}

TEST(SheetAids, RadicalStrokesTakeTheirColourUnderTheHighlightsPrecedence) {
    struct Case {
        const char* name;
        SplitMode mode;
        bool highlight;
    };
    const Case cases[] = {{"follow", SplitMode::Follow, false},
                          {"strokes", SplitMode::Cumulative, false},
                          {"strokes with the highlight", SplitMode::Cumulative, true},
                          {"tracing with the highlight", SplitMode::Tracing, true}};
    const QList<int> radical{1, 3};
    for (const Case& c : cases) {
        const BarSheet sheet(QStringLiteral("永"), aids(c.mode, c.highlight, true), radical);
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 5; ++j) {
                const bool written = c.mode == SplitMode::Follow ? j == i : j <= i;
                QRgb expected = c.mode == SplitMode::Tracing ? Trace.rgb() : White;
                if (written)
                    expected = c.highlight && j == i ? Highlight.rgb()
                               : radical.contains(j) ? Radical.rgb()
                                                     : Main.rgb();
                EXPECT_EQ(sheet.strokeCentre(i, j), expected)
                    << c.name << " cell " << i << " stroke " << j;
            }
    }
}

TEST(SheetAids, SheetGlyphNamesTheRadicalOnlyWhenItIsColoured) {
    FakeGlyphSource glyphs;
    SheetSettings settings;
    EXPECT_TRUE(
        sheetGlyph(glyphs, QStringLiteral("永"), 54, {}, settings).radicalStrokes.isEmpty());
    settings.colorRadical = true;
    // 远's radical 辶 is written last: its three strokes end the character.
    EXPECT_EQ(sheetGlyph(glyphs, QStringLiteral("远"), 54, {}, settings).radicalStrokes,
              (QList<int>{4, 5, 6}));
}

TEST(SheetAids, StrokeNumbersComeFromTheGlyphSourceOnlyWhenAskedFor) {
    FakeGlyphSource glyphs;
    SheetSettings settings;
    SheetLayout layout;
    layout.left = 10;
    layout.top = 10;
    const StrokeGlyph glyph = glyphs.glyph(QStringLiteral("永"), 54, {});
    EXPECT_TRUE(sheetStrokeNumbers(glyphs, layout, glyph, settings).isEmpty());
    settings.strokeNumbers = true;
    const QList<QPainterPath> numbers = sheetStrokeNumbers(glyphs, layout, glyph, settings);
    ASSERT_EQ(numbers.size(), glyph.strokes.size());
    for (const QPainterPath& number : numbers)
        EXPECT_TRUE(number.boundingRect().contains(QPointF(10, 10)));
}

TEST(CharacterFacts, PinyinAndStrokeCount) {
    struct Case {
        const char* pinyin;
        int strokes;
        const char* text;
    };
    const Case cases[] = {{"yǒng", 5, "yǒng · 5画"},
                          {"", 5, "5画"}, // no reading known: the count alone
                          {"yǒng", 0, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(pinyinAndStrokeCount(QString::fromUtf8(c.pinyin), c.strokes),
                  QString::fromUtf8(c.text))
            << c.pinyin << " " << c.strokes;
}
