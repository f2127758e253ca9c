// SPDX-License-Identifier: MIT
#pragma once

#include "strokes/MovingDisplayLayout.h"
#include "strokes/SheetSettings.h"
#include "strokes/StrokeGlyph.h"

#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPolygonF>
#include <functional>

// A character's animation as a sequence of frames for a file (GIF, APNG):
// the tab's animation or its stroke-by-stroke display, drawn in the tab's
// look instead of the screen animation's fixed colours.

// What the clip shows, as the tab's query types name them.
enum class AnimationKind {
    Pieces,  // "动画演示": pieces uncovered in the brush's direction
    Strokes, // "逐笔显示": whole strokes, one per beat
};

struct AnimationClipSettings {
    SheetSettings look; // grid, colours, outline, split mode and learning aids
    AnimationKind kind = AnimationKind::Pieces;
    int size = 400;     // the square picture's side in pixels
    double speed = 1.0; // as the animation's speed control
    bool loops = true;  // "循环播放"
    // The background: white, or transparent as PNG pictures are.
    bool transparent = false;
};

// The sizes offered, in pixels; 400 is the default.
inline const QList<int>& animationClipSizes() {
    static const QList<int> sizes{200, 300, 400, 600, 800};
    return sizes;
}
inline constexpr int DefaultAnimationClipSizeIndex = 2;

// How long the finished character stays before the clip ends or starts over.
inline constexpr int FinishedCharacterHold = 1500;
// The stroke-by-stroke display's beat, in milliseconds.
inline constexpr int StrokeStepInterval = 800;
// The shortest time a frame of the piece animation stays: players hold
// shorter GIF frames longer than asked, which would slow the clip down.
inline constexpr int ClipFrameInterval = 40;

// One frame: only the rectangle that changed over the frame before (the first
// frame is the whole picture), opaque, shown for `delay` milliseconds.
struct ClipFrame {
    QPoint offset;
    QImage image; // Format_RGB32, or Format_ARGB32_Premultiplied when transparent
    int delay = 0;
};

struct AnimationClip {
    QSize size;
    bool loops = true;
    QList<ClipFrame> frames;
    QColor background = Qt::white;
    // The sum of the delays, in milliseconds.
    int duration() const;
    // The picture after frame `index`: every frame up to it laid over the one before.
    QImage pictureAfter(qsizetype index) const;
};

// The clip's one cell in a picture of `size` pixels: centred, with a small
// margin, in pixels.
CellPlacement animationClipCell(int size);

// Where the animation font's pieces come from: laid out for a cell in
// pixels, as the screen animation lays them out.
using PieceSource = std::function<QList<QPainterPath>(const CellPlacement& cell)>;

// What a clip is drawn from, in the picture's pixels.
struct AnimationClipGlyph {
    CellPlacement cell;
    QPointF origin; // the glyph's line box top-left, where `glyph` was laid out
    StrokeGlyph glyph;
    QList<QPainterPath> pieces; // none: each stroke is one piece, revealed top to bottom
    QList<int> directions;
    QList<QPainterPath> strokeNumbers; // number i + 1 at the cell's corner, when asked for
    QList<QPolygonF> centreLines;      // each stroke's centre line, where the data has one
    QString problem;                   // why nothing can be drawn
};

// The glyph of `character` from `glyphs`, its pieces from `pieces` (may be
// unset) with their direction digits, the stroke numbers through the glyph
// source and the centre lines from the character data, all placed in the
// clip's cell.
AnimationClipGlyph animationClipGlyph(const GlyphSource& glyphs, const QString& character,
                                      const QString& directions, const PieceSource& pieces,
                                      const AnimationClipSettings& settings);

// The frames: the empty cell, then the strokes written at the screen's pace
// (at the chosen speed) or one per beat, then the finished character held
// for FinishedCharacterHold. Works on any thread.
AnimationClip buildAnimationClip(const AnimationClipGlyph& glyph,
                                 const AnimationClipSettings& settings);

// What the strokes are written onto: the grid, the outline when chosen and,
// for tracing, every stroke in the tracing colour.
QImage emptyClipPicture(const AnimationClipGlyph& glyph, const AnimationClipSettings& settings);

// The finished character as the clip ends on it: the empty cell and every
// stroke in its written colour, with the last stroke's number.
QImage finishedClipPicture(const AnimationClipGlyph& glyph, const AnimationClipSettings& settings);
