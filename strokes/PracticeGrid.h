// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPen>

class QPainter;

#include <QLineF>
#include <QList>
#include <QRectF>

// The practice grid of a cell, as the item index of a grid-kind list:
// "无", "田字格", "米字格", "方格" (the square alone), "回宫格" (a smaller
// square centred in the cell), "九宫格" (the cell in three by three).
enum class GridStyle {
    None = 0,
    TianZiGe = 1,
    MiZiGe = 2,
    FangGe = 3,
    HuiGongGe = 4,
    JiuGongGe = 5
};

// Solid or dashed outer square and inner lines, as the item index of a line-style list.
enum class GridLineStyle { SolidOuterDashedInner = 0, SolidOuterSolidInner = 1, DashedAll = 2 };

// A grid pen of `width` in the painter's unit. Flat caps and mitred corners:
// square caps would stretch every dash by a pen width and close the gaps.
QPen gridPen(const QColor& color, qreal width);

// The lines of a cell's grid in the painter's unit: the outer square, the
// inner lines in drawing order, and the inner square of a 回宫格 (empty
// otherwise). Empty throughout for GridStyle::None.
struct PracticeGridShape {
    QRectF square;
    QList<QLineF> innerLines;
    QRectF innerSquare;
};
PracticeGridShape practiceGridShape(int x, int y, int d, GridStyle style);

// The side of a 回宫格's inner square for a cell of side `d`: half the
// cell's area, as exercise books draw it.
qreal innerSquareSide(int d);

// The sides of a cell's square that a neighbouring cell draws already: the
// right side of the cell to the left is this cell's left side, the bottom of
// the one above its top. A side two cells share is drawn once, so a dashed
// side shows one dash pattern, not two offset ones that print solid.
struct SharedSides {
    bool left = false;
    bool top = false;
};

// Draws `square` with the painter's pen, the shared sides left out: whole
// as a rectangle when none is shared, otherwise as one open line round the
// remaining sides.
void drawCellSquare(QPainter& painter, const QRectF& square, SharedSides shared);

// Draws the grid of the square cell (x, y, d) in the painter's unit, in a
// fixed order: square, horizontal middle, vertical middle, diagonal,
// anti-diagonal (for 九宫格 the two rows' lines, then the two columns';
// for 回宫格 the inner square). The inner lines take the inner line style. Only the pen's dash
// style is changed, and it stays at the last style used. Dashes are three pen widths long with gaps
// of one.
void DrawPracticeGrid(QPainter& painter, QPen& pen, int x, int y, int d, GridStyle style,
                      GridLineStyle lineStyle, SharedSides shared = {});
