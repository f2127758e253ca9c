// SPDX-License-Identifier: MIT
#include "copybook/ChineseCopybookPages.h"

#include "copybook/ChineseCopybookLayout.h"
#include "tests/support/FakeGlyphSource.h"

#include <gtest/gtest.h>

namespace {

const QColor Model(0xC0, 0x10, 0x10);
const QColor Tracing(0x10, 0x10, 0xC0);
const QColor Grid(0x10, 0xA0, 0x10);
constexpr double PointsPerPixel = 0.75;

// A few fake characters of one stroke each: a bar down the middle of the
// cell, so a cell's middle (just off its grid lines) shows the ink.
QString fakeText(int length) {
    return QString(length, QChar(u'一'));
}

ChineseCopybookSettings testSettings() {
    ChineseCopybookSettings settings;
    settings.modelColor = Model;
    settings.tracingColor = Tracing;
    settings.gridColor = Grid;
    settings.pageNumbers = false;
    return settings;
}

// Draws pages of `text` as 96-dpi page pictures and looks at their cells.
struct PageFixture {
    FakeGlyphSource glyphs;
    ChineseCopybookSettings settings = testSettings();

    QImage render(const QString& text, int page, PictureType type = PictureType::Bmp,
                  bool* complete = nullptr) const {
        const ChineseCopybookPages pages(glyphs, {}, text, settings, PointsPerPixel);
        return RenderCopybookPage(pages, page, type, PictureResolution::Dpi96, complete);
    }

    // The pixel 3 points right of and 5 below the middle of a cell: inside
    // the fake glyph's bar, off the grid's middle lines.
    static QRgb inCell(const QImage& image, int row, int column) {
        const ChineseCopybookLayout layout =
            chineseCopybookLayout(PointsPerPixel, copybookPagePoints(PictureResolution::Dpi96));
        const QPointF point =
            QPointF(layout.cellTopLeft(row, column)) + QPointF(layout.cell / 2.0 + 3, 25);
        return image.pixel((point / 0.75).toPoint());
    }

    // Whether every pixel of a page row (cells and the gap under them) is white.
    static bool rowIsBlank(const QImage& image, int row) {
        const ChineseCopybookLayout layout =
            chineseCopybookLayout(PointsPerPixel, copybookPagePoints(PictureResolution::Dpi96));
        const QPoint top = layout.cellTopLeft(row, 1);
        const QRect points(top - QPoint(2, 2), QSize(12 * layout.cell + 4, layout.cell + 4));
        const QRect pixels(points.topLeft() * 4 / 3, points.size() * 4 / 3);
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    return false;
        return true;
    }
};

class ChineseCopybookPixels : public testing::Test, public PageFixture {};

TEST_F(ChineseCopybookPixels, ModelTracingAndPracticeCellsOfABlock) {
    const QImage page = render(fakeText(33), 1);
    EXPECT_EQ(inCell(page, 1, 1), Model.rgb());
    EXPECT_EQ(inCell(page, 1, 2), Tracing.rgb());
    EXPECT_EQ(inCell(page, 1, 12), Tracing.rgb());
    EXPECT_EQ(inCell(page, 2, 1), qRgb(255, 255, 255)); // practice row
    EXPECT_EQ(inCell(page, 3, 7), qRgb(255, 255, 255));
    EXPECT_EQ(inCell(page, 4, 1), Model.rgb()); // the next block
}

TEST_F(ChineseCopybookPixels, RowsAfterTheLastBlockStayBlankWithoutGrid) {
    const QImage last = render(fakeText(33), 7);
    EXPECT_EQ(inCell(last, 7, 1), Model.rgb()); // character 33
    EXPECT_FALSE(rowIsBlank(last, 9));
    for (int row = 10; row <= 15; ++row) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(rowIsBlank(last, row));
    }
}

TEST_F(ChineseCopybookPixels, GridNoneDrawsNoLines) {
    settings.gridStyle = GridStyle::None;
    const QImage page = render(fakeText(33), 1);
    EXPECT_TRUE(rowIsBlank(page, 2)); // a practice row: no glyph, and no grid either
    EXPECT_EQ(inCell(page, 1, 1), Model.rgb());
    settings.gridStyle = GridStyle::TianZiGe;
    EXPECT_FALSE(rowIsBlank(render(fakeText(33), 1), 2));
}

TEST_F(ChineseCopybookPixels, ContinuedBlockHasNoModelCell) {
    settings.rowsPerCharacter = 2;
    settings.tracingRows = 2;
    const QImage second = render(fakeText(33), 2);
    EXPECT_EQ(inCell(second, 1, 1), Tracing.rgb()); // character 8's second row
    EXPECT_EQ(inCell(second, 2, 1), Model.rgb());   // character 9 begins
    const QImage first = render(fakeText(33), 1);
    EXPECT_EQ(inCell(first, 15, 1), Model.rgb()); // character 8 begins at the foot of page 1
}

TEST_F(ChineseCopybookPixels, NoTracingRowsWithAndWithoutModel) {
    settings.tracingRows = 0;
    QImage page = render(fakeText(33), 1);
    EXPECT_EQ(inCell(page, 1, 1), Model.rgb());
    EXPECT_EQ(inCell(page, 1, 2), qRgb(255, 255, 255));
    settings.modelCopy = false;
    page = render(fakeText(33), 1);
    EXPECT_EQ(inCell(page, 1, 1), qRgb(255, 255, 255));
    EXPECT_FALSE(rowIsBlank(page, 1)); // the grid is still there
}

TEST_F(ChineseCopybookPixels, CharacterWithoutStrokeDataKeepsItsGridAndTheRestIsDrawn) {
    // The second block is a character the stroke font cannot draw.
    const QString text = QStringLiteral("一丁一一一一");
    bool complete = true;
    const QImage page = render(text, 1, PictureType::Bmp, &complete);
    EXPECT_FALSE(complete);
    EXPECT_EQ(inCell(page, 4, 1), qRgb(255, 255, 255)); // no glyph in its model cell
    EXPECT_FALSE(rowIsBlank(page, 4));                  // but its grid
    EXPECT_EQ(inCell(page, 7, 1), Model.rgb());         // the blocks after it are drawn
    EXPECT_EQ(inCell(page, 13, 5), Tracing.rgb());

    render(fakeText(5), 1, PictureType::Bmp, &complete);
    EXPECT_TRUE(complete);
}

struct BackgroundCase {
    const char* name;
    PictureType type;
    QRgb corner;
};

class ChineseCopybookBackground : public testing::TestWithParam<BackgroundCase>,
                                  public PageFixture {};

TEST_P(ChineseCopybookBackground, PngIsTransparentBmpAndJpegWhite) {
    const QImage page = render(fakeText(33), 1, GetParam().type);
    EXPECT_EQ(page.pixel(0, 0), GetParam().corner);
    EXPECT_EQ(page.pixel(page.width() - 1, page.height() - 1), GetParam().corner);
    EXPECT_EQ(inCell(page, 1, 1), Model.rgb()); // what is drawn is opaque
    EXPECT_EQ(page.dotsPerMeterX(), qRound(96 / 0.0254));
}

INSTANTIATE_TEST_SUITE_P(
    Copybook, ChineseCopybookBackground,
    testing::Values(BackgroundCase{"png", PictureType::Png, qRgba(0, 0, 0, 0)},
                    BackgroundCase{"jpg", PictureType::Jpg, qRgb(255, 255, 255)},
                    BackgroundCase{"bmp", PictureType::Bmp, qRgb(255, 255, 255)}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(ChineseCopybookPageNumber, DrawnInTheModelColourAtItsOrigin) {
    FakeGlyphSource glyphs;
    ChineseCopybookSettings settings = testSettings();
    settings.pageNumbers = true;
    settings.twoSided = true;
    // A square of 10 points stands for the number's outline.
    const PageNumberOutline square = [](const QString&, QPointF origin) {
        QPainterPath path;
        path.addRect(QRectF(origin, QSizeF(10, 10)));
        return path;
    };
    const ChineseCopybookPages pages(glyphs, square, fakeText(33), settings, PointsPerPixel);
    for (const auto& [page, origin] : {std::pair{2, QPoint(35, 815)}, {3, QPoint(550, 815)}}) {
        SCOPED_TRACE(page);
        const QImage image =
            RenderCopybookPage(pages, page, PictureType::Bmp, PictureResolution::Dpi96);
        const QPoint inside = ((QPointF(origin) + QPointF(5, 5)) / 0.75).toPoint();
        EXPECT_EQ(image.pixel(inside), Model.rgb());
        const QPoint beside = ((QPointF(origin) + QPointF(15, 5)) / 0.75).toPoint();
        EXPECT_EQ(image.pixel(beside), qRgb(255, 255, 255));
    }
}

TEST(ChineseCopybookPageNumber, PagePastTheEndShowsOnlyItsNumber) {
    FakeGlyphSource glyphs;
    ChineseCopybookSettings settings = testSettings();
    settings.pageNumbers = true;
    const PageNumberOutline square = [](const QString&, QPointF origin) {
        QPainterPath path;
        path.addRect(QRectF(origin, QSizeF(10, 10)));
        return path;
    };
    const ChineseCopybookPages pages(glyphs, square, fakeText(33), settings, PointsPerPixel, 9, 9);
    const QImage image = RenderCopybookPage(pages, 9, PictureType::Bmp, PictureResolution::Dpi96);
    EXPECT_TRUE(PageFixture::rowIsBlank(image, 1));
    EXPECT_EQ(image.pixel(((QPointF(550, 815) + QPointF(5, 5)) / 0.75).toPoint()), Model.rgb());
}

} // namespace

namespace {

// The share of the pixels along a grid line (points, at 600 dpi) that the
// grid colour covers more than half.
qreal dashCoverage(const QImage& page, QPointF from, QPointF to) {
    constexpr qreal PixelsPerPoint = 600 / 72.0;
    const QLineF line(from * PixelsPerPoint, to * PixelsPerPoint);
    const int steps = int(line.length());
    int inked = 0;
    for (int k = 0; k < steps; ++k) {
        const QColor p = page.pixelColor(line.pointAt((k + 0.5) / steps).toPoint());
        inked += p.green() - std::max(p.red(), p.blue()) > 0x48;
    }
    return qreal(inked) / steps;
}

TEST(ChineseCopybookDashes, ASharedBorderShowsTheDashesOfAnOuterOne) {
    // 外虚里虚: two cells side by side share a side, and two pinyin bands an
    // end; drawn once each, they are as dashed as the outer sides, not solid.
    FakeGlyphSource glyphs;
    ChineseCopybookSettings settings = testSettings();
    settings.gridLineStyle = GridLineStyle::DashedAll;
    settings.gridStyle = GridStyle::FangGe;
    settings.pinyinGrid = true;
    const ChineseCopybookPages pages(glyphs, {}, fakeText(3), settings, PointsPerPixel);
    const QImage page = RenderCopybookPage(pages, 1, PictureType::Bmp, PictureResolution::Dpi600)
                            .convertToFormat(QImage::Format_RGB32);
    const ChineseCopybookLayout layout =
        chineseCopybookLayout(PointsPerPixel, copybookPagePoints(PictureResolution::Dpi600), true);
    const QPointF cell = layout.cellTopLeft(1, 1);
    const qreal d = layout.cell;
    const qreal inset = d / 8; // clear of the corners, where sides cross
    const qreal outer = dashCoverage(page, cell + QPointF(0, inset), cell + QPointF(0, d - inset));
    EXPECT_GT(outer, 0.5);
    EXPECT_LT(outer, 0.9);
    for (const int column : {1, 5, 11}) {
        SCOPED_TRACE(column);
        const QPointF side = cell + QPointF(column * d, 0);
        EXPECT_NEAR(dashCoverage(page, side + QPointF(0, inset), side + QPointF(0, d - inset)),
                    outer, 0.05);
    }
    // The bands' ends: the band stands above the cells, three lines high.
    const QPointF band(cell.x(), layout.top);
    const qreal height = 3 * layout.pinyinLine;
    const qreal bandOuter =
        dashCoverage(page, band + QPointF(0, 1.5), band + QPointF(0, height - 1.5));
    EXPECT_LT(bandOuter, 0.9);
    const QPointF end = band + QPointF(d, 0);
    EXPECT_NEAR(dashCoverage(page, end + QPointF(0, 1.5), end + QPointF(0, height - 1.5)),
                bandOuter, 0.1);
}

} // namespace
