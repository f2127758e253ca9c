// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPen>

class QPainter;

// The practice grid of a cell, as the item index of a grid-kind list.
enum class GridStyle { None = 0, TianZiGe = 1, MiZiGe = 2 };

// Solid or dashed outer square and inner lines, as the item index of a line-style list.
enum class GridLineStyle { SolidOuterDashedInner = 0, SolidOuterSolidInner = 1, DashedAll = 2 };

// A grid pen of `width` in the painter's unit. Flat caps and mitred corners:
// square caps would stretch every dash by a pen width and close the gaps.
QPen gridPen(const QColor& color, qreal width);

// Draws the grid of the square cell (x, y, d) in the painter's unit, in a
// fixed order: square, horizontal middle, vertical middle, diagonal,
// anti-diagonal. Only the pen's dash style is changed, and it stays at the
// last style used. Dashes are three pen widths long with gaps of one.
void DrawPracticeGrid(QPainter& painter, QPen& pen, int x, int y, int d, GridStyle style,
                      GridLineStyle lineStyle);
