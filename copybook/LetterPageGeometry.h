// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QPointF>
#include <QSizeF>

// The two kinds of letter and digit copybook page, as the items of "字帖类型".
enum class LetterPageType { Letters = 0, Digits = 1 };

// Page numbers are laid out as a line of text of a letter font whose
// baseline lies 1728/2048 em below the top of its line box, and whose first
// digit starts 1/6 em right of the origin, whatever the metrics of the font
// in use.
inline constexpr qreal LetterDesignAscent = 1728.0 / 2048.0;
inline constexpr qreal LetterLeadingSpace = 1.0 / 6.0;

// Where the copies of a letter or digit page go, in points. Row r (from 1),
// copy c (from 0) is the first copy moved by (c × copyStep, (r − 1) × rowPitch).
// Each copy has a slot of copyStep across: letters stand in the middle of
// theirs on the row's third line, digits in the middle of their cell.
struct LetterPageGeometry {
    int glyphSize = 0;    // G, the em size of the glyphs
    int copiesPerRow = 0; // 14 letters, 12 digits
    int copyStep = 0;     // G + 10 for letters; digit cells touch
    int left = 0;         // L
    int top = 0;          // T, the top of row 1
    int rowPitch = 0;
    QPointF firstCopyAnchor; // where the first copy's ink is centred (letters: on the baseline)
    QPoint pageNumberOrigin; // top-left of the page number

    // Letters: the two ends of the four lines, the copies' width less half
    // the grid inset at either end.
    qreal gridLineStart = 0;
    qreal gridLineEnd = 0;
};

// The layout of a page `pagePoints` large (the surface's pixels times its
// points per pixel: 595.5 × 842.25 for the preview, 595.2 × 841.92 for a
// 300-dpi picture), centred across it to the nearest point; the top is kept
// where the truncated margin puts it. The glyph size follows the screen's points per pixel
// whatever the surface, so every page has its glyphs at the same size in
// points. The grid inset only shortens the letter lines.
LetterPageGeometry letterPageGeometry(LetterPageType type, QSizeF pagePoints,
                                      double screenPointsPerPixel, qreal gridInset = 0);

// The em size of the glyphs: Trunc(37 × points per pixel) for letters,
// Trunc(59 × …) for digits, or, where that would not fit on A4 (a screen of
// few dots per inch), the largest that fits.
int letterGlyphSize(LetterPageType type, double screenPointsPerPixel);
// Whether letterGlyphSize is smaller than the screen asks, to fit.
bool letterGlyphsShrunkToFit(LetterPageType type, double screenPointsPerPixel);

// Where the dashed centre lines of a digit cell cross, in whole points.
QPoint digitCellCentre(const LetterPageGeometry& geometry, int copy, int pageRow);
