// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QString>

class PrivateFonts;

// A cell's side is the em size plus this margin, in the caller's unit.
inline constexpr int CellMargin = 10;

// The outline of `text` in `family` at `emSize` (in the caller's drawing unit),
// laid out with the top-left of its line box at `origin`. Each closed sub-path
// is one stroke (or one animation piece) in writing order; never falls back to
// another font, so a character the font lacks gives an empty path. The fill
// rule is winding, so a whole glyph filled at once keeps crossing strokes solid.
QPainterPath glyphOutline(const PrivateFonts& fonts, const QString& family, const QString& text,
                          int emSize, QPointF origin = {});

// The closed sub-paths of an outline, in the order the outline holds them.
QList<QPainterPath> strokeSubpaths(const QPainterPath& outline);

// Stroke count of `str` in the sheet stroke font at em size `fsize`, and the
// offsets that centre its bounding box in a cell of side fsize + CellMargin.
// 0 (with the offsets of an empty box) when the font has no outline for it.
int bhs(const PrivateFonts& fonts, const QString& strokeFontFamily, const QString& str, int fsize,
        int& zx, int& zy);
