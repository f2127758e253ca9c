// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QPainterPath>
#include <QPoint>
#include <QPointF>
#include <QString>

// A character's glyph in the sheet stroke font, placed for drawing: the whole
// outline and its strokes, one closed sub-path each, in writing order.
struct StrokeGlyph {
    QPainterPath outline;
    QList<QPainterPath> strokes;
    QList<int> radicalStrokes; // the radical's strokes, named only when a sheet colours them
    // The name of stroke i under the first cell, only when a sheet writes names (StrokeNames.h).
    QList<QPainterPath> strokeNames;
};

// A sheet's first cell as its stroke numbers are placed in it: the top-left
// corner and the side in points, and the glyph drawn there, which the
// numbers keep clear of.
struct NumberedCell {
    QPoint topLeft;
    int side = 0;
    QPainterPath glyph;
};

// Where sheets and pictures get their glyphs from: the stroke font in the
// program, simple shapes in tests.
class GlyphSource {
public:
    virtual ~GlyphSource() = default;
    // Stroke count at em size `emSize` and the offsets that centre the glyph
    // in a cell; below 1 when there is no stroke data.
    virtual int strokeCount(const QString& character, int emSize, int& zx, int& zy) const = 0;
    // The glyph at `emSize`, laid out with its origin at `origin`.
    virtual StrokeGlyph glyph(const QString& character, int emSize, QPointF origin) const = 0;
    // The stroke numbers 1 … count as filled outlines in points, placed in
    // a sheet's first cell; none where the source has no letters.
    virtual QList<QPainterPath> strokeNumbers(int count, const NumberedCell& firstCell) const {
        Q_UNUSED(count);
        Q_UNUSED(firstCell);
        return {};
    }
    // `text` as a filled outline at em size `emSize` in points, laid out like a
    // line of text whose top-left is `origin`; empty where the source has no text.
    virtual QPainterPath text(const QString& text, int emSize, QPointF origin) const {
        Q_UNUSED(text);
        Q_UNUSED(emSize);
        Q_UNUSED(origin);
        return {};
    }
};

inline QString noStrokeDataMessage() {
    return QCoreApplication::translate("StrokeGlyph", "暂时不能读取笔画数据！");
}
