// SPDX-License-Identifier: MIT
#include "copybook/CopybookPageModel.h"

#include <gtest/gtest.h>

namespace {

const QString Letters = QStringLiteral("AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz");

struct PageCase {
    const char* name;
    QString text;
    int rowsPerCharacter;
    int page;
    QString characters;      // the characters on the page, in order
    QList<PageBlock> blocks; // their rows
};

void PrintTo(const PageCase& c, std::ostream* os) {
    *os << c.name;
}

QString charactersOf(const QString& text, const QList<PageBlock>& blocks) {
    QString characters;
    for (const PageBlock& block : blocks)
        characters += text.at(block.character);
    return characters;
}

class PageBlocks : public ::testing::TestWithParam<PageCase> {};

TEST_P(PageBlocks, HoldTheCharactersAndRowsOfThePage) {
    const PageCase& c = GetParam();
    const QList<PageBlock> blocks = copybookPageBlocks(c.text.size(), c.rowsPerCharacter, c.page);
    EXPECT_EQ(charactersOf(c.text, blocks), c.characters);
    EXPECT_EQ(blocks, c.blocks);
}

// {character, first block row, rows on the page, page row}
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, PageBlocks,
    ::testing::Values(
        PageCase{"letters_3_rows_page_1",
                 Letters,
                 3,
                 1,
                 QStringLiteral("AaBbC"),
                 {{0, 1, 3, 1}, {1, 1, 3, 4}, {2, 1, 3, 7}, {3, 1, 3, 10}, {4, 1, 3, 13}}},
        PageCase{"letters_3_rows_page_2",
                 Letters,
                 3,
                 2,
                 QStringLiteral("cDdEe"),
                 {{5, 1, 3, 1}, {6, 1, 3, 4}, {7, 1, 3, 7}, {8, 1, 3, 10}, {9, 1, 3, 13}}},
        // The last page: rows 7 to 15 hold nothing.
        PageCase{"letters_3_rows_page_11",
                 Letters,
                 3,
                 11,
                 QStringLiteral("Zz"),
                 {{50, 1, 3, 1}, {51, 1, 3, 4}}},
        // "b" has three rows on page 1 and its fourth on page 2.
        PageCase{"letters_4_rows_page_1",
                 Letters,
                 4,
                 1,
                 QStringLiteral("AaBb"),
                 {{0, 1, 4, 1}, {1, 1, 4, 5}, {2, 1, 4, 9}, {3, 1, 3, 13}}},
        PageCase{"letters_4_rows_page_2",
                 Letters,
                 4,
                 2,
                 QStringLiteral("bCcDd"),
                 {{3, 4, 1, 1}, {4, 1, 4, 2}, {5, 1, 4, 6}, {6, 1, 4, 10}, {7, 1, 2, 14}}},
        PageCase{"digits_3_rows_page_2",
                 QStringLiteral("0123456789"),
                 3,
                 2,
                 QStringLiteral("56789"),
                 {{5, 1, 3, 1}, {6, 1, 3, 4}, {7, 1, 3, 7}, {8, 1, 3, 10}, {9, 1, 3, 13}}},
        PageCase{"four_digits_use_rows_1_to_12",
                 QStringLiteral("1234"),
                 3,
                 1,
                 QStringLiteral("1234"),
                 {{0, 1, 3, 1}, {1, 1, 3, 4}, {2, 1, 3, 7}, {3, 1, 3, 10}}},
        // The eighth character's second row opens page 2 without its model.
        PageCase{"two_rows_page_2",
                 Letters,
                 2,
                 2,
                 QStringLiteral("dEeFfGgH"),
                 {{7, 2, 1, 1},
                  {8, 1, 2, 2},
                  {9, 1, 2, 4},
                  {10, 1, 2, 6},
                  {11, 1, 2, 8},
                  {12, 1, 2, 10},
                  {13, 1, 2, 12},
                  {14, 1, 2, 14}}},
        PageCase{"fifteen_rows_one_character_a_page",
                 Letters,
                 15,
                 7,
                 QStringLiteral("D"),
                 {{6, 1, 15, 1}}},
        PageCase{"one_row_fifteen_characters",
                 Letters,
                 1,
                 4,
                 Letters.mid(45, 7),
                 {{45, 1, 1, 1},
                  {46, 1, 1, 2},
                  {47, 1, 1, 3},
                  {48, 1, 1, 4},
                  {49, 1, 1, 5},
                  {50, 1, 1, 6},
                  {51, 1, 1, 7}}},
        PageCase{"page_past_the_end_is_empty", Letters, 3, 12, QString(), {}},
        PageCase{"page_0_is_empty", Letters, 3, 0, QString(), {}},
        PageCase{"far_page_does_not_overflow", Letters, 3, 2147483647, QString(), {}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

struct CountCase {
    const char* name;
    qsizetype length;
    int rowsPerCharacter;
    int pages;
};

class PageCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(PageCount, RoundsTheRowsUpToWholePages) {
    const CountCase& c = GetParam();
    EXPECT_EQ(copybookPageCount(c.length, c.rowsPerCharacter), c.pages);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, PageCount,
    ::testing::Values(CountCase{"letters_3_rows", 52, 3, 11},
                      CountCase{"letters_4_rows", 52, 4, 14}, CountCase{"digits_3_rows", 10, 3, 2},
                      CountCase{"chinese_33_3_rows", 33, 3, 7},
                      CountCase{"exactly_one_page", 5, 3, 1}, CountCase{"one_row_more", 16, 1, 2},
                      CountCase{"fifteen_rows", 33, 15, 33}, CountCase{"empty_text", 0, 3, 0}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

struct InkCase {
    const char* name;
    int blockRow;
    int copy;
    int tracingRows;
    bool showModel;
    CopyInk ink;
};

class CopyInks : public ::testing::TestWithParam<InkCase> {};

TEST_P(CopyInks, FollowTheRowAndTheModelSetting) {
    const InkCase& c = GetParam();
    EXPECT_EQ(copyInk(c.blockRow, c.copy, c.tracingRows, c.showModel), c.ink);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CopyInks,
    ::testing::Values(InkCase{"model_in_tracing_row", 1, 0, 1, true, CopyInk::Model},
                      InkCase{"no_model_traces", 1, 0, 1, false, CopyInk::Tracing},
                      InkCase{"tracing_copy", 1, 5, 1, true, CopyInk::Tracing},
                      InkCase{"model_in_free_row", 1, 0, 0, true, CopyInk::Model},
                      InkCase{"no_model_free_row_empty", 1, 0, 0, false, CopyInk::Empty},
                      InkCase{"free_row_copy", 1, 3, 0, true, CopyInk::Empty},
                      InkCase{"second_row_free", 2, 0, 1, true, CopyInk::Empty},
                      InkCase{"second_row_traced", 2, 0, 2, true, CopyInk::Tracing},
                      // "描红" at least "每个字": every row is traced.
                      InkCase{"tracing_beyond_rows", 15, 13, 15, true, CopyInk::Tracing},
                      // The last row of a continued block has no model.
                      InkCase{"continued_free_row", 4, 0, 2, true, CopyInk::Empty}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

} // namespace
