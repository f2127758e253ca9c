// SPDX-License-Identifier: MIT
#pragma once

#include <QList>

// Rows of a copybook page, shared by the Chinese and the letter and digit
// copybooks. Every character of the text owns a block of rows in one stream;
// a page shows the next 15 rows of that stream, so a block may begin at the
// bottom of one page and go on at the top of the next.

inline constexpr int RowsPerPage = 15;

// Pages needed for `textLength` characters of `rowsPerCharacter` rows each:
// Ceil(length × rows / 15).
int copybookPageCount(qsizetype textLength, int rowsPerCharacter);

// The part of one character's block that a page shows.
struct PageBlock {
    int character = 0; // index into the text
    int firstRow = 1;  // block row shown first, counted from 1 in the whole block
    int rows = 0;      // rows of the block on this page
    int pageRow = 1;   // page row (1 to 15) that shows `firstRow`

    // Begun on an earlier page: its first row here carries no model copy.
    bool continued() const { return firstRow > 1; }
    friend bool operator==(const PageBlock&, const PageBlock&) = default;
};

// The blocks on page `page` (from 1), in text order; none past the last page
// or for a page below 1.
QList<PageBlock> copybookPageBlocks(qsizetype textLength, int rowsPerCharacter, int page);

// What a copy in a block shows.
enum class CopyInk { Empty, Tracing, Model };

// Copy `copy` (from 0) of block row `blockRow` (from 1): rows up to
// `tracingRows` are traced; the first copy of row 1 is the model when
// `showModel` is set, even in a free row.
CopyInk copyInk(int blockRow, int copy, int tracingRows, bool showModel);
