// SPDX-License-Identifier: MIT
#include "copybook/ChineseCopybookLayout.h"

#include "copybook/CopybookPageModel.h"
#include "strokes/GlyphModel.h"
#include "strokes/SheetLayout.h"

#include <algorithm>

int ChineseCopybookLayout::cellOffset() const {
    return pinyinLine > 0 ? 3 * pinyinLine + PinyinBandGap : 0;
}

int ChineseCopybookLayout::rowPitch() const {
    return cellOffset() + cell + CopybookRowGap;
}

QPoint ChineseCopybookLayout::cellTopLeft(int row, int column) const {
    return {left + (column - 1) * cell, top + (row - 1) * rowPitch() + cellOffset()};
}

int ChineseCopybookLayout::strokeCellSide() const {
    return std::max(cell / 2, 1);
}

int ChineseCopybookLayout::strokeCellsPerLine() const {
    return std::max(CopybookCellsPerRow * cell / strokeCellSide(), 1);
}

int ChineseCopybookLayout::strokeEmSize() const {
    return emSize / 2;
}

int ChineseCopybookLayout::strokeLineHeight(int strokes) const {
    if (strokes < 1)
        return 0;
    const int lines = (strokes + strokeCellsPerLine() - 1) / strokeCellsPerLine();
    return lines * strokeCellSide() + StrokeLineGap;
}

ChineseCopybookLayout chineseCopybookLayout(double pointsPerPixel, QSizeF pagePoints,
                                            bool pinyinGrid) {
    ChineseCopybookLayout layout;
    layout.emSize = truncToInt(46 * static_cast<long double>(pointsPerPixel));
    layout.cell = layout.emSize + CellMargin;
    if (pinyinGrid) {
        // Lines 8 points apart over 44-point cells: the band is a little over
        // half a cell high, as in school exercise books.
        layout.pinyinLine = layout.cell * 2 / 11;
        layout.rowsPerPage = PinyinRowsPerPage;
    } else {
        layout.rowsPerPage = CopybookRowsPerPage;
    }
    const long double width = pagePoints.width();
    const long double height = pagePoints.height();
    const long double rows = layout.rowsPerPage;
    layout.left = truncToInt((width - CopybookCellsPerRow * layout.cell) / 2);
    layout.top = truncToInt((height - rows * layout.rowPitch() + CopybookRowGap) / 2);
    return layout;
}

QPoint copybookPageNumberOrigin(QSizeF pagePoints, int page, bool twoSided) {
    const int y = truncToInt(pagePoints.height()) - 27;
    if (twoSided && page % 2 == 0)
        return {35, y};
    return {truncToInt(pagePoints.width()) - 45, y};
}
