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
