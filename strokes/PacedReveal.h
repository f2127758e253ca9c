// SPDX-License-Identifier: MIT
#pragma once

#include "strokes/RevealPiece.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>
#include <functional>

// The pause between groups of three revealed lines, in milliseconds. It is a
// time budget, not a sleep added to the drawing: one line paints in far less
// time than the pause on any current machine, so the pace a child sees is
// set by this value alone: 永 in a 982 × 390 view (about 870 lines) takes
// about four and a half seconds.
inline constexpr int AnimationRevealDelay = 15;

// Shows an animation on a widget at a fixed pace while the window stays
// usable. After every line the widget is asked to repaint the line and
// pending events run; after every third line the reveal waits until
// `revealDelay` milliseconds have passed since the previous such pause,
// running events meanwhile. Stops when `stopRequested` says so or when the
// widget has gone.
class PacedReveal : public RevealHost {
public:
    PacedReveal(QWidget* view, std::function<bool()> stopRequested, int revealDelay);

    void repaint(const QRect& changed) override;
    bool lineDone(const QRect& line, bool pause) override;

private:
    bool mustStop() const;
    void runEventsUntilPaceAllows();

    QPointer<QWidget> m_view;
    std::function<bool()> m_stopRequested;
    int m_revealDelay;
    QElapsedTimer m_sincePause;
};
