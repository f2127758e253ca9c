// SPDX-License-Identifier: MIT
#pragma once

#include "strokes/AnimationPlayback.h"
#include "strokes/MovingDisplayContext.h"
#include "strokes/SheetSettings.h"

#include <QString>
#include <functional>

// What the full-screen window shares with the main window, handed over when
// the program creates it: the query state that both windows' queries work on,
// and callbacks that read the main window's fonts, tables and look at the
// moment they are needed (the fonts and tables go when the program closes,
// and the look follows the main window's controls).
struct FullScreenLink {
    AnimationFlags flags;
    bool& stopRequested;
    QString& currentChar;
    int& savedSelStart;
    int& stepIndex;
    std::function<MovingDisplayFonts()> fonts;
    std::function<SheetSettings()> look;
    // Whether the program supports `ch` (false once the tables are gone).
    std::function<bool(const QString& ch)> supports;
    // The direction string of `ch`'s animation pieces.
    std::function<QString(const QString& ch)> directions;
    // The animation's speed, pause and outline, set from either window.
    AnimationPlayback& playback;
};
