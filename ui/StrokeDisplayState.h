// SPDX-License-Identifier: MIT
#pragma once

#include "strokes/AnimationPlayback.h"
#include "strokes/MovingDisplayContext.h"
#include "ui/StrokeQuery.h"

#include <QString>

// What the stroke-order query and its moving displays keep from one event to
// the next. The stroke-order tab owns it; the full-screen window's query and
// displays work on the same one, so that either window stops the other's
// animation and both show the same character.
struct StrokeDisplayState {
    QString CurrentChar;
    bool StopRequested = false; // the program is closing: queries do nothing
    bool AnimationStop = true;  // set to make a running animation stop
    bool QueryFinished = true;
    int SavedSelStart = 0;
    int StepIndex = 0;
    int RevealDelay = 0;
    AnimationPlayback Playback; // speed, pause and outline of the animation

    QueryState queryState() {
        return {AnimationStop, QueryFinished, StopRequested, CurrentChar, SavedSelStart};
    }
    AnimationFlags animationFlags() { return {AnimationStop, QueryFinished, RevealDelay}; }
};
