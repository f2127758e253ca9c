// SPDX-License-Identifier: MIT
#pragma once

// The one large cell of the animation and of the stroke-by-stroke display:
// the glyph's em size and the cell's top-left corner and side, in the unit the
// display draws in (pixels for the animation, points for the stepping).
struct CellPlacement {
    int emSize = 0;
    int left = 0;
    int top = 0;
    int side = 0;
};

// Room kept free below the stepping cell: the main window's view has the tab's
// controls around it, the full-screen window only its bottom bar.
inline constexpr int MainWindowSizeReserve = 50;
inline constexpr int FullScreenSizeReserve = 40;

// The animation's cell in a picture of width × height pixels.
CellPlacement animationCell(int width, int height);

// The stepping cell, in points, in a picture of width × height pixels.
CellPlacement steppingCell(int width, int height, double pointsPerPixel, int sizeReserve);
