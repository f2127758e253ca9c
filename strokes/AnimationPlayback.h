// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <algorithm>

// How the child wants the animation played: its speed, whether it is held on
// the current line, and whether the whole character shows faintly under it.
// Both stroke-order windows share one instance; a running animation reads it
// after every line, so a change of speed or a pause takes effect at once.
struct AnimationPlayback {
    double speed = 1.0;   // 1 is the normal pace, 2 twice as fast
    bool paused = false;  // no line is revealed while set
    bool outline = false; // the faint outline of the whole character
};

// How long the animation takes to uncover one em, in milliseconds. A piece
// takes the share of it that its length along its direction has of the em
// size, so a character is written at the same pace in a cell of any size: 永
// (about two and a half em of lines) takes about four seconds in the
// main window's designed view, maximised and full screen alike.
inline constexpr int AnimationEmRevealTime = 1600;

// The time one line of the reveal takes in a cell of em size `emSize` pixels.
inline double revealLineTime(int emRevealTime, int emSize) {
    return emSize > 0 ? double(emRevealTime) / emSize : 0.0;
}

// The speeds the controls offer, slowest first; the normal pace is among them.
inline const QList<double>& animationSpeeds() {
    static const QList<double> speeds{0.5, 0.75, 1.0, 1.5, 2.0, 3.0};
    return speeds;
}
inline constexpr int NormalAnimationSpeedIndex = 2;

// "0.5×", "1×", "1.5×": how the controls name a speed.
inline QString animationSpeedLabel(double speed) {
    return QString::number(speed) + QStringLiteral("×");
}

// The time one line takes at `speed`: the normal line time divided by it. A
// speed outside the offered range (or no number at all) is held to its nearest
// end, so a stray value never stalls the animation or makes it instant.
inline double lineTimeAtSpeed(double normalLineTime, double speed) {
    const QList<double>& speeds = animationSpeeds();
    const double held =
        !(speed >= speeds.front()) ? speeds.front() : std::min(speed, speeds.back());
    return normalLineTime / held;
}
