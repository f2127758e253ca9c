// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QList>
#include <QPainterPath>

class QPainter;

// Hollow tracing copies ("描红样式" "空心"): the glyph's outline alone, so a
// child fills the letter or character in.

// The outline of the shapes together, where they overlap as one: the
// strokes of a character cross without lines inside the crossing.
QPainterPath hollowOutline(const QList<QPainterPath>& shapes);

// Draws that outline in `colour` with a line `width` points wide.
void drawHollow(QPainter& painter, const QPainterPath& outline, QColor colour, qreal width);

inline constexpr qreal HollowLineWidth = 1.0;

// The width of the outline of `shapes` (a character's strokes, a letter):
// a third of the thinnest of them, so that even a thin stroke stays hollow
// inside, and no more than HollowLineWidth. A shape's thickness is taken as
// twice its area over its perimeter, which is exact for a long even stroke
// and less for a short or tapering one.
qreal hollowLineWidth(const QList<QPainterPath>& shapes);

// Both at once, each shape's filled area worked out once for the two.
struct HollowCopy {
    QPainterPath outline;
    qreal width = HollowLineWidth;
};
HollowCopy hollowCopy(const QList<QPainterPath>& shapes);
