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

// Draws that outline in `colour` with a line of HollowLineWidth points.
void drawHollow(QPainter& painter, const QPainterPath& outline, QColor colour);

inline constexpr qreal HollowLineWidth = 1.0;
