// SPDX-License-Identifier: MIT
#include "app/ScreenScale.h"

#include <QScreen>
#include <cmath>

ScreenScale screenScaleForDpi(int pixelsPerInch) {
    return {72.0 / pixelsPerInch, pixelsPerInch / 72.0};
}

int screenPixelsPerInch(const QScreen* screen) {
    constexpr int kStandardDpi = 96;
    if (!screen)
        return kStandardDpi;
    const int dpi = static_cast<int>(std::lround(screen->logicalDotsPerInch()));
    return dpi > 0 ? dpi : kStandardDpi;
}

int truncScaled(long double value, double factor) {
    return static_cast<int>(std::trunc(value * factor));
}
