// SPDX-License-Identifier: MIT
// Which pages go to the printer, in which order and how often.
#include "copybook/PrintSheetOrder.h"

#include <gtest/gtest.h>

namespace {

struct SheetOrderCase {
    const char* name;
    PrintRequest request;
    int pageCount;
    QList<int> sheets;
};

class PrintSheetOrderTest : public testing::TestWithParam<SheetOrderCase> {};

TEST_P(PrintSheetOrderTest, SendsTheseSheets) {
    EXPECT_EQ(printSheetOrder(GetParam().request, GetParam().pageCount), GetParam().sheets);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, PrintSheetOrderTest,
    testing::Values(
        SheetOrderCase{"AllPages", {}, 4, {1, 2, 3, 4}},
        SheetOrderCase{"OnePageOfFour", {.fromPage = 2, .toPage = 2}, 4, {2}},
        SheetOrderCase{"ThreePagesOf120", {.fromPage = 3, .toPage = 5}, 120, {3, 4, 5}},
        // A range typed past the end keeps to the pages there are.
        SheetOrderCase{"RangeClippedToTheLastPage", {.fromPage = 3, .toPage = 9}, 4, {3, 4}},
        SheetOrderCase{"RangeBeyondTheCopybook", {.fromPage = 6, .toPage = 8}, 4, {}},
        SheetOrderCase{
            "CollatedCopies", {.fromPage = 2, .toPage = 3, .copies = 2}, 4, {2, 3, 2, 3}},
        SheetOrderCase{"UncollatedCopies",
                       {.fromPage = 2, .toPage = 3, .copies = 2, .collate = false},
                       4,
                       {2, 2, 3, 3}},
        // CUPS repeats and collates the job itself: sent once.
        SheetOrderCase{"PrinterMakesTheCopies",
                       {.fromPage = 2, .toPage = 3, .copies = 3, .printerMakesCopies = true},
                       4,
                       {2, 3}},
        SheetOrderCase{"LastPageFirst",
                       {.copies = 2, .collate = false, .lastPageFirst = true},
                       3,
                       {3, 3, 2, 2, 1, 1}}),
    [](const testing::TestParamInfo<SheetOrderCase>& tested) { return tested.param.name; });

} // namespace
