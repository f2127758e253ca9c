// SPDX-License-Identifier: MIT
#include "copybook/ChineseCopybookLayout.h"

#include "copybook/CopybookPageModel.h"
#include "strokes/GlyphModel.h"
#include "strokes/SheetLayout.h"

QPoint ChineseCopybookLayout::cellTopLeft(int row, int column) const {
    return {left + (column - 1) * cell, top + (row - 1) * (cell + CopybookRowGap)};
}

ChineseCopybookLayout chineseCopybookLayout(double pointsPerPixel, QSizeF pagePoints) {
    ChineseCopybookLayout layout;
    layout.emSize = truncToInt(46 * static_cast<long double>(pointsPerPixel));
    layout.cell = layout.emSize + CellMargin;
    const long double width = pagePoints.width();
    const long double height = pagePoints.height();
    layout.left = truncToInt((width - CopybookCellsPerRow * layout.cell) / 2);
    layout.top = truncToInt(
        (height - CopybookRowsPerPage * layout.cell - (CopybookRowsPerPage - 1) * CopybookRowGap) /
        2);
    return layout;
}

QPoint copybookPageNumberOrigin(QSizeF pagePoints, int page, bool twoSided) {
    const int y = truncToInt(pagePoints.height()) - 27;
    if (twoSided && page % 2 == 0)
        return {35, y};
    return {truncToInt(pagePoints.width()) - 45, y};
}
