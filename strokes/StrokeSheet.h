// SPDX-License-Identifier: MIT
#pragma once

#include "strokes/SheetLayout.h"
#include "strokes/SheetSettings.h"
#include "strokes/StrokeGlyph.h"

#include <QImage>

class QPainter;

// Draws the cells of a stroke-order sheet onto a painter whose unit is the
// point: each cell's practice grid, then the outline if asked for, then the
// strokes of the split mode. `glyph` is laid out for the first cell, at
// (layout.left + zx, layout.top + zy); the other cells are reached by moving
// the painter. `strokeNumbers`, laid out for the first cell like the glyph,
// are written over each cell's grid in the main colour, number i in cell i
// (the full-screen sheet shows them on request). The screen, the pictures and
// the full-screen window all draw through here; only the painter's scale
// differs.
void drawStrokeSheet(QPainter& painter, const SheetLayout& layout, const StrokeGlyph& glyph,
                     const SheetSettings& settings, const QList<QPainterPath>& strokeNumbers = {});

// The sheet as the stroke-order tab shows it: white, layout.imageSize pixels
// at `devicePixelRatio`, so that it stays sharp on high-density screens.
QImage renderSheetImage(const SheetLayout& layout, const StrokeGlyph& glyph,
                        const SheetSettings& settings, double pixelsPerPoint,
                        qreal devicePixelRatio = 1.0,
                        const QList<QPainterPath>& strokeNumbers = {});
