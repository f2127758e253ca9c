// SPDX-License-Identifier: MIT
#pragma once

#include <QChar>
#include <QPainterPath>

struct EmbeddedFont;

// How letters stand on the four lines of a school exercise book, in points:
// the lines are 10 points apart and the baseline is the third. Lowercase
// letters fill the middle space; capitals and the ascenders of b d h k l
// reach just below the first line; descenders reach down into the fourth
// space, short of its line.
namespace FourLines {
inline constexpr qreal Space = 10;
inline constexpr qreal XHeight = Space;
inline constexpr qreal AscenderTop = 19;
inline constexpr qreal DescenderBottom = 8.5;
} // namespace FourLines

// The font's own vertical metrics, in font units above the baseline.
struct LetterFontMetrics {
    qreal xHeight = 0;   // OS/2 x-height, the top of the round small letters
    qreal capHeight = 0; // the flat top of the capitals (of "H")
    qreal ascender = 0;  // the top of the ascenders (of "l")
    qreal descender = 0; // how far the descenders reach below the baseline (of "p")
};
LetterFontMetrics letterFontMetrics(const EmbeddedFont& font);

// The outline of `letter` sized for the four lines, in points: baseline at
// y = 0 (y grows downwards), ink box centred on x = 0, non-zero winding.
// One scale cannot give a proportional font both its x-height in the middle
// space and its capitals up to the first line, so each letter is shaped to
// its zone while every stroke keeps the lowercase letters' weight:
// - lowercase letters are drawn at the scale that puts the x-height on the
//   second line; the parts above the x-height (ascenders, the dots of i and
//   j, the top of t) and below the baseline (descenders) are moved up or
//   down whole, and only the stems that join them are lengthened: each
//   letter's longest stretch of outline without a point stays straight and
//   takes the difference;
// - capitals are drawn up to the first line at their own, larger scale, then
//   thinned by the difference in stroke weight as one shape, so they are as
//   heavy as the lowercase letters and stay whole where their strokes meet.
QPainterPath fourLineLetter(const EmbeddedFont& font, QChar letter);

// How fourLineLetter shapes a capital: the font's letter at `scale` points
// per font unit, its overlapping contours joined into one shape, thinned by
// `thinning` points along its whole edge and moved down by `drop` points,
// so that it reaches from the baseline to just below the first line. Round
// capitals, which overshoot the flat ones in the font, get a smaller scale.
struct CapitalShaping {
    qreal scale = 0;
    qreal thinning = 0;
    qreal drop = 0;
};
CapitalShaping capitalShaping(const EmbeddedFont& font, QChar letter);

// The outline of `character` at em size `emSize` points, with the centre of
// its ink box at (0, 0) and non-zero winding.
QPainterPath inkCentredGlyph(const EmbeddedFont& font, QChar character, qreal emSize);
