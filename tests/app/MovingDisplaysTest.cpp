// SPDX-License-Identifier: MIT
// The animation and the stroke-by-stroke display on tab 1, and what happens
// when a query, a resize or closing the window arrives while they run.
#include "app/MainWindow.h"
#include "app/QueryType.h"
#include "strokes/RevealPiece.h"
#include "tests/support/FormControls.h"
#include "tests/support/PixelCount.h"
#include "tests/support/ScopedSeams.h"
#include "tests/support/WhenRevealing.h"
#include "ui/AnimationControls.h"
#include "ui/ImageBox.h"
#include "ui/RadioGroup.h"
#include "ui/ScrollBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Runs real animations and stroke steps and interrupts them at chosen moments. An animation keeps
// handling events while query() is still on the stack, so an interruption is registered with
// onceRevealing first and fires inside that call; the checks after it see the animation ended or
// stopped. Two flags tell the states apart: both AnimationStop and QueryFinished true is idle,
// AnimationStop false with QueryFinished true is an animation that ran to its end, and
// QueryFinished false is one in progress. The timer tmr2 holds a query deferred by a stop, tmr1
// steps through the strokes.
class MovingDisplays : public ::testing::Test {
protected:
    ScopedSeams seams;
    MainWindow form;
    // Both references bind into form, so they must stay declared after it. The state they refer to
    // can still be read after the window has been closed, as closing does not destroy the form.
    SharedState& state = form.state();
    StrokeDisplayState& strokeState = form.strokeOrderTab().displayState();

    // Waits until the window is active, not merely exposed, so each case starts with the window
    // ready for input.
    void SetUp() override {
        form.show();
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    // Types `text`, chooses the query type and queries; an animation has
    // ended or been stopped when this returns.
    void query(const QString& text, QueryType type) {
        control<RadioGroup>(form, "rg11")->setItemIndex(int(type));
        control<QLineEdit>(form, "edt1")->setText(text);
        control<QLineEdit>(form, "edt1")->selectAll();
        form.strokeOrderTab().runQuery();
    }

    // Waits for the deferred query to run.
    bool deferredQueryRan() {
        return QTest::qWaitFor([this] { return !control<QTimer>(form, "tmr2")->isActive(); }, 3000);
    }

    // Counts in the picture itself, so the figure does not depend on whether tab 1 is on screen at
    // the time.
    int revealedPixels() const {
        return countPixels(control<ImageBox>(form, "img1")->picture(), RevealedPixel);
    }
};

} // namespace

TEST_F(MovingDisplays, AnAnimationFillsTheViewAndEndsInTheStateAnimationOver) {
    query(QStringLiteral("一"), QueryType::Animation);
    // Compared with the viewport's size without scroll bars: an animation takes the whole view and
    // must not leave room for them.
    EXPECT_EQ(control<ImageBox>(form, "img1")->size(),
              control<ScrollBox>(form, "scrlbx1")->maximumViewportSize());
    EXPECT_GT(revealedPixels(), 1000);
    // Still false after the end: this is how a finished animation differs from the idle state, and
    // it makes the next query defer.
    EXPECT_FALSE(strokeState.AnimationStop);
    EXPECT_TRUE(strokeState.QueryFinished);
    EXPECT_EQ(control<QLineEdit>(form, "edt1")->selectedText(), QStringLiteral("一"));
}

TEST_F(MovingDisplays, TheQueryAfterAFinishedAnimationWaitsForTheDeferral) {
    query(QStringLiteral("一"), QueryType::Animation);
    control<RadioGroup>(form, "rg11")->setItemIndex(int(QueryType::StrokeOrder));
    // The finished animation left AnimationStop false, so this query sets it and starts tmr2
    // instead of drawing. The old picture has to stay until the timer fires, or the view would go
    // blank in between.
    form.strokeOrderTab().runQuery();
    EXPECT_TRUE(strokeState.AnimationStop);
    EXPECT_TRUE(control<QTimer>(form, "tmr2")->isActive());
    EXPECT_GT(revealedPixels(), 0); // the animation is still shown
    ASSERT_TRUE(deferredQueryRan());
    EXPECT_EQ(revealedPixels(), 0); // now the sheet
    EXPECT_FALSE(control<ImageBox>(form, "img1")->isBlank());
}

TEST_F(MovingDisplays, AQueryDuringAnAnimationStopsItAndShowsTheNewDisplayAfterTheDeferral) {
    // Registered before the query, since query() does not return until the animation is over or
    // stopped.
    onceRevealing(control<ImageBox>(form, "img1"), [this] {
        control<RadioGroup>(form, "rg11")
            ->setItemIndex(int(QueryType::StrokeOrder)); // as rg11's click does
        form.strokeOrderTab().runQuery();
    });
    query(QStringLiteral("永"), QueryType::Animation);
    // Stopped after a few lines: "cancel asked", then the query returned.
    EXPECT_GT(revealedPixels(), 0);
    // More than none and fewer than 3000 places the stop part of the way: the animation had begun
    // but was not drawn to its end.
    EXPECT_LT(revealedPixels(), 3000);
    EXPECT_TRUE(strokeState.AnimationStop);
    EXPECT_TRUE(strokeState.QueryFinished);
    EXPECT_TRUE(control<QTimer>(form, "tmr2")->isActive());

    ASSERT_TRUE(deferredQueryRan());
    EXPECT_EQ(revealedPixels(), 0);
    EXPECT_FALSE(control<ImageBox>(form, "img1")->isBlank());
    EXPECT_TRUE(strokeState.AnimationStop); // idle
    EXPECT_TRUE(strokeState.QueryFinished);
}

TEST_F(MovingDisplays, AQueryCarriedOutWhileTheCancelIsPendingIsNotDrawnOver) {
    // Two queries in one pass of events: the first asks the animation to
    // stop, the second finds the flag set and starts an animation of its own.
    onceRevealing(control<ImageBox>(form, "img1"), [this] {
        form.strokeOrderTab().runQuery();
        control<QLineEdit>(form, "edt1")->setText(QStringLiteral("一"));
        control<QLineEdit>(form, "edt1")->selectAll();
        form.strokeOrderTab().runQuery();
    });
    query(QStringLiteral("永"), QueryType::Animation);
    // 永 stopped at its next line: only the flat stroke of 一 is in the view.
    const QImage picture = control<ImageBox>(form, "img1")->picture();
    int topRowsBlue = 0;
    // 一 is one flat stroke at middle height, while 永 begins with a dot near the top, so any
    // revealed pixel in the upper third would come from 永.
    for (int y = 0; y < picture.height() / 3; ++y)
        for (int x = 0; x < picture.width(); ++x)
            topRowsBlue += picture.pixel(x, y) == RevealedPixel;
    EXPECT_EQ(topRowsBlue, 0);
    EXPECT_GT(revealedPixels(), 1000);
    ASSERT_TRUE(deferredQueryRan()); // the first query still runs once more
}

TEST_F(MovingDisplays, ResizingDuringAnAnimationRestartsItInTheNewSize) {
    // Larger: the window is at its smallest, the designed size.
    onceRevealing(control<ImageBox>(form, "img1"),
                  [this] { form.resize(form.width() + 200, form.height()); });
    query(QStringLiteral("一"), QueryType::Animation);
    EXPECT_TRUE(control<QTimer>(form, "tmr2")->isActive()); // the resize's query is deferred
    ASSERT_TRUE(deferredQueryRan());                        // and animates 一 again, to its end
    // The picture must have the size of the widened view, which shows that it was made anew and
    // not carried over from before the resize.
    EXPECT_EQ(control<ImageBox>(form, "img1")->picture().size(),
              control<ScrollBox>(form, "scrlbx1")->maximumViewportSize());
    EXPECT_GT(revealedPixels(), 1000);
    EXPECT_FALSE(strokeState.AnimationStop); // animation over
    EXPECT_TRUE(strokeState.QueryFinished);
}

TEST_F(MovingDisplays, SwitchingTabsDuringAnAnimationLeavesItRunning) {
    onceRevealing(control<ImageBox>(form, "img1"), [this] {
        // A switch away from tab 1 does not count as a cancel. Had it stopped the animation,
        // AnimationStop would be true afterwards.
        control<QTabWidget>(form, "pgc1")->setCurrentWidget(control<QWidget>(form, "ts3"));
    });
    query(QStringLiteral("一"), QueryType::Animation);
    EXPECT_FALSE(strokeState.AnimationStop); // ran to its end
    EXPECT_GT(revealedPixels(), 1000);
}

TEST_F(MovingDisplays, ClosingDuringAnAnimationStopsItAndNoQueryRunsAfterwards) {
    bool closedWhileAnimating = false;
    onceRevealing(control<ImageBox>(form, "img1"), [this, &closedWhileAnimating] {
        form.strokeOrderTab().runQuery(); // a deferred query is pending when the window closes
        // Recorded inside the callback, because by the time query() returns the flag no longer
        // shows whether the window was closed in the middle of an animation.
        closedWhileAnimating = !strokeState.QueryFinished;
        form.close();
    });
    query(QStringLiteral("永"), QueryType::Animation);
    EXPECT_TRUE(closedWhileAnimating);
    EXPECT_TRUE(strokeState.StopRequested);
    EXPECT_TRUE(strokeState.AnimationStop);
    EXPECT_FALSE(state.PrivateFonts);
    // The generation is taken after closing, then compared once tmr2 is at rest. Whether the timer
    // was stopped or fired without effect, the picture may not change: the fonts a query draws
    // with are already released.
    const quint64 shown = control<ImageBox>(form, "img1")->pictureGeneration();
    ASSERT_TRUE(deferredQueryRan());
    EXPECT_EQ(control<ImageBox>(form, "img1")->pictureGeneration(), shown);
    EXPECT_TRUE(seams.dialogs.messages.isEmpty());
}

TEST_F(MovingDisplays, TheStrokeStepsOfAOneStrokeCharacterEndAtTheThirdTick) {
    query(QStringLiteral("一"), QueryType::StrokeSteps);
    EXPECT_TRUE(control<QTimer>(form, "tmr1")->isActive());
    // The index starts at -1, the frame with the empty cell, so that the character's strokes
    // appear from the second frame on.
    EXPECT_EQ(strokeState.StepIndex, -1);
    EXPECT_EQ(countPixels(control<ImageBox>(form, "img1")->picture(), qRgb(0, 0, 0)),
              0); // the empty cell
    // Three ticks take the index from -1 through 0 and 1 to 2, where the timer stops. At 800 ms
    // each that is 2.4 seconds, within the limit of 5.
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return !control<QTimer>(form, "tmr1")->isActive(); }, 5000));
    EXPECT_EQ(strokeState.StepIndex, 2); // frames -1, 0 and 1 were drawn by the ticks
    EXPECT_GT(countPixels(control<ImageBox>(form, "img1")->picture(), qRgb(0, 0, 0)), 1000);
}

TEST_F(MovingDisplays, AQueryEndsTheStrokeSteps) {
    query(QStringLiteral("永"), QueryType::StrokeSteps);
    ASSERT_TRUE(control<QTimer>(form, "tmr1")->isActive());
    control<RadioGroup>(form, "rg11")->setItemIndex(int(QueryType::StrokeOrder));
    form.strokeOrderTab().runQuery();
    // Checked with no events handled since the query, so the query itself has to stop the timer;
    // one more tick would draw a step over the new display.
    EXPECT_FALSE(control<QTimer>(form, "tmr1")->isActive());
}

// The animation's controls on tab 1: speed, pause and resume, replay, outline.

TEST_F(MovingDisplays, TheAnimationControlsStartAtTheNormalPaceUnpausedWithoutOutline) {
    const auto* speed = form.findChild<QComboBox*>(QStringLiteral("cbAnimSpeed"));
    const auto* pause = form.findChild<QPushButton*>(QStringLiteral("btnPause"));
    const auto* replay = form.findChild<QPushButton*>(QStringLiteral("btnReplay"));
    const auto* outline = form.findChild<QCheckBox*>(QStringLiteral("cbAnimOutline"));
    // Fatal, as the lookups give null for a missing name and all four pointers are used below.
    ASSERT_TRUE(speed && pause && replay && outline);
    QStringList speeds;
    for (int i = 0; i < speed->count(); ++i)
        speeds << speed->itemText(i);
    // The order matters beyond the display: a speed is chosen by its index, 2 being the normal
    // pace and 5 the fastest.
    EXPECT_EQ(speeds,
              (QStringList{QStringLiteral("0.5×"), QStringLiteral("0.75×"), QStringLiteral("1×"),
                           QStringLiteral("1.5×"), QStringLiteral("2×"), QStringLiteral("3×")}));
    EXPECT_EQ(speed->currentText(), QStringLiteral("1×"));
    EXPECT_EQ(pause->text(), QStringLiteral("暂停"));
    EXPECT_FALSE(pause->isEnabled()); // nothing to pause yet
    EXPECT_EQ(replay->text(), QStringLiteral("重播"));
    EXPECT_EQ(outline->text(), QStringLiteral("显示轮廓"));
    EXPECT_FALSE(outline->isChecked());
    EXPECT_EQ(strokeState.Playback.speed, 1.0);
    EXPECT_FALSE(strokeState.Playback.outline);
}

TEST_F(MovingDisplays, PauseHoldsTheFrameUntilResumedAndTheAnimationGoesOnFromIt) {
    QPushButton* pause = control<AnimationControls>(form, "animControls")->btnPause;
    QString pausedCaption, resumedCaption;
    int atPause = -1, laterInThePause = -1;
    // The paused animation goes on handling events, which is what lets the timer below fire and
    // resume it. query() cannot return before that, so the local variables captured by reference
    // are still alive when both callbacks use them.
    onceRevealing(control<ImageBox>(form, "img1"), [&] {
        pause->click();
        pausedCaption = pause->text();
        atPause = revealedPixels();
        QTimer::singleShot(150, &form, [&] {
            laterInThePause = revealedPixels();
            pause->click();
            resumedCaption = pause->text();
        });
    });
    query(QStringLiteral("一"), QueryType::Animation);
    EXPECT_EQ(pausedCaption, QStringLiteral("继续"));
    EXPECT_GT(atPause, 0);
    // 150 ms pass between the two counts, so an animation that merely slowed down would show more
    // pixels the second time.
    EXPECT_EQ(laterInThePause, atPause); // no line revealed while paused
    EXPECT_EQ(resumedCaption, QStringLiteral("暂停"));
    EXPECT_GT(revealedPixels(), 1000); // went on to its end
    EXPECT_FALSE(strokeState.AnimationStop);
    EXPECT_FALSE(pause->isEnabled());
}

// The outline switched while paused shows (and hides) at once under the
// lines revealed so far, and the animation stays paused where it was.
TEST_F(MovingDisplays, TheOutlineSwitchedWhilePausedShowsAtOnceAndKeepsThePause) {
    AnimationControls* controls = control<AnimationControls>(form, "animControls");
    quint64 generation = 0;
    int atPause = -1, withOutline = -1, greyWith = -1, greyWithout = -1;
    bool stillPaused = false;
    // Each step waits 60 ms for the paused animation to take up the change before the picture is
    // read: first the baseline, then the outline on, then off, and at last the resume. Without the
    // final click the query would never return.
    onceRevealing(control<ImageBox>(form, "img1"), [&] {
        controls->btnPause->click();
        QTimer::singleShot(60, &form, [&] { // held after the line in progress
            generation = control<ImageBox>(form, "img1")->pictureGeneration();
            atPause = revealedPixels();
            controls->cbAnimOutline->setChecked(true);
            QTimer::singleShot(60, &form, [&] {
                greyWith = greyPixels(control<ImageBox>(form, "img1")->picture());
                withOutline = revealedPixels();
                stillPaused = strokeState.Playback.paused &&
                              controls->btnPause->text() == QStringLiteral("继续");
                controls->cbAnimOutline->setChecked(false);
                QTimer::singleShot(60, &form, [&] {
                    greyWithout = greyPixels(control<ImageBox>(form, "img1")->picture());
                    controls->btnPause->click();
                });
            });
        });
    });
    query(QStringLiteral("永"), QueryType::Animation);
    EXPECT_GT(atPause, 0);
    EXPECT_GT(greyWith, 20);
    // Equal counts show both that no further line appeared and that switching the outline on did
    // not wipe those already drawn.
    EXPECT_EQ(withOutline, atPause); // the same line, nothing redrawn from the start
    EXPECT_TRUE(stillPaused);
    EXPECT_EQ(greyWithout, 0);
    // Revealing lines does not raise the generation, a new picture does. It must therefore be the
    // same at the end as during the pause, although the rest of the character was drawn in the
    // meantime.
    EXPECT_EQ(control<ImageBox>(form, "img1")->pictureGeneration(), generation); // never restarted
    EXPECT_GT(revealedPixels(), 1000); // and went on to its end
    EXPECT_EQ(greyPixels(control<ImageBox>(form, "img1")->picture()), 0);
}

TEST_F(MovingDisplays, AQueryWhilePausedStopsTheAnimationAndRunsTheNewOne) {
    QPushButton* pause = control<AnimationControls>(form, "animControls")->btnPause;
    onceRevealing(control<ImageBox>(form, "img1"), [&] {
        pause->click();
        // The delay lets the animation settle into its pause, so the query reaches one that is
        // waiting rather than one that is drawing.
        QTimer::singleShot(50, &form, [&] {
            control<RadioGroup>(form, "rg11")->setItemIndex(int(QueryType::StrokeOrder));
            form.strokeOrderTab().runQuery();
        });
    });
    query(QStringLiteral("永"), QueryType::Animation);
    // The pause has to give way to the stop: the animation ends where it was held, without drawing
    // the remaining lines first.
    EXPECT_LT(revealedPixels(), 3000);
    EXPECT_TRUE(strokeState.AnimationStop);
    EXPECT_TRUE(control<QTimer>(form, "tmr2")->isActive());
    ASSERT_TRUE(deferredQueryRan());
    EXPECT_EQ(revealedPixels(), 0); // the sheet now
    EXPECT_FALSE(control<ImageBox>(form, "img1")->isBlank());
    // The pause belongs to the stopped animation and must not pass to the next; the button is back
    // at its first caption and disabled, with nothing left to pause.
    EXPECT_FALSE(strokeState.Playback.paused);
    EXPECT_EQ(pause->text(), QStringLiteral("暂停"));
    EXPECT_FALSE(pause->isEnabled());
}

TEST_F(MovingDisplays, ClosingWhilePausedEndsTheAnimation) {
    onceRevealing(control<ImageBox>(form, "img1"), [&] {
        control<AnimationControls>(form, "animControls")->btnPause->click();
        // Closed from a timer, so that the window goes while the animation is held and not within
        // the click that paused it.
        QTimer::singleShot(50, &form, [&] { form.close(); });
    });
    query(QStringLiteral("永"), QueryType::Animation); // returns: the pause does not hold it
    EXPECT_TRUE(strokeState.StopRequested);
    EXPECT_TRUE(strokeState.AnimationStop);
    EXPECT_FALSE(state.PrivateFonts);
    EXPECT_LT(revealedPixels(), 3000);
}

TEST_F(MovingDisplays, ReplayShowsTheCurrentCharactersAnimationAgainAtOnce) {
    query(QStringLiteral("一"), QueryType::StrokeOrder);
    ASSERT_EQ(revealedPixels(), 0);
    // The first pass starts from a sheet, the second from a finished animation. An ordinary query
    // would be deferred in the second, but a replay must draw at once in both, with tmr2 left at
    // rest.
    for (int replay = 0; replay < 2; ++replay) {
        const quint64 shown = control<ImageBox>(form, "img1")->pictureGeneration();
        control<AnimationControls>(form, "animControls")->btnReplay->click();
        // Replay also moves the query type to the animation, so the choice on screen agrees with
        // what is shown.
        EXPECT_EQ(control<RadioGroup>(form, "rg11")->itemIndex(), int(QueryType::Animation));
        EXPECT_GT(control<ImageBox>(form, "img1")->pictureGeneration(), shown);
        EXPECT_GT(revealedPixels(), 1000);
        EXPECT_FALSE(control<QTimer>(form, "tmr2")->isActive()); // nothing was running to wait for
        EXPECT_EQ(control<QLineEdit>(form, "edt1")->selectedText(), QStringLiteral("一"));
    }
}

TEST_F(MovingDisplays, ReplayDuringAnAnimationRestartsItOnceItHasStopped) {
    int stoppedAt = -1;
    onceRevealing(control<ImageBox>(form, "img1"),
                  [&] { control<AnimationControls>(form, "animControls")->btnReplay->click(); });
    query(QStringLiteral("一"), QueryType::Animation);
    // Taken when the first run has stopped and before the deferral ends, as a measure that the
    // replay must exceed.
    stoppedAt = revealedPixels();
    EXPECT_TRUE(control<QTimer>(form, "tmr2")->isActive());
    ASSERT_TRUE(deferredQueryRan());
    EXPECT_GT(revealedPixels(), stoppedAt);
    EXPECT_GT(revealedPixels(), 1000);
    EXPECT_FALSE(strokeState.AnimationStop); // the replay ran to its end
}

TEST_F(MovingDisplays, TheSpeedAndTheOutlineGoToThePlaybackAndTheOutlineReplays) {
    AnimationControls* controls = control<AnimationControls>(form, "animControls");
    // The last entry, 3×. The value is checked before any query, so a choice made while nothing
    // runs already counts for the next animation.
    controls->cbAnimSpeed->setCurrentIndex(5);
    EXPECT_EQ(strokeState.Playback.speed, 3.0);
    query(QStringLiteral("一"), QueryType::Animation);
    const quint64 shown = control<ImageBox>(form, "img1")->pictureGeneration();
    // With a finished animation on screen the switch plays it again within this call, so the
    // generation rises. While paused, the outline is changed in the same picture instead.
    controls->cbAnimOutline->setChecked(true);
    EXPECT_TRUE(strokeState.Playback.outline);
    EXPECT_GT(control<ImageBox>(form, "img1")->pictureGeneration(),
              shown); // animated again, with the outline
    EXPECT_GT(greyPixels(control<ImageBox>(form, "img1")->picture()), 20);

    // On the sheet the outline box changes nothing shown.
    query(QStringLiteral("一"), QueryType::StrokeOrder);
    // The sheet follows an animation that ran to its end, so its query is deferred. Without the
    // wait the generation below would still be that of the animation.
    ASSERT_TRUE(deferredQueryRan());
    const quint64 sheet = control<ImageBox>(form, "img1")->pictureGeneration();
    controls->cbAnimOutline->setChecked(false);
    EXPECT_EQ(control<ImageBox>(form, "img1")->pictureGeneration(), sheet);
}
