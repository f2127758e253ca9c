// SPDX-License-Identifier: MIT
#include "strokes/PacedReveal.h"

#include <QThread>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

TEST(PacedReveal, RunsPendingEventsAfterEveryLine) {
    QWidget view;
    PacedReveal host(
        &view, [] { return false; }, 0);
    bool handled = false;
    QTimer::singleShot(0, &view, [&] { handled = true; });
    EXPECT_TRUE(host.lineDone(QRect(0, 0, 1, 10), false));
    EXPECT_TRUE(handled);
}

TEST(PacedReveal, LinesSlowerThanThePauseGoOnWithoutWaiting) {
    QWidget view;
    PacedReveal host(
        &view, [] { return false; }, 1);
    QThread::msleep(5); // the lines since the last pause took longer than it
    EXPECT_TRUE(host.lineDone(QRect(0, 0, 1, 10), true));
}

TEST(PacedReveal, StopsWhenAnEventDuringThePauseAsksForIt) {
    QWidget view;
    bool stop = false;
    PacedReveal host(
        &view, [&] { return stop; }, 50);
    QTimer::singleShot(0, &view, [&] { stop = true; });
    EXPECT_FALSE(host.lineDone(QRect(0, 0, 1, 10), true));
}

TEST(PacedReveal, StopsWhenTheViewIsGone) {
    auto view = std::make_unique<QWidget>();
    PacedReveal host(
        view.get(), [] { return false; }, 0);
    QTimer::singleShot(0, view.get(), [&] { view.reset(); });
    EXPECT_FALSE(host.lineDone(QRect(0, 0, 1, 10), true));
    host.repaint(QRect(0, 0, 5, 5)); // nothing left to repaint, and no crash
}
