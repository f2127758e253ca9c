// SPDX-License-Identifier: MIT
#include "copybook/LetterPageGeometry.h"

#include "copybook/FourLineLetters.h"
#include "strokes/GlyphModel.h"
#include "strokes/SheetLayout.h"

namespace {

// Four lines 10 points apart make a row; 52 points from row to row.
constexpr int LetterRowPitch = 52;
constexpr int LetterCopies = 14;
constexpr int DigitCopies = 12;
constexpr int DigitRowGap = 9;

} // namespace

int letterGlyphSize(LetterPageType type, double screenPointsPerPixel) {
    const int pixels = type == LetterPageType::Letters ? 37 : 59;
    return truncToInt(pixels * static_cast<long double>(screenPointsPerPixel));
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
        geometry.left = truncToInt((width - LetterCopies * geometry.copyStep) / 2);
        geometry.top = geometry.left - 5;
        geometry.rowPitch = LetterRowPitch;
        geometry.firstCopyAnchor =
            QPointF(geometry.left + geometry.copyStep / 2.0, geometry.top + 2 * FourLines::Space);
        geometry.pageNumberOrigin = QPoint(truncToInt(width) - 50, truncToInt(height) - 45);
        geometry.gridLineEnd = qreal(width - geometry.left - gridInset);
    } else {
        geometry.copiesPerRow = DigitCopies;
        geometry.copyStep = geometry.glyphSize;
        geometry.left = truncToInt((width - DigitCopies * geometry.glyphSize) / 2);
        geometry.top = geometry.left - 8;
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
