// SPDX-License-Identifier: MIT
#include "strokes/PacedReveal.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>

PacedReveal::PacedReveal(QWidget* view, std::function<bool()> stopRequested, int revealDelay)
    : m_view(view), m_stopRequested(std::move(stopRequested)), m_revealDelay(revealDelay) {
    m_sincePause.start();
}

void PacedReveal::repaint(const QRect& changed) {
    if (m_view && !changed.isEmpty())
        m_view->update(changed);
}

bool PacedReveal::lineDone(const QRect& line, bool pause) {
    repaint(line);
    QCoreApplication::processEvents();
    if (pause && !mustStop())
        runEventsUntilPaceAllows();
    return !mustStop();
}

bool PacedReveal::mustStop() const {
    return !m_view || m_stopRequested();
}

void PacedReveal::runEventsUntilPaceAllows() {
    // Lines that took longer than the pause themselves need no wait (and a
    // negative time would make a deadline that never comes).
    const qint64 remaining = m_revealDelay - m_sincePause.elapsed();
    if (remaining > 0) {
        const QDeadlineTimer due(remaining, Qt::PreciseTimer);
        while (!due.hasExpired() && !mustStop()) {
            // Sleep in the event loop rather than the thread, so input, repaints
            // and timers are handled at once while the animation waits.
            QEventLoop loop;
            QTimer wake;
            wake.setSingleShot(true);
            wake.setTimerType(Qt::PreciseTimer);
            QObject::connect(&wake, &QTimer::timeout, &loop, &QEventLoop::quit);
            wake.start(static_cast<int>(std::max<qint64>(due.remainingTime(), 0)));
            loop.exec();
        }
    }
    m_sincePause.start();
}
