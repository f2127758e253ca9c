// SPDX-License-Identifier: MIT
#pragma once

#include <QList>

// The page model that both copybooks share. Every character of the text owns
// a block of r rows; the blocks follow one another in one stream of rows,
// and each page shows the next 15 rows of that stream, so a block that does
// not fit at the foot of a page goes on at the top of the next one. Rows
// 1 … t of a block are tracing rows, the rest practice rows; the first copy
// of a block's row 1 can be the model copy. How many copies a row holds and
// how a copy looks is the tab's own business.

inline constexpr int CopybookRowsPerPage = 15;

// Pages for a text of `length` characters at `rowsPerCharacter` rows each:
// Ceil(length · r / 15).
int CopybookPageCount(qsizetype length, int rowsPerCharacter);

// Page 0 and below show page 1.
int usableCopybookPage(int page);

// The characters of page `page` (from 1): indices first … end - 1 (from 0),
// and how many rows of the first one's block earlier pages already showed.
// first >= length when the page has no characters.
struct CopybookPageCharacters {
    qsizetype first = 0; // c0
    qsizetype end = 0;   // c1, exclusive
    int shownBefore = 0; // off
    bool operator==(const CopybookPageCharacters&) const = default;
};
CopybookPageCharacters copybookPageCharacters(int page, qsizetype length, int rowsPerCharacter);

// One row of a page, as the block it belongs to sees it.
struct CopybookRow {
    qsizetype character = 0; // index in the text
    int blockRow = 1;        // j, from 1 in the whole block, also when continued
    int pageRow = 1;         // from 1 at the top of the page
    bool continued = false;  // the block began on an earlier page: no model copy here
    bool operator==(const CopybookRow&) const = default;
};

// The rows of page `page` that a block reaches, top to bottom; rows after
// the last block are not listed (they stay blank).
QList<CopybookRow> copybookPageRows(int page, qsizetype length, int rowsPerCharacter);

// What one copy of a row shows.
enum class CopybookInk { Empty, Tracing, Model };

struct CopybookInkRule {
    int tracingRows = 1;   // t: rows 1 … t of a block are tracing rows
    bool modelCopy = true; // "首字范": the first copy of a block's row 1 is the model
};

// The ink of copy `copy` (from 0) of `row`.
CopybookInk copybookInk(const CopybookRow& row, int copy, const CopybookInkRule& rule);
