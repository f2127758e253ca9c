// SPDX-License-Identifier: MIT
#pragma once

#include "strokes/MovingDisplayLayout.h"
#include "strokes/PracticeGrid.h"
#include "strokes/SheetSettings.h"

#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QString>
#include <functional>

class PrivateFonts;
class RevealHost;

// The animation's fixed colours: the grid pen and the piece masks.
inline constexpr QRgb AnimationGridColor = 0xFF008000;
inline constexpr qreal AnimationGridWidth = 2.0;
inline constexpr QRgb PieceMaskColor = 0xFFFF0000;
// The faint outline of the whole character that may lie under the animation.
inline constexpr QRgb AnimationOutlineColor = 0xFFC8C8C8;

// The look of the animation as the screen shows it, for a file of it: the
// grid style of `sheet` in the animation's own colours (blue strokes, a green
// grid, a grey outline) and none of the sheet's aids, which the screen's
// animation does not draw.
SheetSettings onScreenAnimationLook(const SheetSettings& sheet);
inline constexpr qreal AnimationOutlineWidth = 1.5;

// The reveal direction of every piece: each character of `directions` read on
// its own as a decimal digit; anything that is not a digit gives 0, which
// reveals nothing.
QList<int> directionNumbers(const QString& directions);

// The direction of piece `index`. A glyph with more pieces than its direction
// string has digits reveals the surplus pieces top to bottom, so the character
// is still written out completely.
int pieceDirection(const QList<int>& directions, qsizetype index);

// The mask of one piece: a fully transparent picture of `size` with the piece
// filled in red, anti-aliased.
QImage pieceMask(QSize size, const QPainterPath& piece);

// The pieces of `ch` in the animation font, one closed sub-path each in the
// font's order, at the cell's em size and centred in the cell with the offsets
// the sheet font gives (both fonts have the same glyph boxes).
QList<QPainterPath> animationPieces(const PrivateFonts& fonts, const QString& strokeFontFamily,
                                    const QString& animFontFamily, const QString& ch,
                                    const CellPlacement& cell);

// The outline of the whole of `ch` in the sheet font, placed exactly over its
// animation pieces in the same cell: where the animation is going.
QPainterPath animationOutline(const PrivateFonts& fonts, const QString& strokeFontFamily,
                              const QString& ch, const CellPlacement& cell);

// Reveals `pieces` (laid out in the picture's pixels) one after another,
// each in the direction of its digit. `pieceStarts`, when set, is told the
// index of each piece before its first line. False when the host stopped it.
// The screen's animation and the animation files both reveal through here.
bool revealPieces(QImage& picture, const QList<QPainterPath>& pieces, const QList<int>& directions,
                  RevealHost& host, const std::function<void(qsizetype)>& pieceStarts = {});

// What lies under the revealed lines: the animation's grid in `cell` on
// `picture`, then `outline` (when there is one) faintly.
void drawAnimationBackground(QImage& picture, const CellPlacement& cell, GridStyle gridStyle,
                             GridLineStyle lineStyle, const QPainterPath& outline);

// Puts `background` (a picture of the same size) under what has been revealed
// so far: every pixel of `picture` that is not revealed takes the background's.
// Shows or hides the outline in the middle of an animation.
void replaceAnimationBackground(QImage& picture, const QImage& background);

// Draws the animation's grid into `cell`, then `outline` (when there is one)
// faintly, and reveals `pieces` (already laid out in the picture's pixels) one
// after another in blue, each in the direction of its digit. False when the
// host stopped it; what was drawn stays.
bool revealGlyph(QImage& picture, const CellPlacement& cell, const QList<QPainterPath>& pieces,
                 const QList<int>& directions, GridStyle gridStyle, GridLineStyle lineStyle,
                 RevealHost& host, const QPainterPath& outline = QPainterPath());
