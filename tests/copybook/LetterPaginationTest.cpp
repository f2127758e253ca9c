// SPDX-License-Identifier: MIT
// The worked examples of the letter and digit copybook on the shared page model.
#include "copybook/CopybookPageModel.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

const QString Letters = QStringLiteral("AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz");

struct PageCase {
    const char* name;
    QString text;
    int rowsPerCharacter;
    int pages; // of the whole text
    int page;
    // Each page row a block reaches: its character and its row in the block.
    QString rows;
};

void PrintTo(const PageCase& c, std::ostream* os) {
    *os << c.name;
}

QString describeRows(const QString& text, const QList<CopybookRow>& rows) {
    QStringList described;
    for (const CopybookRow& row : rows)
        described << text.at(row.character) + QString::number(row.blockRow);
    return described.join(QLatin1Char(' '));
}

class LetterPagination : public ::testing::TestWithParam<PageCase> {};

TEST_P(LetterPagination, PutsTheRightRowsOnThePage) {
    const PageCase& c = GetParam();
    EXPECT_EQ(CopybookPageCount(c.text.size(), c.rowsPerCharacter), c.pages);
    EXPECT_EQ(describeRows(c.text, copybookPageRows(c.page, c.text.size(), c.rowsPerCharacter)),
              c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, LetterPagination,
    ::testing::Values(PageCase{"letters_3_rows_page_1", Letters, 3, 11, 1,
                               "A1 A2 A3 a1 a2 a3 B1 B2 B3 b1 b2 b3 C1 C2 C3"},
                      PageCase{"letters_3_rows_page_2", Letters, 3, 11, 2,
                               "c1 c2 c3 D1 D2 D3 d1 d2 d3 E1 E2 E3 e1 e2 e3"},
                      // Rows 7 to 15 of the last page hold nothing but the grid.
                      PageCase{"letters_3_rows_page_11", Letters, 3, 11, 11, "Z1 Z2 Z3 z1 z2 z3"},
                      // "b" shows three rows at the foot of page 1 and its fourth on page 2.
                      PageCase{"letters_4_rows_page_1", Letters, 4, 14, 1,
                               "A1 A2 A3 A4 a1 a2 a3 a4 B1 B2 B3 B4 b1 b2 b3"},
                      PageCase{"letters_4_rows_page_2", Letters, 4, 14, 2,
                               "b4 C1 C2 C3 C4 c1 c2 c3 c4 D1 D2 D3 D4 d1 d2"},
                      PageCase{"digits_3_rows_page_1", "0123456789", 3, 2, 1,
                               "01 02 03 11 12 13 21 22 23 31 32 33 41 42 43"},
                      PageCase{"digits_3_rows_page_2", "0123456789", 3, 2, 2,
                               "51 52 53 61 62 63 71 72 73 81 82 83 91 92 93"},
                      // Four digits fill rows 1 to 12; rows 13 to 15 stay empty.
                      PageCase{"four_digits", "1234", 3, 1, 1,
                               "11 12 13 21 22 23 31 32 33 41 42 43"},
                      PageCase{"page_past_the_end", Letters, 3, 11, 12, ""}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(LetterPagination, ContinuedRowHasNoModelButTheNextCharacterHas) {
    const QList<CopybookRow> rows = copybookPageRows(2, Letters.size(), 4);
    const CopybookInkRule rule{2, true};
    ASSERT_EQ(rows.size(), 15);
    EXPECT_TRUE(rows[0].continued);
    EXPECT_EQ(copybookInk(rows[0], 0, rule), CopybookInk::Empty); // the free last row of "b"
    EXPECT_EQ(copybookInk(rows[1], 0, rule), CopybookInk::Model); // "C"
    EXPECT_EQ(copybookInk(rows[2], 0, rule), CopybookInk::Tracing);
    EXPECT_EQ(copybookInk(rows[3], 0, rule), CopybookInk::Empty);
    EXPECT_EQ(copybookInk(rows[13], 0, rule), CopybookInk::Model);   // "d" in row 14
    EXPECT_EQ(copybookInk(rows[14], 5, rule), CopybookInk::Tracing); // and row 15
}

} // namespace
