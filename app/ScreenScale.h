// SPDX-License-Identifier: MIT
#pragma once

class QScreen;

// Converts between screen pixels and points (1/72 inch).
struct ScreenScale {
    double PointsPerPixel;
    double PixelsPerPoint;
};

ScreenScale screenScaleForDpi(int pixelsPerInch);

// The screen's logical pixels per inch as a whole number; 96 without a screen.
int screenPixelsPerInch(const QScreen* screen);

// value × factor formed in extended precision and truncated toward zero, as
// every conversion between pixels, points and resolutions is.
int truncScaled(long double value, double factor);
