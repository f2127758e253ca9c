// SPDX-License-Identifier: MIT
#pragma once

#include "strokes/StrokeGlyph.h"

#include <QList>
#include <QPainterPath>
#include <QString>

class PrivateFonts;
class QBrush;
class QPainter;

// Stroke numbers are written in the letter font at a size that grows with
// the cell (a fifth of its side, never under 6 points), in a corner of the
// cell clear of the glyph's box where the cell leaves room for them; else in
// a corner clear of the strokes, as small as a tenth of the side, with a
// white halo. Only where no corner is clear do they sit on the character.
inline constexpr qreal StrokeNumberShareOfCell = 0.2;
inline constexpr qreal SmallestStrokeNumberShareOfCell = 0.1;
inline constexpr int SmallestStrokeNumberSize = 6;

// The number as written: decimal, its first two digits at most.
QString strokeNumberText(int number);

// The numbers 1 … count as filled outlines in points, all placed alike in
// the first cell `cell`; a sheet moves them with its cells. Empty outlines
// when the letter font `family` is missing.
QList<QPainterPath> strokeNumberPaths(const PrivateFonts& fonts, const QString& family, int count,
                                      const NumberedCell& cell);

// Fills a stroke number over a white halo that keeps it readable on the grid
// and, where it has to, on the character.
void drawStrokeNumber(QPainter& painter, const QPainterPath& number, const QBrush& brush);
