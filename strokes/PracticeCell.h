// SPDX-License-Identifier: MIT
#pragma once

#include "strokes/PracticeGrid.h"

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>

class QPainter;

// The writing cell of the practice, and its units: "glyph units" are 1024 to
// the em, x to the right and y down from the top-left of the glyph's line box
// (the baseline 900 units down), the units the stroke outlines are fetched in
// and every drawn point is kept in, so the strokes stay in place when the
// cell is resized.
struct PracticeCell {
    QRectF square; // the cell in the widget's pixels
    qreal emSize = 0;
    QPointF origin; // the glyph's line box top-left in the widget

    QTransform glyphToWidget() const;
    QPointF toGlyphUnits(QPointF widgetPoint) const;
};

// The largest square cell that fits `area` with a little room around it; the
// glyph's em box is centred in it with a margin for the brush tips.
PracticeCell practiceCellIn(const QRectF& area);

// Stroke medians as the character data holds them (font units, y up from
// the baseline) in glyph units.
QList<QPolygonF> mediansInGlyphUnits(const QList<QPolygonF>& fontUnitMedians);

// A smooth path through the points of a hand-drawn line, for showing it: the
// corners of the mouse's straight pieces are rounded, the ends kept.
QPainterPath smoothedLine(const QPolygonF& points);

// The practice cell's colours and grid, read from the stroke-order tab.
struct PracticeLook {
    GridStyle gridStyle = GridStyle::TianZiGe;
    GridLineStyle gridLineStyle = GridLineStyle::SolidOuterDashedInner;
    QColor gridColor = QColor(0x80, 0x80, 0x00);
    QColor mainColor = Qt::black;
    QColor outlineColor = QColor(0xC0, 0xC0, 0xC0);
    bool showOutline = true;
};

inline const QColor PracticeInkColor = QColor(0x20, 0x20, 0x20);
inline const QColor PracticeWrongColor = QColor(0xE0, 0x20, 0x20);
inline const QColor PracticeHintColor = QColor(0x20, 0x90, 0xF0);

// What the cell shows at one moment; every line and path in glyph units.
struct PracticeScene {
    QList<QPainterPath> strokes; // the glyph's strokes in writing order
    int written = 0;             // strokes 0 … written − 1 are filled
    int hintStroke = -1;         // shown with its direction when lit
    QPolygonF hintMedian;
    bool hintLit = false;
    QPolygonF wrongLine; // the last wrong stroke, fading
    qreal wrongOpacity = 0;
    QPolygonF inkLine; // the stroke being drawn
};

// Draws the cell: grid, faint outline, written strokes, hint, wrong stroke,
// and the stroke in progress.
void drawPracticeCell(QPainter& painter, const PracticeCell& cell, const PracticeLook& look,
                      const PracticeScene& scene);
