// SPDX-License-Identifier: MIT
// The full-screen window opened from the main window, as a teacher uses it.
#include "windows/FullScreenWindow.h"

#include "app/MainWindow.h"
#include "strokes/RevealPiece.h"
#include "tests/support/FormControls.h"
#include "tests/support/FullScreenOpening.h"
#include "tests/support/PixelCount.h"
#include "tests/support/ScopedSeams.h"
#include "tests/support/WhenRevealing.h"
#include "ui/AnimationControls.h"
#include "ui/ColorSwatch.h"
#include "ui/ImageBox.h"
#include "ui/QueryBox.h"
#include "ui/RadioGroup.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

enum FullScreenType { Sheet = 0, Animation = 1, StrokeSteps = 2 };

class FullScreen : public ::testing::Test {
protected:
    ScopedSeams seams;
    MainWindow form;
    FullScreenWindow form2{form.fullScreenLink()};
    SharedState& state = form.state();
    StrokeDisplayState& strokeState = form.strokeOrderTab().displayState();

    void SetUp() override {
        form.setFullScreenWindow(&form2);
        form.showMaximized();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    void openFullScreen(const std::function<void()>& whileOpen) {
        ::openFullScreen(form, form2, whileOpen);
    }

    // Types `text` into the full-screen box, chooses the display and queries.
    void query(const QString& text, FullScreenType display) {
        control<RadioGroup>(form2, "rg1")->setItemIndex(display);
        control<QueryBox>(form2, "edt1")->setText(text);
        control<QueryBox>(form2, "edt1")->selectAll();
        form2.runQuery();
    }

    bool deferredQueryRan() {
        return QTest::qWaitFor([this] { return !control<QTimer>(form2, "tmr2")->isActive(); },
                               3000);
    }

    int revealedPixels() const {
        return countPixels(control<ImageBox>(form2, "img1")->picture(), RevealedPixel);
    }
};

// Pixels of `picture` inside `area` for which `matches` holds.
int pixelsIn(const QImage& picture, const QRect& area, const std::function<bool(QRgb)>& matches) {
    int count = 0;
    const QRect inside = area & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += matches(picture.pixel(x, y));
    return count;
}

bool isRed(QRgb c) {
    return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80;
}

// Green, or green blended with the white around it at an edge.
bool isGreen(QRgb c) {
    return qGreen(c) > 200 && qRed(c) < 180 && qBlue(c) < 180;
}

} // namespace

TEST_F(FullScreen, IsABorderlessMaximisedWhiteWindowWithItsBarAtTheBottom) {
    EXPECT_EQ(form2.windowTitle(), QStringLiteral("全屏模式"));
    EXPECT_TRUE(form2.windowFlags() & Qt::FramelessWindowHint);
    const QList<std::pair<QWidget*, const char*>> captions{
        {control<QPushButton>(form2, "btn1"), "查笔顺"},
        {control<QPushButton>(form2, "btn3"), "上一个"},
        {control<QPushButton>(form2, "btn4"), "下一个"},
        {control<QPushButton>(form2, "btn2"), "退出全屏（ESC）"}};
    for (const auto& [button, caption] : captions)
        EXPECT_EQ(static_cast<QPushButton*>(button)->text(), QString::fromUtf8(caption));
    EXPECT_EQ(control<QLabel>(form2, "lbl1")->text(), QStringLiteral("请输入汉字："));
    EXPECT_EQ(control<QCheckBox>(form2, "chk1")->text(), QStringLiteral("显示笔画序号"));
    EXPECT_FALSE(control<QCheckBox>(form2, "chk1")->isChecked());
    EXPECT_EQ(control<RadioGroup>(form2, "rg1")->caption(), QStringLiteral("类型"));
    EXPECT_EQ(control<RadioGroup>(form2, "rg1")->items(),
              (QStringList{QStringLiteral("查询笔顺"), QStringLiteral("动画演示"),
                           QStringLiteral("逐笔显示")}));
    EXPECT_EQ(control<RadioGroup>(form2, "rg1")->itemIndex(), 0);
    EXPECT_EQ(control<QTimer>(form2, "tmr1")->interval(), 800);
    EXPECT_EQ(control<QTimer>(form2, "tmr2")->interval(), 500);

    openFullScreen([this] {
        EXPECT_TRUE(form2.isMaximized());
        EXPECT_TRUE(form2.isModal());
        EXPECT_EQ(form2.ScreenArea(), 1920 * 1080);
        EXPECT_EQ(control<QFrame>(form2, "pnl1")->height(), 40);
        EXPECT_EQ(control<QFrame>(form2, "pnl1")->geometry().bottom(), form2.height() - 1);
        EXPECT_EQ(control<ImageBox>(form2, "img1")->geometry(), QRect(0, 0, 1920, 1040));
        EXPECT_TRUE(control<ImageBox>(form2, "img1")->isBlank()); // nothing is drawn on opening
        EXPECT_FALSE(control<QTimer>(form2, "tmr1")->isActive() ||
                     control<QTimer>(form2, "tmr2")->isActive());
    });
    EXPECT_FALSE(form2.isVisible());
}

TEST_F(FullScreen, OpeningStopsTheMainWindowsDisplaysAndCopiesTheQueryOnce) {
    control<QLineEdit>(form, "edt1")->setText(QStringLiteral("永远"));
    control<RadioGroup>(form, "rg11")->setItemIndex(StrokeSteps);
    form.strokeOrderTab().runQuery();
    ASSERT_TRUE(control<QTimer>(form, "tmr1")->isActive());
    strokeState.AnimationStop = false; // as after an animation of the main window
    openFullScreen([this] {
        EXPECT_FALSE(control<QTimer>(form, "tmr1")->isActive());
        EXPECT_TRUE(strokeState.AnimationStop);
        EXPECT_EQ(control<QueryBox>(form2, "edt1")->text(), QStringLiteral("永远"));
        control<QueryBox>(form2, "edt1")->setText(QStringLiteral("我"));
    });
    control<QLineEdit>(form, "edt1")->setText(QStringLiteral("天"));
    openFullScreen(
        [this] { EXPECT_EQ(control<QueryBox>(form2, "edt1")->text(), QStringLiteral("我")); });
}

TEST_F(FullScreen, OpeningDuringAnAnimationOfTheMainWindowStopsIt) {
    bool stoppedWhileOpen = false;
    onceRevealing(control<ImageBox>(form, "img1"), [this, &stoppedWhileOpen] {
        openFullScreen([this, &stoppedWhileOpen] { stoppedWhileOpen = strokeState.AnimationStop; });
    });
    control<RadioGroup>(form, "rg11")->setItemIndex(Animation);
    control<QLineEdit>(form, "edt1")->setText(QStringLiteral("永"));
    form.strokeOrderTab().runQuery();
    EXPECT_TRUE(stoppedWhileOpen);
    EXPECT_GT(countPixels(control<ImageBox>(form, "img1")->picture(), RevealedPixel), 0);
    EXPECT_LT(countPixels(control<ImageBox>(form, "img1")->picture(), RevealedPixel),
              3000); // a few lines only
    EXPECT_TRUE(strokeState.AnimationStop);
    EXPECT_TRUE(strokeState.QueryFinished);
}

TEST_F(FullScreen, EscDuringAnAnimationClosesOnlyAfterItsLastPiece) {
    int wholeCharacter = 0;
    bool openAfterEsc = false;
    openFullScreen([&] {
        query(QStringLiteral("一"), Animation);
        wholeCharacter = revealedPixels();
        strokeState.AnimationStop = true; // idle again, so the next query is not deferred
        onceRevealing(control<ImageBox>(form2, "img1"), [&] {
            QTest::keyClick(control<QueryBox>(form2, "edt1"), Qt::Key_Escape);
            openAfterEsc = form2.isVisible();
        });
        query(QStringLiteral("一"), Animation);
        EXPECT_FALSE(form2.isVisible());
    });
    EXPECT_TRUE(openAfterEsc);
    EXPECT_GT(wholeCharacter, 1000);
    EXPECT_EQ(revealedPixels(), wholeCharacter);
    EXPECT_FALSE(strokeState.AnimationStop); // it ran to its end
}

TEST_F(FullScreen, ClosingDropsADeferredQuery) {
    openFullScreen([this] {
        query(QStringLiteral("一"), Animation); // ran to its end: the next query is deferred
        query(QStringLiteral("永"), Sheet);
        ASSERT_TRUE(control<QTimer>(form2, "tmr2")->isActive());
        QTest::keyClick(control<QueryBox>(form2, "edt1"), Qt::Key_Escape);
        EXPECT_FALSE(form2.isVisible());
    });
    EXPECT_FALSE(control<QTimer>(form2, "tmr2")->isActive());
    EXPECT_EQ(strokeState.CurrentChar, QStringLiteral("一"));
}

TEST_F(FullScreen, TheExitButtonStopsAnAnimationAtOnce) {
    openFullScreen([this] {
        onceRevealing(control<ImageBox>(form2, "img1"),
                      [this] { control<QPushButton>(form2, "btn2")->click(); });
        query(QStringLiteral("永"), Animation);
        EXPECT_FALSE(form2.isVisible());
    });
    EXPECT_GT(revealedPixels(), 0);
    EXPECT_LT(revealedPixels(), 3000);
    EXPECT_TRUE(strokeState.AnimationStop);
}

TEST_F(FullScreen, AQueryDuringAnAnimationIsDeferredThroughThisWindowsTimer) {
    openFullScreen([this] {
        bool deferredHere = false;
        onceRevealing(control<ImageBox>(form2, "img1"), [this, &deferredHere] {
            control<RadioGroup>(form2, "rg1")->setItemIndex(Sheet);
            form2.displayTypeChanged();
            deferredHere = control<QTimer>(form2, "tmr2")->isActive() &&
                           !control<QTimer>(form, "tmr2")->isActive();
        });
        query(QStringLiteral("永"), Animation);
        EXPECT_TRUE(deferredHere);
        EXPECT_TRUE(strokeState.AnimationStop);
        ASSERT_TRUE(deferredQueryRan());
        EXPECT_EQ(revealedPixels(), 0); // the sheet now
        EXPECT_FALSE(control<ImageBox>(form2, "img1")->isBlank());
        EXPECT_EQ(strokeState.CurrentChar, QStringLiteral("永"));
    });
}

TEST_F(FullScreen, NextOnTheLastCharacterShowsItAgain) {
    openFullScreen([this] {
        control<QueryBox>(form2, "edt1")->setText(QStringLiteral("永远"));
        control<QueryBox>(form2, "edt1")->setSelection(1, 1);
        control<QPushButton>(form2, "btn4")->click();
        EXPECT_EQ(strokeState.CurrentChar, QStringLiteral("远"));
        EXPECT_EQ(control<QueryBox>(form2, "edt1")->selectedText(), QStringLiteral("远"));
        const quint64 shown = control<ImageBox>(form2, "img1")->pictureGeneration();
        control<QPushButton>(form2, "btn4")->click();
        EXPECT_EQ(strokeState.CurrentChar, QStringLiteral("远"));
        EXPECT_GT(control<ImageBox>(form2, "img1")->pictureGeneration(), shown); // drawn again
        control<QPushButton>(form2, "btn3")->click();
        EXPECT_EQ(strokeState.CurrentChar, QStringLiteral("永"));
    });
}

TEST_F(FullScreen, StrokeNumbersOnlyOnTheSheetAndOnlyWhenAskedFor) {
    control<ColorSwatch>(form, "pnl3")->setColor(QColor(255, 0, 0));
    control<QComboBox>(form, "cbb1")->setCurrentIndex(0); // no grid through the corners
    openFullScreen([this] {
        // The corners of the first cell (11, 7) and of the first of the second
        // row (11, 363), in points, with room for a number of 24 points.
        const QRect firstCorner(4, 0, 50, 60);
        const QRect fifthCorner(4, 474, 50, 60);
        query(QStringLiteral("永"), Sheet);
        EXPECT_EQ(pixelsIn(control<ImageBox>(form2, "img1")->picture(), firstCorner, isRed), 0);
        EXPECT_EQ(pixelsIn(control<ImageBox>(form2, "img1")->picture(), fifthCorner, isRed), 0);
        control<QCheckBox>(form2, "chk1")->setChecked(true); // its click runs the query
        EXPECT_GT(pixelsIn(control<ImageBox>(form2, "img1")->picture(), firstCorner, isRed), 20);
        EXPECT_GT(pixelsIn(control<ImageBox>(form2, "img1")->picture(), fifthCorner, isRed), 20);

        control<QueryBox>(form2, "edt1")->clear(); // the choice alone, without a display
        for (const FullScreenType display : {Animation, StrokeSteps, Sheet}) {
            control<RadioGroup>(form2, "rg1")->setItemIndex(display);
            form2.displayTypeChanged();
            EXPECT_EQ(control<QCheckBox>(form2, "chk1")->isEnabled(), display == Sheet) << display;
        }
    });
}

TEST_F(FullScreen, TheLookIsTheMainWindowsAtEveryDrawing) {
    control<ColorSwatch>(form, "pnl3")->setColor(QColor(255, 0, 0));
    control<ColorSwatch>(form, "pnl4")->setColor(QColor(0, 255, 0));
    openFullScreen([this] {
        const auto redPixels = [this] {
            return pixelsIn(control<ImageBox>(form2, "img1")->picture(),
                            control<ImageBox>(form2, "img1")->picture().rect(), isRed);
        };
        const auto greenPixels = [this] {
            return pixelsIn(control<ImageBox>(form2, "img1")->picture(),
                            control<ImageBox>(form2, "img1")->picture().rect(), isGreen);
        };
        control<RadioGroup>(form, "rg1")->setItemIndex(1); // "笔画式"
        query(QStringLiteral("永"), Sheet);
        const int cumulative = redPixels();
        EXPECT_EQ(greenPixels(), 0);
        control<RadioGroup>(form, "rg1")->setItemIndex(0); // "跟随式": each cell one stroke
        form2.runQuery();
        EXPECT_LT(redPixels() * 2, cumulative);
        control<RadioGroup>(form, "rg1")->setItemIndex(2); // "描红": the rest in the tracing colour
        form2.runQuery();
        EXPECT_GT(greenPixels(), 1000);
        control<RadioGroup>(form, "rg1")->setItemIndex(1);
        control<QCheckBox>(form, "chk2")->setChecked(true); // the outline, in the tracing colour
        form2.runQuery();
        EXPECT_GT(greenPixels(), 100);
    });
}

TEST_F(FullScreen, ReopeningShowsTheLastDrawingUntilANewQuery) {
    quint64 shown = 0;
    openFullScreen([&] {
        query(QStringLiteral("永"), Sheet);
        shown = control<ImageBox>(form2, "img1")->pictureGeneration();
    });
    openFullScreen([&] {
        EXPECT_EQ(control<ImageBox>(form2, "img1")->pictureGeneration(), shown);
        EXPECT_FALSE(control<ImageBox>(form2, "img1")->isBlank());
        EXPECT_EQ(control<QueryBox>(form2, "edt1")->text(), QStringLiteral("永"));
    });
}

TEST_F(FullScreen, TheStrokeStepsRunOnThisWindowsTimer) {
    openFullScreen([this] {
        query(QStringLiteral("一"), StrokeSteps);
        EXPECT_TRUE(control<QTimer>(form2, "tmr1")->isActive());
        EXPECT_FALSE(control<QTimer>(form, "tmr1")->isActive());
        EXPECT_EQ(strokeState.StepIndex, -1);
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return !control<QTimer>(form2, "tmr1")->isActive(); }, 5000));
        EXPECT_EQ(strokeState.StepIndex, 2);
        EXPECT_GT(countPixels(control<ImageBox>(form2, "img1")->picture(), qRgb(0, 0, 0)), 1000);
    });
}

TEST_F(FullScreen, ClosingTheMainWindowClosesItAndLeavesNothingRunning) {
    openFullScreen([this] {
        query(QStringLiteral("永"), StrokeSteps);
        strokeState.AnimationStop = false; // as after an animation: the next query is deferred
        form2.runQuery();
        ASSERT_TRUE(control<QTimer>(form2, "tmr1")->isActive() ||
                    control<QTimer>(form2, "tmr2")->isActive());
        form.close();
        EXPECT_FALSE(form2.isVisible());
    });
    EXPECT_FALSE(control<QTimer>(form2, "tmr1")->isActive());
    EXPECT_FALSE(control<QTimer>(form2, "tmr2")->isActive());
    EXPECT_FALSE(state.PrivateFonts);
    const quint64 shown = control<ImageBox>(form2, "img1")->pictureGeneration();
    QTest::qWait(1200); // longer than either timer's interval
    EXPECT_EQ(control<ImageBox>(form2, "img1")->pictureGeneration(), shown);
    EXPECT_TRUE(seams.dialogs.messages.isEmpty());
}

TEST_F(FullScreen, ClosingTheMainWindowDuringAnAnimationEndsIt) {
    openFullScreen([this] {
        onceRevealing(control<ImageBox>(form2, "img1"), [this] { form.close(); });
        query(QStringLiteral("永"), Animation);
        EXPECT_FALSE(form2.isVisible());
    });
    EXPECT_TRUE(strokeState.StopRequested);
    EXPECT_LT(revealedPixels(), 3000);
    // A query after closing does nothing.
    form2.runQuery();
    EXPECT_TRUE(seams.dialogs.messages.isEmpty());
}

TEST_F(FullScreen, TheMainWindowsLearningAidsApplyHereToo) {
    control<QCheckBox>(form, "chkHighlightNewStroke")->setChecked(true);
    control<QCheckBox>(form, "chkRadicalColor")->setChecked(true);
    control<QCheckBox>(form, "chkStrokeNumbers")->setChecked(true);
    ASSERT_FALSE(control<QCheckBox>(form2, "chk1")->isChecked());
    openFullScreen([this] {
        EXPECT_TRUE(
            control<QCheckBox>(form2, "chk1")->isChecked()); // the tab's stroke numbers carry over
        query(QStringLiteral("好"), Sheet);
        EXPECT_GT(countPixels(control<ImageBox>(form2, "img1")->picture(), qRgb(0xFF, 0, 0)), 100);
        EXPECT_GT(countPixels(control<ImageBox>(form2, "img1")->picture(), qRgb(0x1E, 0x90, 0xFF)),
                  100);
        control<QCheckBox>(form2, "chk1")
            ->setChecked(false); // and this window's own box still turns them off
        EXPECT_FALSE(control<QCheckBox>(form2, "chk1")->isChecked());

        query(QStringLiteral("一"), StrokeSteps);
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return !control<QTimer>(form2, "tmr1")->isActive(); }, 5000));
        EXPECT_GT(countPixels(control<ImageBox>(form2, "img1")->picture(), qRgb(0xFF, 0, 0)),
                  1000); // its one stroke
    });
}

// The bar's animation controls work on the playback the main window shares.

TEST_F(FullScreen, TheAnimationControlsShowAndChangeWhatTheMainWindowSet) {
    control<AnimationControls>(form, "animControls")->cbAnimSpeed->setCurrentIndex(0);
    openFullScreen([this] {
        AnimationControls* bar = control<AnimationControls>(form2, "animControls");
        EXPECT_EQ(bar->cbAnimSpeed->currentText(), QStringLiteral("0.5×"));
        EXPECT_FALSE(bar->cbAnimOutline->isChecked());
        EXPECT_FALSE(bar->btnPause->isEnabled());
        bar->cbAnimSpeed->setCurrentIndex(4);
        bar->cbAnimOutline->setChecked(true);
    });
    EXPECT_EQ(strokeState.Playback.speed, 2.0);
    EXPECT_TRUE(strokeState.Playback.outline);
    EXPECT_EQ(control<AnimationControls>(form, "animControls")->cbAnimSpeed->currentText(),
              QStringLiteral("2×"));
    EXPECT_TRUE(control<AnimationControls>(form, "animControls")->cbAnimOutline->isChecked());
}

TEST_F(FullScreen, PauseHoldsTheFrameAndReplayStartsTheCharacterAgain) {
    openFullScreen([this] {
        int atPause = -1, laterInThePause = -1;
        onceRevealing(control<ImageBox>(form2, "img1"), [&] {
            control<AnimationControls>(form2, "animControls")->btnPause->click();
            atPause = revealedPixels();
            QTimer::singleShot(150, &form2, [&] {
                laterInThePause = revealedPixels();
                control<AnimationControls>(form2, "animControls")
                    ->btnReplay->click(); // while paused
            });
        });
        query(QStringLiteral("一"), Sheet);
        query(QStringLiteral("一"), Animation);
        EXPECT_GT(atPause, 0);
        EXPECT_EQ(laterInThePause, atPause);
        EXPECT_TRUE(control<QTimer>(form2, "tmr2")
                        ->isActive()); // the replay waits for the stopped animation
        ASSERT_TRUE(deferredQueryRan());
        EXPECT_GT(revealedPixels(), 1000);
        EXPECT_FALSE(strokeState.AnimationStop); // the replay ran to its end, unpaused
        EXPECT_FALSE(strokeState.Playback.paused);
        EXPECT_EQ(control<AnimationControls>(form2, "animControls")->btnPause->text(),
                  QStringLiteral("暂停"));
    });
}

TEST_F(FullScreen, EscWhilePausedLetsTheAnimationFinishAndCloses) {
    openFullScreen([this] {
        onceRevealing(control<ImageBox>(form2, "img1"), [this] {
            control<AnimationControls>(form2, "animControls")->btnPause->click();
            QTimer::singleShot(50, &form2, [this] {
                QTest::keyClick(control<QueryBox>(form2, "edt1"), Qt::Key_Escape);
            });
        });
        query(QStringLiteral("一"), Animation);
        EXPECT_FALSE(form2.isVisible());
    });
    EXPECT_GT(revealedPixels(), 1000);
    EXPECT_FALSE(strokeState.AnimationStop); // it ran to its end
    EXPECT_FALSE(strokeState.Playback.paused);
}
