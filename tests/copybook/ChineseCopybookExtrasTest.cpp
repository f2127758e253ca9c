// SPDX-License-Identifier: MIT
// The extras of the Chinese copybook seen on its pages: the pinyin band, the
// stroke-order line before each block.
#include "assets/AssetLoading.h"
#include "assets/PrivateFonts.h"
#include "copybook/ChineseCopybookLayout.h"
#include "copybook/ChineseCopybookPages.h"
#include "strokes/GlyphModel.h"
#include "tests/support/FakeGlyphSource.h"
#include "tests/support/LetterFont.h"

#include <gtest/gtest.h>

namespace {

const QColor ModelColour(0xC0, 0x10, 0x10);
const QColor TracingColour(0x10, 0x10, 0xC0);
const QColor GridColour(0x10, 0xA0, 0x10);
const QRgb White = qRgb(255, 255, 255);
constexpr double PointsPerPixel = 0.75;

ChineseCopybookSettings extrasSettings() {
    ChineseCopybookSettings settings;
    settings.modelColor = ModelColour;
    settings.tracingColor = TracingColour;
    settings.gridColor = GridColour;
    settings.gridLineStyle = GridLineStyle::SolidOuterSolidInner;
    settings.pageNumbers = false;
    return settings;
}

ChineseCopybookLayout pageLayout(const ChineseCopybookSettings& settings) {
    return chineseCopybookLayout(PointsPerPixel, copybookPagePoints(PictureResolution::Dpi96),
                                 settings.pinyinGrid);
}

QRgb pixelAt(const QImage& page, QPointF points) {
    return page.pixel((points / 0.75).toPoint());
}

enum class Ink { Model, Tracing, Grid };

// Pixels in `area` (points, on a 96-dpi page) that lean towards the ink by
// more than `lean` (of 144 for a pixel all ink).
int inkPixels(const QImage& page, const QRectF& area, Ink ink, int lean = 60) {
    const QRect pixels(QPointF(area.topLeft() / 0.75).toPoint(),
                       QPointF(area.bottomRight() / 0.75).toPoint());
    int count = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QRgb p = page.pixel(x, y);
            const int r = qRed(p), g = qGreen(p), b = qBlue(p);
            const int towards = ink == Ink::Model     ? r - std::max(g, b)
                                : ink == Ink::Tracing ? b - std::max(r, g)
                                                      : g - std::max(r, b);
            count += towards > lean;
        }
    return count;
}

PageNumberOutline letterFontOutline() {
    return [](const QString& text, QPointF origin) {
        return glyphOutline(loadedLetterFont(), LetterFontFamily, text, 14, origin);
    };
}

// Stands for the letter font: an "x" 10 points square, every other text a
// bar 20 wide and 10 high. The texts asked for are kept.
struct SquareLetters {
    QStringList asked;
    PageNumberOutline outline() {
        return [this](const QString& text, QPointF origin) {
            if (text != QStringLiteral("x"))
                asked << text;
            QPainterPath path;
            path.addRect(QRectF(origin, QSizeF(text == QStringLiteral("x") ? 10 : 20, 10)));
            return path;
        };
    }
};

struct ExtrasFixture : testing::Test {
    FakeGlyphSource glyphs;
    ChineseCopybookSettings settings = extrasSettings();

    ExtrasFixture() {
        glyphs.counts.insert(QStringLiteral("地"), 6);
        glyphs.counts.insert(QStringLiteral("长"), 4);
        glyphs.counts.insert(QStringLiteral("的"), 8);
    }

    QImage render(const QString& text, int page, const PageNumberOutline& letters) const {
        const ChineseCopybookPages pages(glyphs, letters, text, settings, PointsPerPixel);
        return RenderCopybookPage(pages, page, PictureType::Bmp, PictureResolution::Dpi96);
    }
};

using PinyinGridPage = ExtrasFixture;

// Each block reads as its place in the text wants, so one character can read
// two ways on a page; each reading is laid out once.
TEST_F(PinyinGridPage, EachBlockHasTheReadingOfItsPlaceInTheText) {
    settings.pinyinGrid = true;
    SquareLetters letters;
    const ChineseCopybookPages pages(glyphs, letters.outline(), QStringLiteral("长大了，长江长"),
                                     settings, PointsPerPixel);
    EXPECT_EQ(letters.asked,
              (QStringList{u"zhǎng"_qs, u"dà"_qs, u"le"_qs, u"cháng"_qs, u"jiāng"_qs}));
    settings.toneSandhi = true;
    SquareLetters sandhi;
    const ChineseCopybookPages changed(glyphs, sandhi.outline(), QStringLiteral("一个一天"),
                                       settings, PointsPerPixel);
    EXPECT_EQ(sandhi.asked, (QStringList{u"yí"_qs, u"gè"_qs, u"yì"_qs, u"tiān"_qs}));
}

// 儿化: the r shows on the syllable before 儿, whose band stays empty; and
// the classical readings of a poem, detected or chosen ("古诗文读音").
TEST_F(PinyinGridPage, ShowsErhuaAndTheClassicalReadingsOfAPoem) {
    settings.pinyinGrid = true;
    settings.toneSandhi = true;
    SquareLetters erhua;
    const ChineseCopybookPages pages(glyphs, erhua.outline(), QStringLiteral("一会儿"), settings,
                                     PointsPerPixel);
    EXPECT_EQ(erhua.asked, (QStringList{u"yí"_qs, u"huìr"_qs, QString()}));
    SquareLetters detected;
    const ChineseCopybookPages poem(glyphs, detected.outline(),
                                    QStringLiteral("春风又绿江南岸，明月何时照我还。"), settings,
                                    PointsPerPixel);
    EXPECT_EQ(detected.asked.last(), u"huán"_qs);
    SquareLetters chosen;
    settings.pinyinReading = ReadingRegister::Classical;
    const ChineseCopybookPages alone(glyphs, chosen.outline(), QStringLiteral("还"), settings,
                                     PointsPerPixel);
    EXPECT_EQ(chosen.asked, QStringList{u"huán"_qs});
}

TEST_F(PinyinGridPage, ShowsTheReadingChildrenLearnFirst) {
    settings.pinyinGrid = true;
    SquareLetters letters;
    const ChineseCopybookPages pages(glyphs, letters.outline(), QStringLiteral("永地长的"),
                                     settings, PointsPerPixel);
    EXPECT_EQ(letters.asked, (QStringList{QStringLiteral("yǒng"), QStringLiteral("dì"),
                                          QStringLiteral("cháng"), QStringLiteral("de")}));
}

TEST_F(PinyinGridPage, BandIsInkedOverModelAndTracingCellsOnly) {
    settings.pinyinGrid = true;
    settings.rowsPerCharacter = 3;
    settings.tracingRows = 1;
    SquareLetters letters;
    const QImage page = render(QString(12, QChar(u'一')), 1, letters.outline());
    const ChineseCopybookLayout layout = pageLayout(settings);
    ASSERT_EQ(layout.pinyinLine, 8);
    // The bar is set in the middle space, 16 points wide, centred: x 14 … 30, y 8 … 16.
    for (int row = 1; row <= 4; ++row)
        for (int column = 1; column <= 12; ++column) {
            SCOPED_TRACE(testing::Message() << "row " << row << " column " << column);
            const bool first = row % 3 == 1;
            const QRgb expected = !first        ? White
                                  : column == 1 ? ModelColour.rgb()
                                                : TracingColour.rgb();
            const QPointF band(layout.left + (column - 1) * layout.cell,
                               layout.top + (row - 1) * layout.rowPitch());
            for (const QPointF probe : {QPointF(16, 10), QPointF(22, 12), QPointF(28, 14)})
                EXPECT_EQ(pixelAt(page, band + probe), expected);
            EXPECT_EQ(pixelAt(page, band + QPointF(8, 12)), White); // left of the reading
        }
}

TEST_F(PinyinGridPage, BandHasFourLinesOverEveryCell) {
    settings.pinyinGrid = true;
    SquareLetters letters;
    const QImage page = render(QString(12, QChar(u'一')), 1, letters.outline());
    const ChineseCopybookLayout layout = pageLayout(settings);
    const QPointF band(layout.left + 5 * layout.cell, layout.top + layout.rowPitch()); // practice
    for (int line = 0; line < 4; ++line) {
        SCOPED_TRACE(line);
        // The middle lines are half a point wide.
        const QRectF along(band + QPointF(4, line * 8 - 0.5), QSizeF(36, 1));
        EXPECT_GT(inkPixels(page, along, Ink::Grid, 30), 30);
    }
    // Between the lines, and between the band and the cells, nothing.
    EXPECT_EQ(inkPixels(page, QRectF(band + QPointF(4, 2), QSizeF(36, 4)), Ink::Grid), 0);
    EXPECT_EQ(inkPixels(page, QRectF(band + QPointF(4, 24.6), QSizeF(36, 0)), Ink::Grid), 0);

    settings.gridStyle = GridStyle::None;
    const QImage plain = render(QString(12, QChar(u'一')), 1, letters.outline());
    EXPECT_EQ(inkPixels(plain, QRectF(band, QSizeF(44, 25)), Ink::Grid), 0);
}

// 的 reads "de": the d rises above the middle space, both letters stand
// on the third line, and the reading is centred over its cell.
TEST_F(PinyinGridPage, RealReadingStandsOnTheThirdLineCentred) {
    settings.pinyinGrid = true;
    const QImage page = render(QStringLiteral("的"), 1, letterFontOutline());
    const ChineseCopybookLayout layout = pageLayout(settings);
    const QRectF band(layout.left, layout.top, layout.cell, 3 * layout.pinyinLine);
    qreal top = 1e9, bottom = -1, left = 1e9, right = -1;
    for (qreal y = band.top() - 6; y < band.bottom() + 6; y += 0.75)
        for (qreal x = band.left(); x < band.right(); x += 0.75)
            if (inkPixels(page, QRectF(x, y, 0, 0), Ink::Model) > 0) {
                top = std::min(top, y);
                bottom = std::max(bottom, y + 0.75);
                left = std::min(left, x);
                right = std::max(right, x + 0.75);
            }
    EXPECT_NEAR(bottom, band.top() + 16, 1.0);
    EXPECT_LT(top, band.top() + 8 - 3);
    EXPECT_GE(top, band.top() - 1);
    EXPECT_NEAR((left + right) / 2, band.center().x(), 1.0);
    EXPECT_GT(right - left, 10);
}

TEST_F(PinyinGridPage, PagesHoldTenRows) {
    settings.pinyinGrid = true;
    SquareLetters letters;
    const ChineseCopybookPages pages(glyphs, letters.outline(), QString(33, QChar(u'一')), settings,
                                     PointsPerPixel);
    EXPECT_EQ(pages.pageCount(), 10);
    const QImage last = render(QString(33, QChar(u'一')), 10, letters.outline());
    const ChineseCopybookLayout layout = pageLayout(settings);
    // Page 10 holds rows 91 … 99: characters 31, 32 and 33, then blank rows.
    for (const int row : {1, 4, 7}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(pixelAt(last, layout.cellTopLeft(row, 1) + QPointF(25, 27)), ModelColour.rgb());
        EXPECT_EQ(pixelAt(last, layout.cellTopLeft(row + 1, 1) + QPointF(25, 27)), White);
    }
    EXPECT_EQ(inkPixels(last, QRectF(layout.cellTopLeft(10, 1) - QPoint(0, 26), QSizeF(528, 70)),
                        Ink::Grid),
              0);
}

using StrokeOrderLinePage = ExtrasFixture;

// 永 in fake strokes: five bars, the line's cell i shows bars 0 … i.
TEST_F(StrokeOrderLinePage, StrokesAccumulateOnePerSmallCellInTheModelColour) {
    settings.strokeOrderLine = true;
    const QImage page = render(QStringLiteral("永"), 1, {});
    const ChineseCopybookLayout layout = pageLayout(settings);
    int before = 0;
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const QRectF cell(layout.left + i * 22 + 2, layout.top + 2, 18, 18);
        const int ink = inkPixels(page, cell, Ink::Model);
        if (i < 5)
            EXPECT_GT(ink, before);
        else
            EXPECT_EQ(ink + inkPixels(page, cell, Ink::Grid), 0); // no sixth cell
        before = ink;
    }
    EXPECT_EQ(inkPixels(page, QRectF(layout.left, layout.top, 528, 22), Ink::Tracing), 0);
    // The block's first row follows 26 points down, its model copy in place.
    EXPECT_GT(inkPixels(page, QRectF(layout.left + 4, layout.top + 30, 36, 36), Ink::Model), 50);
    EXPECT_GT(inkPixels(page, QRectF(layout.left + 4, layout.top + 26 - 0.5, 36, 1), Ink::Grid),
              20);
}

TEST_F(StrokeOrderLinePage, ThirtyStrokesWrapToASecondLine) {
    settings.strokeOrderLine = true;
    glyphs.counts.insert(QStringLiteral("齉"), 30);
    const QString text = QStringLiteral("齉");
    const QImage page = render(text, 1, {});
    const ChineseCopybookLayout layout = pageLayout(settings);
    // A line cell's bottom edge; the first line's are the second's top edges.
    const auto cellHasGrid = [&](int line, int column) {
        const QRectF edge(layout.left + column * 22 + 4, layout.top + (line + 1) * 22 - 0.4, 14,
                          0.8);
        return inkPixels(page, edge, Ink::Grid) > 0;
    };
    EXPECT_TRUE(cellHasGrid(0, 23));
    EXPECT_TRUE(cellHasGrid(1, 5)); // stroke 30
    EXPECT_FALSE(cellHasGrid(1, 6));
    // The row starts under both lines: 2 × 22 + 4 points down.
    const QRectF rowTopEdge(layout.left + 8 * 44 + 4, layout.top + 48 - 0.5, 36, 1);
    EXPECT_GT(inkPixels(page, rowTopEdge, Ink::Grid), 20);
    EXPECT_EQ(inkPixels(page, rowTopEdge.translated(0, -22), Ink::Grid), 0);
}

// With "笔画名称" each small cell's new stroke is named in a band under the
// line (fake names are boxes, 7 points a character for 22-point cells), and
// the block's first row moves down by the band.
TEST_F(StrokeOrderLinePage, StrokeNamesSitUnderTheirSmallCells) {
    settings.strokeOrderLine = true;
    settings.strokeNames = true;
    const ChineseCopybookLayout layout = pageLayout(settings);
    ASSERT_EQ(layout.strokeNameBandHeight(true), 9);
    EXPECT_EQ(layout.strokeLineHeight(5, true), 22 + 9 + 4);
    EXPECT_EQ(layout.strokeLineHeight(5, false), 26);
    const QImage page = render(QStringLiteral("永"), 1, {});
    // 点 横折钩 横撇 撇 捺: 1, 3, 2, 1 and 1 characters, centred under cells 0 … 4.
    const int widths[] = {7, 21, 14, 7, 7};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const QRectF band(layout.left + i * 22, layout.top + 22.5, 22, 8);
        const int ink = inkPixels(page, band, Ink::Model);
        if (i < 5) {
            EXPECT_GT(ink, widths[i] * 3 / 2);
            const qreal left = layout.left + i * 22 + (22 - widths[i]) / 2.0;
            if (widths[i] < 21) { // nothing left of the centred name
                EXPECT_EQ(inkPixels(page,
                                    QRectF(layout.left + i * 22, band.top(),
                                           left - 1 - (layout.left + i * 22), 8),
                                    Ink::Model),
                          0);
            }
        } else {
            EXPECT_EQ(ink, 0);
        }
    }
    // The row's top edge is 22 + 9 + 4 points down, where 26 held it before.
    EXPECT_GT(
        inkPixels(page, QRectF(layout.left + 8 * 44 + 4, layout.top + 35 - 0.5, 36, 1), Ink::Grid),
        20);
    EXPECT_EQ(
        inkPixels(page, QRectF(layout.left + 8 * 44 + 4, layout.top + 26 - 0.5, 36, 1), Ink::Grid),
        0);
}

TEST_F(StrokeOrderLinePage, WithThePinyinBandUnderIt) {
    settings.strokeOrderLine = true;
    settings.pinyinGrid = true;
    SquareLetters letters;
    const QImage page = render(QStringLiteral("永永"), 1, letters.outline());
    const ChineseCopybookLayout layout = pageLayout(settings);
    // Line, band, cells: the model cell's reading sits 26 + 8 … 26 + 16 down.
    EXPECT_EQ(pixelAt(page, QPointF(layout.left + 22, layout.top + 26 + 12)), ModelColour.rgb());
    // The second block begins after three rows of 79.
    const int second = 26 + 3 * 79;
    EXPECT_EQ(pixelAt(page, QPointF(layout.left + 22, layout.top + second + 26 + 12)),
              ModelColour.rgb());
    EXPECT_GT(inkPixels(page, QRectF(layout.left + 4 * 22 + 2, layout.top + second + 2, 18, 18),
                        Ink::Model),
              5);
}

} // namespace
