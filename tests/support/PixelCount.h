// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

// How many pixels of `picture` have exactly the colour `colour`.
inline int countPixels(const QImage& picture, QRgb colour) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            count += picture.pixel(x, y) == colour;
    return count;
}

// How many pixels of `picture` are grey but not white, as a faint outline and
// its anti-aliased edges are (grids are coloured, revealed strokes blue).
inline int greyPixels(const QImage& picture) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb c = picture.pixel(x, y);
            count += qRed(c) == qGreen(c) && qGreen(c) == qBlue(c) && qRed(c) < 255;
        }
    return count;
}
