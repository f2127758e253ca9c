// SPDX-License-Identifier: MIT
#include "copybook/CopybookPageModel.h"

#include <algorithm>

namespace {

qint64 ceilDiv(qint64 numerator, qint64 denominator) {
    return (numerator + denominator - 1) / denominator;
}

} // namespace

int copybookPageCount(qsizetype textLength, int rowsPerCharacter) {
    if (textLength <= 0 || rowsPerCharacter <= 0)
        return 0;
    return int(ceilDiv(qint64(textLength) * rowsPerCharacter, RowsPerPage));
}

QList<PageBlock> copybookPageBlocks(qsizetype textLength, int rowsPerCharacter, int page) {
    QList<PageBlock> blocks;
    if (page < 1 || rowsPerCharacter < 1)
        return blocks;
    const qint64 rowsBefore = qint64(page - 1) * RowsPerPage;
    const qint64 first = rowsBefore / rowsPerCharacter;
    const qint64 end =
        std::min<qint64>(ceilDiv(qint64(page) * RowsPerPage, rowsPerCharacter), textLength);
    int alreadyShown = int(rowsBefore % rowsPerCharacter);
    int pageRow = 1;
    for (qint64 character = first; character < end && pageRow <= RowsPerPage; ++character) {
        PageBlock block;
        block.character = int(character);
        block.firstRow = alreadyShown + 1;
        block.rows = std::min(rowsPerCharacter - alreadyShown, RowsPerPage - pageRow + 1);
        block.pageRow = pageRow;
        blocks << block;
        pageRow += block.rows;
        alreadyShown = 0;
    }
    return blocks;
}

CopyInk copyInk(int blockRow, int copy, int tracingRows, bool showModel) {
    if (showModel && blockRow == 1 && copy == 0)
        return CopyInk::Model;
    return blockRow <= tracingRows ? CopyInk::Tracing : CopyInk::Empty;
}
