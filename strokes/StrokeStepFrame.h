// SPDX-License-Identifier: MIT
#pragma once

#include "strokes/MovingDisplayLayout.h"
#include "strokes/SheetSettings.h"
#include "strokes/StrokeGlyph.h"

#include <functional>

class QImage;

// Frame `step` of the stroke-by-stroke display, drawn in points (one point is
// `pixelsPerPoint` pixels of the picture) with the grid, outline option and
// colours of `look`. Step -1 draws the empty cell: the grid and, when chosen,
// the outline in the tracing colour, over whatever the picture holds. Step k
// (0 to count - 1) fills stroke k + 1 in the main colour. `repaint` is called
// after the grid and before the fill, so a stroke filled in one frame reaches
// the screen with the next frame's repaint. `glyph` is laid out in points at
// the cell's origin. Returns whether the stepping timer should keep running:
// false once the step has reached the stroke count.
//
// `aids` are the stroke numbers and names laid out for the cell: with stroke
// k its number k joins the cell, and its name replaces the one under it, as
// the sheet's cell k shows them.
struct StepAids {
    QList<QPainterPath> numbers; // at the cell's corner, clear of the glyph
    QList<QPainterPath> names;   // centred under the cell
};
bool drawStrokeStep(QImage& picture, double pixelsPerPoint, const CellPlacement& cell,
                    const StrokeGlyph& glyph, const SheetSettings& look, int step,
                    const std::function<void()>& repaint, const StepAids& aids = {});
