// SPDX-License-Identifier: MIT
// Where the rows of a Chinese copybook go with the pinyin grid and the
// stroke-order line, and that without them they go where they always did.
#include "copybook/ChineseCopybookFlow.h"

#include "copybook/ChineseCopybookLayout.h"

#include <gtest/gtest.h>

namespace {

const QSizeF PreviewPoints(595.5, 842.25);

struct LayoutCase {
    const char* name;
    double pointsPerPixel;
    bool pinyinGrid;
    int cell, rowsPerPage, pinyinLine, cellOffset, rowPitch, top;
};

class PinyinGridLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(PinyinGridLayout, RowsPerPageBandAndPitch) {
    const LayoutCase& c = GetParam();
    const ChineseCopybookLayout layout =
        chineseCopybookLayout(c.pointsPerPixel, PreviewPoints, c.pinyinGrid);
    EXPECT_EQ(layout.cell, c.cell);
    EXPECT_EQ(layout.rowsPerPage, c.rowsPerPage);
    EXPECT_EQ(layout.pinyinLine, c.pinyinLine);
    EXPECT_EQ(layout.cellOffset(), c.cellOffset);
    EXPECT_EQ(layout.rowPitch(), c.rowPitch);
    EXPECT_EQ(layout.top, c.top);
    EXPECT_EQ(layout.cellTopLeft(2, 3),
              QPoint(layout.left + 2 * c.cell, c.top + c.rowPitch + c.cellOffset));
    // The rows stay within the height of the fifteen plain rows: the margins stay.
    const ChineseCopybookLayout plain = chineseCopybookLayout(c.pointsPerPixel, PreviewPoints);
    EXPECT_LE(layout.rowsPerPage * layout.rowPitch(), plain.rowsPerPage * plain.rowPitch());
    EXPECT_GE(layout.top, plain.top);
    EXPECT_EQ(layout.left, plain.left);
    EXPECT_EQ(layout.emSize, plain.emSize);
}

INSTANTIATE_TEST_SUITE_P(
    Copybook, PinyinGridLayout,
    testing::Values(LayoutCase{"plain", 0.75, false, 44, 15, 0, 0, 53, 28},
                    // Lines 8 points apart, 2 points over the cells: 79 a row.
                    LayoutCase{"pinyin", 0.75, true, 44, 10, 8, 26, 79, 30},
                    LayoutCase{"pinyin_120_dpi_screen", 0.6, true, 37, 10, 6, 20, 66, 95},
                    LayoutCase{"pinyin_90_dpi_screen", 0.8, true, 46, 10, 8, 26, 81, 20}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

struct StrokeLineCase {
    const char* name;
    int strokes;
    int height; // lines of 22-point cells and the 4 points under them
};

class StrokeLineHeights : public testing::TestWithParam<StrokeLineCase> {};

TEST_P(StrokeLineHeights, OneLineOfTwentyFourCellsThenASecond) {
    const ChineseCopybookLayout layout = chineseCopybookLayout(0.75, PreviewPoints);
    EXPECT_EQ(layout.strokeCellSide(), 22);
    EXPECT_EQ(layout.strokeCellsPerLine(), 24);
    EXPECT_EQ(layout.strokeEmSize(), 17);
    EXPECT_EQ(layout.strokeLineHeight(GetParam().strokes), GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(Copybook, StrokeLineHeights,
                         testing::Values(StrokeLineCase{"no_stroke_data", 0, 0},
                                         StrokeLineCase{"one_stroke", 1, 26},
                                         StrokeLineCase{"full_line", 24, 26},
                                         StrokeLineCase{"wraps", 25, 48},
                                         StrokeLineCase{"two_full_lines", 48, 48},
                                         StrokeLineCase{"three_lines", 49, 70}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Without stroke-order lines the flow is the shared page model: fifteen rows
// of 53 points, or ten of 79 with the pinyin band.
struct UniformCase {
    const char* name;
    qsizetype length;
    int rowsPerCharacter;
    int rowsPerPage;
    int pages;
};

class UniformFlow : public testing::TestWithParam<UniformCase> {};

TEST_P(UniformFlow, FollowsTheSharedPageModel) {
    const UniformCase& c = GetParam();
    const ChineseCopybookFlow flow(c.length, c.rowsPerCharacter, c.rowsPerPage, 53);
    EXPECT_EQ(flow.pageCount(), c.pages);
    if (c.rowsPerPage == CopybookRowsPerPage) {
        EXPECT_EQ(flow.pageCount(), CopybookPageCount(c.length, c.rowsPerCharacter));
    }
    for (int page = 1; page <= c.pages + 1; ++page) {
        SCOPED_TRACE(page);
        const CopybookPagePlan plan = flow.page(page);
        EXPECT_TRUE(plan.strokeLines.isEmpty());
        if (c.rowsPerPage != CopybookRowsPerPage) {
            EXPECT_LE(plan.rows.size(), c.rowsPerPage);
            continue;
        }
        const QList<CopybookRow> expected = copybookPageRows(page, c.length, c.rowsPerCharacter);
        ASSERT_EQ(plan.rows.size(), expected.size());
        for (qsizetype k = 0; k < expected.size(); ++k) {
            EXPECT_EQ(plan.rows[k].row, expected[k]);
            EXPECT_EQ(plan.rows[k].y, (expected[k].pageRow - 1) * 53);
        }
        if (page <= c.pages) {
            EXPECT_EQ(flow.characters(page),
                      copybookPageCharacters(page, c.length, c.rowsPerCharacter));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Copybook, UniformFlow,
                         testing::Values(UniformCase{"song_three_rows", 33, 3, 15, 7},
                                         UniformCase{"song_two_rows", 33, 2, 15, 5},
                                         UniformCase{"fifteen_rows", 4, 15, 15, 4},
                                         UniformCase{"four_rows_cut_blocks", 33, 4, 15, 9},
                                         UniformCase{"empty", 0, 3, 15, 0},
                                         // The pinyin grid: Ceil(n · r / 10).
                                         UniformCase{"pinyin_song", 33, 3, 10, 10},
                                         UniformCase{"pinyin_ten_rows", 10, 1, 10, 1},
                                         UniformCase{"pinyin_eleven_rows", 11, 1, 10, 2},
                                         UniformCase{"pinyin_cut_block", 7, 3, 10, 3}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(UniformFlow, PinyinPagesCutABlockAndDropItsModelCopy) {
    const ChineseCopybookFlow flow(33, 3, 10, 79);
    const CopybookPagePlan second = flow.page(2);
    ASSERT_EQ(second.rows.size(), 10);
    // Rows 10 … 19 of the stream: character 3's last two rows open page 2.
    EXPECT_EQ(second.rows[0].row, (CopybookRow{3, 2, 1, true}));
    EXPECT_EQ(second.rows[2].row, (CopybookRow{4, 1, 3, false}));
    EXPECT_EQ(second.rows[9].y, 9 * 79);
}

// With a stroke-order line of 26 points before every block of three rows
// of 53: a block takes 185 points, a page 795.
TEST(StrokeLineFlow, BlocksTakeTheLinesHeight) {
    const ChineseCopybookFlow flow(33, 3, 15, 53, [](qsizetype) { return 26; });
    const CopybookPagePlan first = flow.page(1);
    ASSERT_EQ(first.strokeLines.size(), 4);
    ASSERT_EQ(first.rows.size(), 12);
    for (int block = 0; block < 4; ++block) {
        SCOPED_TRACE(block);
        EXPECT_EQ(first.strokeLines[block], (PlacedStrokeLine{block, block * 185}));
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(first.rows[block * 3 + j],
                      (PlacedCopybookRow{{block, j + 1, block * 3 + j + 1, false},
                                         block * 185 + 26 + j * 53}));
    }
    // A fifth line at 740 would leave no room for its first row.
    EXPECT_EQ(flow.page(2).strokeLines.first(), (PlacedStrokeLine{4, 0}));
    EXPECT_EQ(flow.pageCount(), 9); // four blocks a page
    EXPECT_EQ(flow.characters(9), (CopybookPageCharacters{32, 33, 0}));
}

TEST(StrokeLineFlow, BlockCutAtTheFootGoesOnWithoutItsLine) {
    // Five rows a block: 26 + 5 × 53 = 291 points.
    const ChineseCopybookFlow flow(6, 5, 15, 53, [](qsizetype) { return 26; });
    const CopybookPagePlan first = flow.page(1);
    // The third block's line at 582 and rows at 608, 661 and 714; row 4 would end at 820.
    EXPECT_EQ(first.strokeLines.last(), (PlacedStrokeLine{2, 582}));
    EXPECT_EQ(first.rows.last(), (PlacedCopybookRow{{2, 3, 13, false}, 714}));
    const CopybookPagePlan second = flow.page(2);
    ASSERT_GE(second.rows.size(), 3);
    EXPECT_EQ(second.rows[0], (PlacedCopybookRow{{2, 4, 1, true}, 0}));
    EXPECT_EQ(second.rows[1], (PlacedCopybookRow{{2, 5, 2, true}, 53}));
    EXPECT_EQ(second.strokeLines.first(), (PlacedStrokeLine{3, 106}));
    EXPECT_EQ(second.rows[2], (PlacedCopybookRow{{3, 1, 3, false}, 132}));
    EXPECT_EQ(flow.characters(2), (CopybookPageCharacters{2, 6, 3}));
}

TEST(StrokeLineFlow, LinesOfTheirOwnHeightAndNoneWithoutStrokes) {
    // Character 1 wraps to two lines; character 2 has no stroke data.
    const QList<int> heights{26, 48, 0, 26};
    const ChineseCopybookFlow flow(4, 1, 15, 53, [&heights](qsizetype k) { return heights[k]; });
    const CopybookPagePlan page = flow.page(1);
    EXPECT_EQ(page.strokeLines, (QList<PlacedStrokeLine>{{0, 0}, {1, 79}, {3, 233}}));
    ASSERT_EQ(page.rows.size(), 4);
    EXPECT_EQ(page.rows[1].y, 127);
    EXPECT_EQ(page.rows[2].y, 180); // straight after the row before
    EXPECT_EQ(page.rows[3].y, 259);
    EXPECT_EQ(flow.pageCount(), 1);
    EXPECT_TRUE(flow.page(2).rows.isEmpty());
}

} // namespace

namespace {

TEST(WholeBlockFlow, ABlockThatWouldBreakStartsTheNextPage) {
    // Four rows a block, fifteen a page: the fourth block would have rows 13
    // to 16, so it starts page 2 whole, with its model row.
    const ChineseCopybookFlow whole(5, 4, 15, 53, {}, true);
    EXPECT_EQ(whole.pageCount(), 2);
    const CopybookPagePlan first = whole.page(1);
    ASSERT_EQ(first.rows.size(), 12);
    EXPECT_EQ(first.rows.last().row.character, 2);
    const CopybookPagePlan second = whole.page(2);
    ASSERT_EQ(second.rows.size(), 8);
    EXPECT_EQ(second.rows.first().row, (CopybookRow{3, 1, 1, false}));
    EXPECT_EQ(second.rows.first().y, 0);
    // Without it the block is cut, as the layout rule has it.
    const ChineseCopybookFlow cut(5, 4, 15, 53);
    EXPECT_EQ(cut.page(1).rows.size(), 15);
    EXPECT_TRUE(cut.page(2).rows.first().row.continued);
    // A block taller than a page breaks all the same, filling the page.
    const ChineseCopybookFlow tall(2, 20, 15, 53, {}, true);
    EXPECT_EQ(tall.page(1).rows.size(), 15);
    EXPECT_EQ(tall.pageCount(), 3);
}

TEST(WholeBlockFlow, ABlockWithItsStrokeLineMovesWithIt) {
    // A line of 60 points before each block of three rows: 60 + 3 × 53 = 219
    // points; three blocks fill 657 of the page's 15 × 53 = 795, the fourth moves.
    const ChineseCopybookFlow whole(
        4, 3, 15, 53, [](qsizetype) { return 60; }, true);
    EXPECT_EQ(whole.pageCount(), 2);
    EXPECT_EQ(whole.page(1).strokeLines.size(), 3);
    const CopybookPagePlan second = whole.page(2);
    ASSERT_EQ(second.strokeLines.size(), 1);
    EXPECT_EQ(second.strokeLines.first().character, 3);
    EXPECT_EQ(second.rows.size(), 3);
}

} // namespace
