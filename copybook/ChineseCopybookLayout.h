// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QSizeF>

// Where the cells of a Chinese copybook page go, in whole points: 12 cells
// a row, 15 rows with 9 points between them, centred on the page.
struct ChineseCopybookLayout {
    int emSize = 0; // fsize = Trunc(46 × points per screen pixel)
    int cell = 0;   // fsize + CellMargin
    int left = 0;
    int top = 0;

    // Top-left corner of the cell in page row `row` and column `column`, both from 1.
    QPoint cellTopLeft(int row, int column) const;
};

inline constexpr int CopybookCellsPerRow = 12;
inline constexpr int CopybookRowGap = 9;

// The layout on a page `pagePoints` large. The em size follows the screen's
// points per pixel, not the page's, so all pages of a run are alike.
ChineseCopybookLayout chineseCopybookLayout(double pointsPerPixel, QSizeF pagePoints);

// Top-left of the page number: bottom right, or bottom left on the even
// pages of a two-sided copybook.
QPoint copybookPageNumberOrigin(QSizeF pagePoints, int page, bool twoSided);
