// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class PrivateFonts;
class QPainter;

inline const QString WelcomeMottoText = QStringLiteral("少年强则国强");

// Size (in points) and origin (in pixels) of the welcome motto for a main
// window of the given outer size.
struct WelcomeMottoLayout {
    int sizePoints;
    int x;
    int y;
};

WelcomeMottoLayout welcomeMottoLayout(int windowWidth, int windowHeight, double pointsPerPixel);

// Draws the motto in opaque black onto a pixel surface, in the sheet stroke
// font `family`. Nothing is drawn for a size below one point.
void drawWelcomeMotto(QPainter& painter, const PrivateFonts& fonts, const QString& family,
                      const WelcomeMottoLayout& layout, double pixelsPerPoint);
