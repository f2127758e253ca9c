// SPDX-License-Identifier: MIT
#include "strokes/MovingDisplayLayout.h"

#include <gtest/gtest.h>

namespace {

void expectCell(const CellPlacement& cell, int emSize, int left, int top, int side) {
    EXPECT_EQ(cell.emSize, emSize);
    EXPECT_EQ(cell.left, left);
    EXPECT_EQ(cell.top, top);
    EXPECT_EQ(cell.side, side);
}

} // namespace

TEST(AnimationCell, FillsTheShorterSideLessFortyPixels) {
    expectCell(animationCell(982, 390), 350, 316, 10, 360);
    // A tall view: the width decides.
    expectCell(animationCell(300, 900), 260, 20, 10, 270);
}

struct SteppingCase {
    int width, height, dpi, reserve;
    int emSize, left;
};

void PrintTo(const SteppingCase& c, std::ostream* out) {
    *out << c.width << "x" << c.height << " at " << c.dpi << " dpi";
}

class SteppingCellCase : public ::testing::TestWithParam<SteppingCase> {};

TEST_P(SteppingCellCase, LaysTheCellOutInPoints) {
    const SteppingCase c = GetParam();
    const double pointsPerPixel = 72.0 / c.dpi;
    expectCell(steppingCell(c.width, c.height, pointsPerPixel, c.reserve), c.emSize, c.left, 10,
               c.emSize + 10);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, SteppingCellCase,
    ::testing::Values(SteppingCase{982, 390, 96, MainWindowSizeReserve, 255, 240},
                      SteppingCase{1920, 1040, 96, FullScreenSizeReserve, 750, 345},
                      // 0.6 lies just below 3/5 in binary; formed in extended
                      // precision 0.6 × 340 stays below 204 (double would round
                      // it up to 204 and give left 192).
                      SteppingCase{982, 390, 120, MainWindowSizeReserve, 203, 193}));
