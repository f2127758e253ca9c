// SPDX-License-Identifier: MIT
#pragma once

#include "copybook/CopybookPageModel.h"

#include <QList>
#include <functional>

// Where the rows of a Chinese copybook go page by page, in points below the
// layout's top. The blocks follow one another as in the shared page model
// (copybook/CopybookPageModel.h): rows of one pitch, a block cut at the foot
// of a page going on at the top of the next without its model copy. A block
// may open with a stroke-order line, which never stays alone at the foot of
// a page: it goes to the next page with the block's first row.
struct PlacedCopybookRow {
    CopybookRow row;
    int y = 0;
    bool operator==(const PlacedCopybookRow&) const = default;
};

struct PlacedStrokeLine {
    qsizetype character = 0;
    int y = 0;
    bool operator==(const PlacedStrokeLine&) const = default;
};

struct CopybookPagePlan {
    QList<PlacedStrokeLine> strokeLines;
    QList<PlacedCopybookRow> rows;
};

// The height of character k's stroke-order line, 0 for none.
using StrokeLineHeight = std::function<int(qsizetype character)>;

class ChineseCopybookFlow {
public:
    // A text of `length` characters of `rowsPerCharacter` rows each,
    // `rowsPerPage` rows a page at `rowPitch` points. Without
    // `strokeLineHeight` no block has a stroke-order line. With
    // `keepBlocksWhole` a block that does not fit whole under the blocks
    // before it starts the next page, unless it is taller than a page.
    ChineseCopybookFlow(qsizetype length, int rowsPerCharacter, int rowsPerPage, int rowPitch,
                        StrokeLineHeight strokeLineHeight = {}, bool keepBlocksWhole = false);

    int pageCount() const;
    // Page `page` (from 1; 0 and below show page 1); empty past the end.
    CopybookPagePlan page(int page) const;
    // The characters page `page` shows rows or a line of.
    CopybookPageCharacters characters(int page) const;

private:
    // A place in the stream: the block of `character`, at its stroke-order
    // line (part 0) or its row `part`.
    struct Place {
        qsizetype character = 0;
        int part = 0;
    };

    Place streamStart() const;
    int partHeight(Place place) const;
    Place next(Place place) const;
    bool hasStrokeLine(qsizetype character) const;

    qsizetype m_length;
    int m_rowsPerCharacter;
    int m_rowsPerPage;
    int m_rowPitch;
    StrokeLineHeight m_strokeLineHeight;
    // With stroke-order lines the pages are laid out once, front to back:
    // where each page begins.
    QList<Place> m_pageStarts;
};
