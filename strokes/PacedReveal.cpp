// SPDX-License-Identifier: MIT
#include "strokes/PacedReveal.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <cmath>

namespace {

// Events that keep the reveal this much longer than asked for (a modal window
// opened during it) move its schedule on by that time, so it does not rush
// through the lines it missed afterwards. Lines that are merely slow are made
// up for at the next pauses.
constexpr double StallTime = 100;

} // namespace

PacedReveal::PacedReveal(QWidget* view, std::function<bool()> stopRequested, double lineTime)
    : m_view(view), m_stopRequested(std::move(stopRequested)), m_lineTime(lineTime) {
    m_clock.start();
}

void PacedReveal::repaint(const QRect& changed) {
    if (m_view && !changed.isEmpty())
        m_view->update(changed);
}

bool PacedReveal::lineDone(const QRect& line, bool pause) {
    repaint(line);
    m_due += m_lineTime;
    const double before = elapsed();
    QCoreApplication::processEvents();
    forgiveStall(elapsed() - before);
    if (pause && !mustStop())
        runEventsUntilScheduled();
    return !mustStop();
}

bool PacedReveal::mustStop() const {
    return !m_view || m_stopRequested();
}

double PacedReveal::elapsed() const {
    return m_clock.nsecsElapsed() / 1e6;
}

void PacedReveal::forgiveStall(double overrun) {
    if (overrun > StallTime)
        m_due += overrun;
}

void PacedReveal::runEventsUntilScheduled() {
    // Waits of under a millisecond are left to add up: the schedule carries
    // them to a later pause.
    for (double remaining = m_due - elapsed(); remaining >= 1 && !mustStop();
         remaining = m_due - elapsed()) {
        // Sleep in the event loop rather than the thread, so input, repaints
        // and timers are handled at once while the animation waits.
        QEventLoop loop;
        QTimer wake;
        wake.setSingleShot(true);
        wake.setTimerType(Qt::PreciseTimer);
        QObject::connect(&wake, &QTimer::timeout, &loop, &QEventLoop::quit);
        const int wait = static_cast<int>(std::floor(remaining));
        const double before = elapsed();
        wake.start(wait);
        loop.exec();
        forgiveStall(elapsed() - before - wait);
    }
}
