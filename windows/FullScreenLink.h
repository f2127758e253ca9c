// SPDX-License-Identifier: MIT
#pragma once

#include "strokes/MovingDisplayContext.h"
#include "strokes/SheetSettings.h"

#include <QString>

struct StrokeDisplayState;

// What the full-screen window takes from the stroke-order tab that opens it:
// the display state that both windows' queries work on, and the fonts, tables
// and look at the moment they are needed (the fonts and tables go when the
// program closes, and the look follows the tab's controls).
class FullScreenLink {
public:
    virtual StrokeDisplayState& displayState() = 0;
    // Null fonts once the program is closing.
    virtual MovingDisplayFonts displayFonts() const = 0;
    virtual SheetSettings look() const = 0;
    // Whether the program supports `ch` (false once the tables are gone).
    virtual bool supports(const QString& ch) const = 0;
    // The direction string of `ch`'s animation pieces.
    virtual QString directions(const QString& ch) const = 0;

protected:
    ~FullScreenLink() = default;
};
