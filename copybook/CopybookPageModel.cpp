// SPDX-License-Identifier: MIT
#include "copybook/CopybookPageModel.h"

#include <algorithm>
#include <cmath>

namespace {

// Rows are counted in 64 bits: a page number typed into the page field can
// be as large as an int holds.
qint64 firstStreamRow(int page) {
    return qint64(CopybookRowsPerPage) * (usableCopybookPage(page) - 1);
}

int usableRows(int rowsPerCharacter) {
    return std::max(rowsPerCharacter, 1);
}

} // namespace

int CopybookPageCount(qsizetype length, int rowsPerCharacter) {
    const double rows = double(length) * usableRows(rowsPerCharacter);
    return int(std::ceil(rows / CopybookRowsPerPage));
}

int usableCopybookPage(int page) {
    return std::max(page, 1);
}

CopybookPageCharacters copybookPageCharacters(int page, qsizetype length, int rowsPerCharacter) {
    const int r = usableRows(rowsPerCharacter);
    const qint64 top = firstStreamRow(page);
    const qint64 bottom = top + CopybookRowsPerPage; // exclusive
    CopybookPageCharacters characters;
    characters.first = top / r;
    characters.end = std::min<qint64>((bottom + r - 1) / r, length);
    characters.shownBefore = int(top % r);
    return characters;
}

QList<CopybookRow> copybookPageRows(int page, qsizetype length, int rowsPerCharacter) {
    const int r = usableRows(rowsPerCharacter);
    const qint64 top = firstStreamRow(page);
    QList<CopybookRow> rows;
    for (int pageRow = 1; pageRow <= CopybookRowsPerPage; ++pageRow) {
        const qint64 streamRow = top + pageRow - 1;
        const qint64 character = streamRow / r;
        if (character >= length)
            break;
        const qint64 blockStart = character * r;
        rows.append({character, int(streamRow - blockStart) + 1, pageRow, blockStart < top});
    }
    return rows;
}

CopybookInk copybookInk(const CopybookRow& row, int copy, const CopybookInkRule& rule) {
    if (copy == 0 && row.blockRow == 1 && !row.continued && rule.modelCopy)
        return CopybookInk::Model;
    return row.blockRow <= rule.tracingRows ? CopybookInk::Tracing : CopybookInk::Empty;
}
