// SPDX-License-Identifier: MIT
#pragma once

#include "strokes/PracticeGrid.h"

#include <QPainterPath>
#include <QRectF>

class QPainter;

// The four-line pinyin band over a copybook cell, as in school exercise
// books: lines `line` points apart, the letters' x-height filling the middle
// space, the baseline on the third line.

// Draws the band of the cell whose band's top-left is (x, y), `width`
// wide: its box (the first and fourth lines and both ends) in the style of
// a grid's square, the two middle lines, at half the pen's width, in that of
// its inner lines.
// With `sharedLeft` the band to the left has drawn the left end already.
void drawPinyinBand(QPainter& painter, QPen& pen, int x, int y, int width, int line,
                    GridLineStyle lineStyle, bool sharedLeft = false);

// `text`, an outline laid out at any size, set in a band `width` wide and
// `line` apart, relative to the band's top-left: scaled so that the letter
// x (whose outline at the same size has bounds `xBounds`) fills the middle
// space, or smaller when the reading would not fit the width; standing on
// the third line and centred across.
QPainterPath pinyinInBand(const QPainterPath& text, const QRectF& xBounds, int line, int width);
