// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QPainterPath>
#include <QPoint>
#include <QString>

class PrivateFonts;

// Stroke numbers of the full-screen sheet: written in the letter font at 24
// points, with the text's top-left 3 points left of and above the cell's
// corner, so they sit in the corner of the practice grid.
inline constexpr int StrokeNumberPointSize = 24;
inline constexpr int StrokeNumberOffset = 3;

// The number as written: decimal, its first two digits at most.
QString strokeNumberText(int number);

// The numbers 1 … count as filled outlines in points, each placed at the
// corner `firstCell` of the first cell; a sheet moves them with its cells.
// Empty outlines when the letter font `family` is missing.
QList<QPainterPath> strokeNumberPaths(const PrivateFonts& fonts, const QString& family, int count,
                                      QPoint firstCell);
