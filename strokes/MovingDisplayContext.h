// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class PrivateFonts;

// The fonts and screen factors the moving displays draw with, handed over by
// the window that runs them. `fonts` is null once the program is closing.
struct MovingDisplayFonts {
    const PrivateFonts* fonts = nullptr;
    QString strokeFamily;
    QString animFamily;
    double pointsPerPixel = 0.75;
    double pixelsPerPoint = 4.0 / 3.0;
};

// The flags through which a running animation and the windows around it talk:
// they live in the stroke-order tab's display state and are read and written while
// the animation runs.
struct AnimationFlags {
    bool& animationStop;
    bool& queryFinished;
    int& revealDelay; // the time one em of reveal takes, in milliseconds
};
