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

// The letters of pinyin that reach highest (tone marks over ü, ascenders)
// and lowest (descenders): their bounds decide the one size of every reading.
inline const QString PinyinExtremeLetters = QStringLiteral("ǖǘǚǜāáǎàíǐìbdhklgjpqy");

// How far the letters keep from the band's lines and ends: 0.3 mm from a
// line and 1 mm from either end, beyond the outer half of a line a point wide.
inline constexpr qreal PinyinLineClearance = 0.3 * 72 / 25.4 + 0.5;
inline constexpr qreal PinyinEndClearance = 72 / 25.4 + 0.5;

// The height of every reading in a band `line` apart: the scale that fills
// the middle space with the letter x (whose outline, at the size the texts
// are laid out, has bounds `xBounds`), made smaller when the highest or
// lowest letters (bounds `extremes`, of PinyinExtremeLetters) would come
// nearer the first or fourth line than PinyinLineClearance, though never
// below 90 % of it.
qreal pinyinScale(const QRectF& xBounds, const QRectF& extremes, int line);

// `text`, an outline laid out at any size, set in a band `width` wide and
// `line` apart, relative to the band's top-left: at `scale`, standing on the
// third line (the foot of the x) and centred across. A reading too wide to
// keep PinyinEndClearance from both ends is narrowed to fit, its height kept.
// The tone marks over ê (ế, ề), higher than any other, would still reach
// the first line: such a reading alone is made as much lower as it needs.
QPainterPath pinyinInBand(const QPainterPath& text, const QRectF& xBounds, qreal scale, int line,
                          int width);
