// SPDX-License-Identifier: MIT
#include "copybook/CopybookPageModel.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

struct PageCountCase {
    const char* name;
    qsizetype length;
    int rows;
    int pages;
};

class PageCount : public testing::TestWithParam<PageCountCase> {};

TEST_P(PageCount, IsTheRowsOfAllBlocksOverFifteenRoundedUp) {
    EXPECT_EQ(CopybookPageCount(GetParam().length, GetParam().rows), GetParam().pages);
}

INSTANTIATE_TEST_SUITE_P(
    Copybook, PageCount,
    testing::Values(PageCountCase{"default_text_at_three_rows", 33, 3, 7},
                    PageCountCase{"fifteen_rows_one_page_per_character", 33, 15, 33},
                    PageCountCase{"two_rows", 33, 2, 5},        // 66 rows
                    PageCountCase{"exactly_one_page", 5, 3, 1}, // 15 rows, not 2 pages
                    PageCountCase{"one_character_one_row", 1, 1, 1},
                    PageCountCase{"empty_text", 0, 3, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct CharactersCase {
    const char* name;
    int page;
    qsizetype length;
    int rows;
    CopybookPageCharacters expected;
};

class PageCharacters : public testing::TestWithParam<CharactersCase> {};

TEST_P(PageCharacters, FollowTheStreamOfRows) {
    const CharactersCase& c = GetParam();
    const CopybookPageCharacters got = copybookPageCharacters(c.page, c.length, c.rows);
    EXPECT_EQ(got.first, c.expected.first);
    EXPECT_EQ(got.end, c.expected.end);
    EXPECT_EQ(got.shownBefore, c.expected.shownBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Copybook, PageCharacters,
    testing::Values(CharactersCase{"page_1_at_three_rows", 1, 33, 3, {0, 5, 0}},
                    CharactersCase{"page_7_holds_characters_31_to_33", 7, 33, 3, {30, 33, 0}},
                    CharactersCase{"page_1_at_two_rows_ends_in_character_8", 1, 33, 2, {0, 8, 0}},
                    // Character 8 (index 7) goes on from page 1 with one row already shown.
                    CharactersCase{
                        "page_2_at_two_rows_continues_character_8", 2, 33, 2, {7, 15, 1}},
                    CharactersCase{"page_2_at_fifteen_rows", 2, 33, 15, {1, 2, 0}},
                    CharactersCase{"page_past_the_end", 9, 33, 3, {40, 33, 0}},
                    CharactersCase{"page_0_shows_page_1", 0, 33, 3, {0, 5, 0}},
                    CharactersCase{"negative_page_shows_page_1", -4, 33, 3, {0, 5, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CopybookPageRows, LastPageOfTheDefaultTextFillsRowsOneToNine) {
    const QList<CopybookRow> rows = copybookPageRows(7, 33, 3);
    ASSERT_EQ(rows.size(), 9); // rows 10 to 15 stay blank
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i], (CopybookRow{30 + i / 3, i % 3 + 1, i + 1, false}));
    }
}

TEST(CopybookPageRows, BlockCutAtTheFootOfAPageGoesOnWithoutItsModel) {
    const QList<CopybookRow> first = copybookPageRows(1, 33, 2);
    ASSERT_EQ(first.size(), 15);
    EXPECT_EQ(first.last(), (CopybookRow{7, 1, 15, false}));
    const QList<CopybookRow> second = copybookPageRows(2, 33, 2);
    ASSERT_EQ(second.size(), 15);
    EXPECT_EQ(second.first(), (CopybookRow{7, 2, 1, true}));
    EXPECT_EQ(second[1], (CopybookRow{8, 1, 2, false}));
    EXPECT_EQ(second.last(), (CopybookRow{14, 2, 15, false}));
}

TEST(CopybookPageRows, FifteenRowsGiveOneWholeBlockPerPage) {
    const QList<CopybookRow> rows = copybookPageRows(3, 33, 15);
    ASSERT_EQ(rows.size(), 15);
    EXPECT_EQ(rows.first(), (CopybookRow{2, 1, 1, false}));
    EXPECT_EQ(rows.last(), (CopybookRow{2, 15, 15, false}));
}

TEST(CopybookPageRows, PagePastTheEndHasNoRows) {
    EXPECT_TRUE(copybookPageRows(8, 33, 3).isEmpty());
    // A page number as large as the page field takes neither overflows nor wraps.
    EXPECT_TRUE(copybookPageRows(INT_MAX, 33, 3).isEmpty());
    EXPECT_GE(copybookPageCharacters(INT_MAX, 33, 3).first, 33);
}

struct InkCase {
    const char* name;
    CopybookRow row;
    int copy;
    CopybookInkRule rule;
    CopybookInk expected;
};

class Ink : public testing::TestWithParam<InkCase> {};

TEST_P(Ink, FollowsTheRowKindAndTheModelCopy) {
    EXPECT_EQ(copybookInk(GetParam().row, GetParam().copy, GetParam().rule), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Copybook, Ink,
    testing::Values(
        InkCase{"model_cell", {0, 1, 1, false}, 0, {1, true}, CopybookInk::Model},
        InkCase{"rest_of_first_row_traces", {0, 1, 1, false}, 1, {1, true}, CopybookInk::Tracing},
        InkCase{"practice_row_is_empty", {0, 2, 2, false}, 0, {1, true}, CopybookInk::Empty},
        InkCase{
            "no_model_first_cell_traces", {0, 1, 1, false}, 0, {1, false}, CopybookInk::Tracing},
        // 4 rows and 6 tracing rows: every row of the block traces.
        InkCase{"tracing_beyond_the_block", {0, 4, 4, false}, 11, {6, true}, CopybookInk::Tracing},
        InkCase{
            "no_tracing_no_model_is_empty", {0, 1, 1, false}, 0, {0, false}, CopybookInk::Empty},
        InkCase{"no_tracing_keeps_the_model", {0, 1, 1, false}, 0, {0, true}, CopybookInk::Model},
        InkCase{"no_tracing_other_cells_empty", {0, 1, 1, false}, 5, {0, true}, CopybookInk::Empty},
        // The continued part of a block: row 2 on the new page, no model copy.
        InkCase{
            "continued_row_first_cell_traces", {7, 2, 1, true}, 0, {2, true}, CopybookInk::Tracing},
        InkCase{"continued_practice_row_empty", {7, 2, 1, true}, 0, {1, true}, CopybookInk::Empty}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
