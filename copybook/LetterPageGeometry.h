// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QPointF>

// The two kinds of letter and digit copybook page, as the items of "字帖类型".
enum class LetterPageType { Letters = 0, Digits = 1 };

// A surface a page is drawn on: its size in pixels and the points one pixel
// spans (0.75 for a 96-dpi picture, 0.24 for a 300-dpi one).
struct PageSurface {
    int width = 794;
    int height = 1123;
    long double pointsPerPixel = 0.75L;

    long double widthInPoints() const { return width * pointsPerPixel; }
    long double heightInPoints() const { return height * pointsPerPixel; }
};

// Where the copies of a letter or digit page go, in points. Row r (from 1),
// copy c (from 0) is the first copy moved by (c × copyStep, (r − 1) × rowPitch).
struct LetterPageGeometry {
    int glyphSize = 0;    // G, the em size of the glyphs
    int copiesPerRow = 0; // 14 letters, 12 digits
    int copyStep = 0;     // G + 10 for letters; digit cells touch
    int left = 0;         // L
    int top = 0;          // T, the top of row 1
    int rowPitch = 0;
    QPointF glyphOrigin;     // top-left of the first copy's line box
    QPoint pageNumberOrigin; // top-left of the page number

    // Letters: the right end of the four lines, short of the page's right
    // margin by the grid inset.
    qreal gridLineEnd = 0;
};

// The layout of a page on `surface`. The glyph size follows the screen's
// points per pixel whatever the surface, so every page has its glyphs at the
// same size in points. The grid inset only shortens the letter lines.
LetterPageGeometry letterPageGeometry(LetterPageType type, const PageSurface& surface,
                                      double screenPointsPerPixel, qreal gridInset = 0);

// Where the dashed centre lines of a digit cell cross, in whole points.
QPoint digitCellCentre(const LetterPageGeometry& geometry, int copy, int pageRow);
