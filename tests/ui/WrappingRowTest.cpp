// SPDX-License-Identifier: MIT
// How a bar's controls go into rows as the bar gets narrower.
#include "ui/WrappingRow.h"

#include <gtest/gtest.h>

namespace {

struct RowCase {
    const char* name;
    int width;
    int spacing; // used between the controls
    QList<int> rows;
};

// Three controls of 100 pixels: one row takes 332 pixels at the designed
// spacing (8 at the ends and between), 316 at the narrow one (4).
const RowCase RowCases[] = {
    {"OneRowAsDesigned", 332, 8, {0, 0, 0}},
    {"OneRowNarrowedWhereTheDesignedOneIsTooWide", 331, 4, {0, 0, 0}},
    {"TwoRowsAsDesignedWhereNarrowingAloneIsNotEnough", 315, 8, {0, 0, 1}},
    {"TwoRowsNarrowedWhereThatSavesARow", 212, 4, {0, 0, 1}},
    {"EveryControlInARowOfItsOwn", 150, 8, {0, 1, 2}},
    {"AControlWiderThanTheBarStillGetsItsRow", 60, 8, {0, 1, 2}},
};

class WrappingRow : public ::testing::TestWithParam<RowCase> {};

TEST_P(WrappingRow, PutsTheControlsInAsFewRowsAsFit) {
    const RowCase& row = GetParam();
    const RowArrangement arranged =
        arrangeInRows({100, 100, 100}, row.width, RowSpacing{8, 8}, RowSpacing{4, 4});
    EXPECT_EQ(arranged.spacing.spacing, row.spacing);
    EXPECT_EQ(arranged.rowOfItem, row.rows);
    EXPECT_EQ(arranged.rows, row.rows.back() + 1);
}

INSTANTIATE_TEST_SUITE_P(Bar, WrappingRow, ::testing::ValuesIn(RowCases),
                         [](const ::testing::TestParamInfo<RowCase>& tested) {
                             return std::string(tested.param.name);
                         });

} // namespace
