// SPDX-License-Identifier: MIT
#include "copybook/LetterPageGeometry.h"

#include "copybook/CopybookPages.h"

#include <gtest/gtest.h>

namespace {

// 794 × 1123 pixels of 0.75 points.
const QSizeF Preview(595.5, 842.25);
const QSizeF Page300 = copybookPagePoints(PictureResolution::Dpi300);
const QSizeF Page600 = copybookPagePoints(PictureResolution::Dpi600);

struct GeometryCase {
    const char* name;
    LetterPageType type;
    QSizeF pagePoints;
    double screenPointsPerPixel;
    qreal gridInset;
    int glyphSize, left, top, rowPitch, copyStep;
    QPointF firstCopyAnchor;
    qreal gridLineEnd;
    QPoint pageNumberOrigin;
};

void PrintTo(const GeometryCase& c, std::ostream* os) {
    *os << c.name;
}

class Geometry : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(Geometry, MatchesTheWorkedExample) {
    const GeometryCase& c = GetParam();
    const LetterPageGeometry g =
        letterPageGeometry(c.type, c.pagePoints, c.screenPointsPerPixel, c.gridInset);
    EXPECT_EQ(g.glyphSize, c.glyphSize);
    EXPECT_EQ(g.left, c.left);
    EXPECT_EQ(g.top, c.top);
    EXPECT_EQ(g.rowPitch, c.rowPitch);
    EXPECT_EQ(g.copyStep, c.copyStep);
    EXPECT_NEAR(g.firstCopyAnchor.x(), c.firstCopyAnchor.x(), 1e-9);
    EXPECT_NEAR(g.firstCopyAnchor.y(), c.firstCopyAnchor.y(), 1e-9);
    EXPECT_NEAR(g.gridLineEnd, c.gridLineEnd, 1e-6);
    EXPECT_EQ(g.pageNumberOrigin, c.pageNumberOrigin);
}

INSTANTIATE_TEST_SUITE_P(
    At96DotsPerInch, Geometry,
    ::testing::Values(
        // 595.5 points wide: (595.5 − 14 × 37) / 2 = 38.75, L = 39 to the nearest
        // point and T = Trunc(38.75) − 5 = 33. A letter stands in the middle of
        // its 37-point slot, on the third line 20 below T; the lines span the
        // copies, 14 × 37 points from L.
        GeometryCase{"letters_preview",
                     LetterPageType::Letters,
                     Preview,
                     0.75,
                     0,
                     27,
                     39,
                     33,
                     52,
                     37,
                     {57.5, 53},
                     557,
                     {545, 797}},
        // 2480 × 0.24 = 595.2 points; the lines stop 2.5 points short at either end.
        GeometryCase{"letters_300_dpi",
                     LetterPageType::Letters,
                     Page300,
                     0.75,
                     5,
                     27,
                     39,
                     33,
                     52,
                     37,
                     {57.5, 53},
                     554.5,
                     {545, 796}},
        GeometryCase{"letters_600_dpi",
                     LetterPageType::Letters,
                     Page600,
                     0.75,
                     5,
                     27,
                     39,
                     33,
                     52,
                     37,
                     {57.5, 53},
                     554.5,
                     {545, 796}},
        // Digit cells touch: (595.5 − 12 × 44) / 2 = 33.75, L = 34 and T = 33 − 8.
        GeometryCase{"digits_preview",
                     LetterPageType::Digits,
                     Preview,
                     0.75,
                     0,
                     44,
                     34,
                     25,
                     53,
                     44,
                     {56, 47},
                     0,
                     {545, 812}},
        GeometryCase{"digits_300_dpi",
                     LetterPageType::Digits,
                     Page300,
                     0.75,
                     5,
                     44,
                     34,
                     25,
                     53,
                     44,
                     {56, 47},
                     0,
                     {545, 811}},
        // A 120-dpi screen makes the glyphs smaller on every surface:
        // Trunc(37 × 0.6) = 22, so (595.2 − 14 × 32) / 2 = 73.6: L = 74, T = 68.
        GeometryCase{"letters_300_dpi_from_120_dpi_screen",
                     LetterPageType::Letters,
                     Page300,
                     0.6,
                     5,
                     22,
                     74,
                     68,
                     52,
                     32,
                     {90, 88},
                     519.5,
                     {545, 796}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(DigitCells, CentreLinesCrossInTheMiddleOfEachCell) {
    for (const QSizeF& pagePoints : {Preview, Page300}) {
        const LetterPageGeometry g = letterPageGeometry(LetterPageType::Digits, pagePoints, 0.75);
        EXPECT_EQ(digitCellCentre(g, 0, 1), QPoint(56, 47));
        EXPECT_EQ(digitCellCentre(g, 11, 1), QPoint(56 + 11 * 44, 47));
        EXPECT_EQ(digitCellCentre(g, 0, 15), QPoint(56, 47 + 14 * 53));
    }
}

} // namespace
