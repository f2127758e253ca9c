// SPDX-License-Identifier: MIT
#include "copybook/ChineseCopybookLayout.h"

#include "copybook/CopybookPages.h"

#include <gtest/gtest.h>

namespace {

struct SurfaceCase {
    const char* name;
    QSizeF pagePoints;
    double pointsPerPixel; // of the screen
    int emSize, cell, left, top;
    QPoint pageNumber; // single-sided
};

class ChineseLayout : public testing::TestWithParam<SurfaceCase> {};

TEST_P(ChineseLayout, CentresTwelveCellsByFifteenRowsInWholePoints) {
    const SurfaceCase& c = GetParam();
    const ChineseCopybookLayout layout = chineseCopybookLayout(c.pointsPerPixel, c.pagePoints);
    EXPECT_EQ(layout.emSize, c.emSize);
    EXPECT_EQ(layout.cell, c.cell);
    EXPECT_EQ(layout.left, c.left);
    EXPECT_EQ(layout.top, c.top);
    EXPECT_EQ(copybookPageNumberOrigin(c.pagePoints, 1, false), c.pageNumber);
    EXPECT_EQ(copybookPageNumberOrigin(c.pagePoints, 2, false), c.pageNumber);
}

INSTANTIATE_TEST_SUITE_P(
    Copybook, ChineseLayout,
    testing::Values(
        // 794 × 1123 screen pixels at 0.75 points each.
        SurfaceCase{"preview", {595.5, 842.25}, 0.75, 34, 44, 33, 28, {550, 815}},
        SurfaceCase{"page_96_dpi",
                    copybookPagePoints(PictureResolution::Dpi96),
                    0.75,
                    34,
                    44,
                    33,
                    28,
                    {550, 815}},
        // 841.92 points high: the grid starts one point higher than on screen.
        SurfaceCase{"page_300_dpi",
                    copybookPagePoints(PictureResolution::Dpi300),
                    0.75,
                    34,
                    44,
                    33,
                    27,
                    {550, 814}},
        SurfaceCase{"page_600_dpi",
                    copybookPagePoints(PictureResolution::Dpi600),
                    0.75,
                    34,
                    44,
                    33,
                    27,
                    {550, 814}},
        // 120 pixels per inch: Trunc(46 × 0.6) = 27, a smaller grid, still centred.
        SurfaceCase{"page_300_dpi_on_a_120_ppi_screen",
                    copybookPagePoints(PictureResolution::Dpi300),
                    0.6,
                    27,
                    37,
                    75,
                    80,
                    {550, 814}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChineseLayout, CellsTouchInARowAndRowsAreNinePointsApart) {
    const ChineseCopybookLayout layout = chineseCopybookLayout(0.75, {595.5, 842.25});
    EXPECT_EQ(layout.cellTopLeft(1, 1), QPoint(33, 28));
    EXPECT_EQ(layout.cellTopLeft(1, 12), QPoint(33 + 11 * 44, 28));
    EXPECT_EQ(layout.cellTopLeft(15, 1), QPoint(33, 28 + 14 * 53));
    // The grid is 528 × 786 points.
    EXPECT_EQ(layout.cellTopLeft(15, 12) + QPoint(44, 44) - layout.cellTopLeft(1, 1),
              QPoint(528, 786));
}

TEST(ChineseLayout, TwoSidedPagesNumberEvenPagesAtTheLeft) {
    const QSizeF page = copybookPagePoints(PictureResolution::Dpi300);
    EXPECT_EQ(copybookPageNumberOrigin(page, 2, true), QPoint(35, 814));
    EXPECT_EQ(copybookPageNumberOrigin(page, 3, true), QPoint(550, 814));
    EXPECT_EQ(copybookPageNumberOrigin({595.5, 842.25}, 4, true), QPoint(35, 815));
}

struct PageBitmapCase {
    const char* name;
    PictureResolution resolution;
    QSize pixels;
    QSizeF points;
};

class PageBitmap : public testing::TestWithParam<PageBitmapCase> {};

TEST_P(PageBitmap, IsAnA4SheetAtTheResolution) {
    EXPECT_EQ(copybookPagePixels(GetParam().resolution), GetParam().pixels);
    const QSizeF points = copybookPagePoints(GetParam().resolution);
    EXPECT_NEAR(points.width(), GetParam().points.width(), 1e-9);
    EXPECT_NEAR(points.height(), GetParam().points.height(), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Copybook, PageBitmap,
    testing::Values(
        PageBitmapCase{"dpi_96", PictureResolution::Dpi96, {794, 1123}, {595.5, 842.25}},
        PageBitmapCase{"dpi_300", PictureResolution::Dpi300, {2480, 3508}, {595.2, 841.92}},
        // 4961, not 4960, pixels wide.
        PageBitmapCase{"dpi_600", PictureResolution::Dpi600, {4961, 7016}, {595.32, 841.92}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
