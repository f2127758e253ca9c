// SPDX-License-Identifier: MIT
// The animation on an image control while events keep arriving.
#include "displays/StrokeAnimation.h"

#include "displays/PacedReveal.h"
#include "strokes/RevealPiece.h"
#include "tests/support/PixelCount.h"
#include "tests/support/StrokeAssets.h"
#include "tests/support/WhenRevealing.h"
#include "ui/ImageBox.h"
#include "ui/StrokeDisplayState.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

int bluePixels(const QImage& picture) {
    return countPixels(picture, RevealedPixel);
}

// A small shown view, so an animation that runs to its end stays short.
struct AnimationView : ::testing::Test {
    SharedState state = stateWithStrokeAssets();
    StrokeDisplayState strokeState;
    std::unique_ptr<ImageBox> view = std::make_unique<ImageBox>();

    AnimationView() {
        view->resize(160, 120);
        view->show();
    }
    void animate(const QString& ch) {
        AnimateCharacter(view.get(), ch, state.StrokeTypeTable->lookup(ch),
                         state.movingDisplayFonts(), strokeState.animationFlags(),
                         AnimationSettings{});
    }
};

} // namespace

TEST_F(AnimationView, RunsToItsEndAndLeavesTheFlagsForTheQuery) {
    animate(QStringLiteral("一"));
    EXPECT_FALSE(strokeState.AnimationStop); // a finished animation leaves it clear
    EXPECT_FALSE(strokeState.QueryFinished); // the query sets it when it returns
    EXPECT_EQ(strokeState.RevealDelay, AnimationEmRevealTime);
    EXPECT_GT(bluePixels(view->picture()), 200);
}

TEST_F(AnimationView, AnEmptyCharacterOrDirectionStringChangesNothing) {
    const quint64 generation = view->pictureGeneration();
    AnimateCharacter(view.get(), QString(), QStringLiteral("1"), state.movingDisplayFonts(),
                     strokeState.animationFlags(), AnimationSettings{});
    AnimateCharacter(view.get(), QStringLiteral("一"), QString(), state.movingDisplayFonts(),
                     strokeState.animationFlags(), AnimationSettings{});
    EXPECT_EQ(view->pictureGeneration(), generation);
    EXPECT_TRUE(strokeState.AnimationStop);
    EXPECT_TRUE(strokeState.QueryFinished);
}

TEST_F(AnimationView, TheFullScreenAnimationDoesNotHoldTheMainQuery) {
    AnimationSettings settings;
    settings.holdsMainQuery = false;
    AnimateCharacter(view.get(), QStringLiteral("一"), QStringLiteral("1"),
                     state.movingDisplayFonts(), strokeState.animationFlags(), settings);
    EXPECT_TRUE(strokeState.QueryFinished);
}

TEST_F(AnimationView, StopsAtTheNextLineWhenTheFlagIsSet) {
    onceRevealing(view.get(), [&] { strokeState.AnimationStop = true; });
    animate(QStringLiteral("永"));
    const int revealed = bluePixels(view->picture());
    EXPECT_GT(revealed, 0);
    EXPECT_LT(revealed, 300); // a few lines of 永's first piece
    EXPECT_TRUE(strokeState.AnimationStop);
}

TEST_F(AnimationView, NeverDrawsOnAPictureAnotherDisplayHasTakenOver) {
    // What a query carried out during the animation does: a new display
    // clears the picture (and a new animation would clear the stop flag).
    onceRevealing(view.get(), [&] {
        view->freshPicture();
        strokeState.AnimationStop = false;
    });
    animate(QStringLiteral("永"));
    EXPECT_EQ(bluePixels(view->picture()), 0);
}

TEST_F(AnimationView, EndsWhenTheImageIsDestroyed) {
    onceRevealing(view.get(), [&] { view.reset(); });
    animate(QStringLiteral("永"));
    EXPECT_EQ(view, nullptr);
}

TEST_F(AnimationView, AViewTooSmallForAGlyphStaysBlank) {
    AnimationSettings settings;
    settings.fillContainer = [&] { view->resize(30, 200); };
    AnimateCharacter(view.get(), QStringLiteral("永"), QStringLiteral("11231221"),
                     state.movingDisplayFonts(), strokeState.animationFlags(), settings);
    EXPECT_EQ(view->picture().size(), QSize(30, 200));
    EXPECT_EQ(bluePixels(view->picture()), 0);
}

namespace {

// The animation with the controls' playback.
struct PlaybackView : AnimationView {
    AnimationPlayback playback;

    void animate(const QString& ch) {
        AnimationSettings settings;
        settings.playback = &playback;
        AnimateCharacter(view.get(), ch, state.StrokeTypeTable->lookup(ch),
                         state.movingDisplayFonts(), strokeState.animationFlags(), settings);
    }
};

} // namespace

TEST_F(PlaybackView, APauseHoldsTheFrameAndTheResumeFinishesTheSameCharacter) {
    AnimationView::animate(QStringLiteral("一"));
    const QImage unpaused = view->picture().copy();

    playback.speed = 3; // a short test: the speed changes the pace, not the frames
    int atPause = -1;
    int laterInThePause = -1;
    onceRevealing(view.get(), [&] {
        playback.paused = true;
        atPause = bluePixels(view->picture());
        QTimer::singleShot(150, view.get(), [&] {
            laterInThePause = bluePixels(view->picture());
            playback.paused = false;
        });
    });
    animate(QStringLiteral("一"));
    EXPECT_GT(atPause, 0);
    EXPECT_EQ(laterInThePause, atPause);     // no line revealed while paused
    EXPECT_FALSE(strokeState.AnimationStop); // ran to its end after the resume
    EXPECT_EQ(view->picture(), unpaused);
}

TEST_F(PlaybackView, AStopWhilePausedEndsTheAnimationThere) {
    int atPause = -1;
    onceRevealing(view.get(), [&] {
        playback.paused = true;
        atPause = bluePixels(view->picture());
        QTimer::singleShot(50, view.get(), [&] { strokeState.AnimationStop = true; });
    });
    animate(QStringLiteral("永"));
    EXPECT_TRUE(playback.paused);
    EXPECT_EQ(bluePixels(view->picture()), atPause);
}

TEST_F(PlaybackView, TheFaintOutlineLiesUnderTheAnimationOnlyWhenAskedFor) {
    playback.speed = 3;
    for (const bool outline : {false, true}) {
        SCOPED_TRACE(outline);
        playback.outline = outline;
        int greyOnceRevealing = -1;
        onceRevealing(view.get(), [&] { greyOnceRevealing = greyPixels(view->picture()); });
        animate(QStringLiteral("一"));
        EXPECT_EQ(greyOnceRevealing > 50, outline);
        EXPECT_EQ(greyPixels(view->picture()) > 20, outline); // its edge shows round the strokes
        EXPECT_GT(bluePixels(view->picture()), 200);
    }
}
