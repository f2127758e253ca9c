// SPDX-License-Identifier: MIT
#include "strokes/FullScreenSheet.h"

#include "strokes/StrokeNumbers.h"

#include <gtest/gtest.h>

namespace {

const PointScale at96{72.0 / 96, 96.0 / 72};
const PointScale at120{72.0 / 120, 120.0 / 72};
const QSize fullHd(1920, 1080);
const QSize imageAboveBar(1920, 1040);

struct FitCase {
    const char* name;
    int strokes;
    QSize image;
    int gapIndex;
    PointScale scale;
    int sizeGuess, perRow, rows, gap, widthFit, emSize, left, top;
};

class FullScreenSheetLayout : public ::testing::TestWithParam<FitCase> {};

} // namespace

TEST_P(FullScreenSheetLayout, GuessesFitsAndCentresTheCells) {
    const FitCase c = GetParam();
    const FullScreenSheetFit fit =
        layoutFullScreenSheet(c.strokes, fullHd, c.image, c.gapIndex, c.gapIndex, c.scale);
    const SheetGeometry& g = fit.layout.geometry;
    EXPECT_EQ(fit.sizeGuess, c.sizeGuess);
    EXPECT_EQ(g.perRow, c.perRow);
    EXPECT_EQ(fit.rows, c.rows);
    EXPECT_EQ(g.horizontalGap, c.gap);
    EXPECT_EQ(g.verticalGap, c.gap);
    EXPECT_EQ(fit.widthFit, c.widthFit);
    EXPECT_EQ(g.emSize, c.emSize);
    EXPECT_EQ(g.cellSide, c.emSize + 10);
    EXPECT_EQ(fit.layout.left, c.left);
    EXPECT_EQ(fit.layout.top, c.top);
    EXPECT_EQ(fit.layout.imageSize, c.image);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FullScreenSheetLayout,
    ::testing::Values(
        // g = Trunc(√(2073600 / 5) − 13.3) = 630; four cells fit 1920 pixels up
        // to Trunc((4 × 349 + 21 + 20) × 4/3) = 1916; two rows of them fit 1040
        FitCase{"FiveStrokes", 5, imageAboveBar, 10, at96, 630, 4, 2, 7, 339, 339, 11, 7},
        // one stroke: one cell whatever Ceil(1920 / 1426) says; the height cuts
        // 1410 down to 750, and the cell is centred: (1440 − 760) / 2
        FitCase{"OneStroke", 1, imageAboveBar, 10, at96, 1426, 1, 1, 7, 1410, 750, 340, 7},
        // no gaps: Trunc((4 × 355 + 20) × 4/3) is exactly 1920, and 346 is too wide
        FitCase{"FiveStrokesNoGap", 5, imageAboveBar, 0, at96, 630, 4, 2, 0, 345, 345, 10, 7},
        // 120 dpi: gap and top are Trunc(10 × 0.6) = 5, since 0.6 is a little
        // less as a double
        FitCase{"FiveStrokesAt120Dpi", 5, imageAboveBar, 10, at120, 627, 4, 2, 5, 269, 269, 10, 5},
        // nothing fits a tiny image: 24, and the cells hang over its edges
        FitCase{"NothingFits", 5, QSize(30, 30), 10, at96, 630, 4, 2, 7, 24, 24, -67, 7}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(FullScreenSheetLayout, CellsFollowEachOtherWithTheGaps) {
    const FullScreenSheetFit fit = layoutFullScreenSheet(5, fullHd, imageAboveBar, 10, 10, at96);
    EXPECT_EQ(cellTopLeft(fit.layout, 0), QPoint(11, 7));
    EXPECT_EQ(cellTopLeft(fit.layout, 3), QPoint(11 + 3 * 356, 7));
    EXPECT_EQ(cellTopLeft(fit.layout, 4), QPoint(11, 7 + 356));
}

TEST(StrokeNumbers, AreWrittenWithTwoDigitsAtMost) {
    EXPECT_EQ(strokeNumberText(1), QStringLiteral("1"));
    EXPECT_EQ(strokeNumberText(24), QStringLiteral("24"));
    EXPECT_EQ(strokeNumberText(123), QStringLiteral("12"));
}
