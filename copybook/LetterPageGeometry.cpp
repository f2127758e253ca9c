// SPDX-License-Identifier: MIT
#include "copybook/LetterPageGeometry.h"

#include "copybook/ChineseCopybookLayout.h"
#include "copybook/CopybookPageModel.h"
#include "copybook/FourLineLetters.h"
#include "strokes/GlyphModel.h"
#include "strokes/SheetLayout.h"

#include <algorithm>

namespace {

// Four lines 10 points apart make a row; 52 points from row to row.
constexpr int LetterRowPitch = 52;
constexpr int LetterCopies = 14;
constexpr int DigitCopies = 12;
constexpr int DigitRowGap = 9;

int wantedLetterGlyphSize(LetterPageType type, double screenPointsPerPixel) {
    const int pixels = type == LetterPageType::Letters ? 37 : 59;
    return truncToInt(pixels * static_cast<long double>(screenPointsPerPixel));
}

// The largest glyph size whose rows keep clear of the edges of A4 in whole
// points, so that every surface agrees: letter rows are as high at every
// size and only their width counts; digit cells grow both ways.
int largestFittingLetterGlyphSize(LetterPageType type) {
    const QSize a4 = wholeA4Points();
    const int margin = CopybookMinimumMargin;
    if (type == LetterPageType::Letters) // left ≥ margin; the top is 5 points above it
        return (a4.width() - 2 * (margin + 5)) / LetterCopies - CellMargin;
    // left - 8 ≥ margin for the top, and the bottom row's foot above the margin.
    const int byWidth = (a4.width() - 2 * (margin + 8)) / DigitCopies;
    int size = byWidth;
    while (size > 1) {
        const int left = (a4.width() - DigitCopies * size) / 2;
        const int bottom = left - 8 + CopybookRowsPerPage * (size + DigitRowGap) - DigitRowGap;
        if (bottom <= a4.height() - margin)
            break;
        --size;
    }
    return size;
}

// The nearest whole point: the page's margins then differ by less than a
// point, so it is centred on A4 within 0.2 mm.
int roundedToInt(long double value) {
    return truncToInt(value + 0.5L);
}

} // namespace

int letterGlyphSize(LetterPageType type, double screenPointsPerPixel) {
    return std::min(wantedLetterGlyphSize(type, screenPointsPerPixel),
                    largestFittingLetterGlyphSize(type));
}

bool letterGlyphsShrunkToFit(LetterPageType type, double screenPointsPerPixel) {
    return letterGlyphSize(type, screenPointsPerPixel) <
           wantedLetterGlyphSize(type, screenPointsPerPixel);
}

LetterPageGeometry letterPageGeometry(LetterPageType type, QSizeF pagePoints,
                                      double screenPointsPerPixel, qreal gridInset) {
    const long double width = pagePoints.width();
    const long double height = pagePoints.height();
    LetterPageGeometry geometry;
    geometry.glyphSize = letterGlyphSize(type, screenPointsPerPixel);
    if (type == LetterPageType::Letters) {
        geometry.copiesPerRow = LetterCopies;
        geometry.copyStep = geometry.glyphSize + CellMargin;
        const long double centred = (width - LetterCopies * geometry.copyStep) / 2;
        geometry.left = roundedToInt(centred);
        geometry.top = truncToInt(centred) - 5;
        geometry.rowPitch = LetterRowPitch;
        geometry.firstCopyAnchor =
            QPointF(geometry.left + geometry.copyStep / 2.0, geometry.top + 2 * FourLines::Space);
        geometry.pageNumberOrigin = QPoint(truncToInt(width) - 50, truncToInt(height) - 45);
        // The inset is shared by both ends, so the lines stay centred on the copies.
        geometry.gridLineStart = geometry.left + gridInset / 2;
        geometry.gridLineEnd = geometry.left + LetterCopies * geometry.copyStep - gridInset / 2;
    } else {
        geometry.copiesPerRow = DigitCopies;
        geometry.copyStep = geometry.glyphSize;
        const long double centred = (width - DigitCopies * geometry.glyphSize) / 2;
        geometry.left = roundedToInt(centred);
        geometry.top = truncToInt(centred) - 8;
        geometry.rowPitch = geometry.glyphSize + DigitRowGap;
        geometry.firstCopyAnchor = QPointF(geometry.left + geometry.glyphSize / 2.0,
                                           geometry.top + geometry.glyphSize / 2.0);
        geometry.pageNumberOrigin = QPoint(truncToInt(width) - 50, truncToInt(height) - 30);
    }
    return geometry;
}

QPoint digitCellCentre(const LetterPageGeometry& geometry, int copy, int pageRow) {
    const int g = geometry.glyphSize;
    return {(2 * geometry.left + g) / 2 + copy * g,
            (2 * geometry.top + g) / 2 + (pageRow - 1) * geometry.rowPitch};
}
