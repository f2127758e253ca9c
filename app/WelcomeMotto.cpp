// SPDX-License-Identifier: MIT
#include "app/WelcomeMotto.h"

#include "strokes/GlyphModel.h"

#include <QPainter>
#include <cmath>

WelcomeMottoLayout welcomeMottoLayout(int windowWidth, int windowHeight, double pointsPerPixel) {
    const long double scaled = static_cast<long double>(windowWidth) / 6 * pointsPerPixel;
    const int size = static_cast<int>(std::trunc(scaled)) - 15;
    const int y = static_cast<int>(std::trunc((windowHeight - 200 - size) / 2.0L)) - 30;
    return {size, 0, y};
}

void drawWelcomeMotto(QPainter& painter, const PrivateFonts& fonts, const QString& family,
                      const WelcomeMottoLayout& layout, double pixelsPerPoint) {
    if (layout.sizePoints < 1)
        return;
    const long double emPixels = static_cast<long double>(layout.sizePoints) * pixelsPerPoint;
    const QPainterPath text = glyphOutline(
        fonts, family, WelcomeMottoText, static_cast<qreal>(emPixels), QPointF(layout.x, layout.y));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(text, QColor::fromRgba(0xFF000000u));
    painter.restore();
}
