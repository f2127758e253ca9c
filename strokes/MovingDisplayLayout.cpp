// SPDX-License-Identifier: MIT
#include "strokes/MovingDisplayLayout.h"

#include "strokes/GlyphModel.h"

#include <algorithm>

namespace {

constexpr int CellTop = 10;
// The animation keeps this many pixels of the shorter side free around the glyph.
constexpr int AnimationSizeReserve = 40;

} // namespace

CellPlacement animationCell(int width, int height) {
    CellPlacement cell;
    cell.emSize = std::min(width, height) - AnimationSizeReserve;
    cell.left = (width - cell.emSize) / 2;
    cell.top = CellTop;
    cell.side = cell.emSize + CellMargin;
    return cell;
}

CellPlacement steppingCell(int width, int height, double pointsPerPixel, int sizeReserve) {
    // Products with the points factor are formed in extended precision and
    // truncated toward zero, so the cell matches the sheet's arithmetic.
    const long double factor = pointsPerPixel;
    CellPlacement cell;
    cell.emSize = static_cast<int>(factor * (std::min(width, height) - sizeReserve));
    cell.left = static_cast<int>((width * factor - cell.emSize) / 2);
    cell.top = CellTop;
    cell.side = cell.emSize + CellMargin;
    return cell;
}
