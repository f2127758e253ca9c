// SPDX-License-Identifier: MIT
// The frames of an animation file: what each frame changes, their delays,
// the pace against the screen's animation, and the finished character.
#include "strokes/AnimationClip.h"

#include "strokes/AnimationPlayback.h"
#include "strokes/FontGlyphSource.h"
#include "strokes/GlyphModel.h"
#include "strokes/PieceReveal.h"
#include "strokes/RevealPiece.h"
#include "strokes/StrokeStepFrame.h"
#include "tests/support/FakeGlyphSource.h"
#include "tests/support/StrokeAssets.h"

#include <gtest/gtest.h>

namespace {

// 永 of the fake source: five upright bars, each its own piece, revealed
// top to bottom.
AnimationClipGlyph barGlyph(const AnimationClipSettings& settings) {
    static const FakeGlyphSource glyphs;
    return animationClipGlyph(glyphs, QStringLiteral("永"), {}, {}, settings);
}

AnimationClipSettings clipSettings(AnimationKind kind, int size = 200) {
    AnimationClipSettings settings;
    settings.kind = kind;
    settings.size = size;
    return settings;
}

// The stroke whose bounds (one pixel wider) hold `area`, or -1.
int strokeHolding(const AnimationClipGlyph& glyph, const QRect& area) {
    for (int k = 0; k < glyph.glyph.strokes.size(); ++k)
        if (integerBounds(glyph.glyph.strokes[k]).adjusted(-1, -1, 1, 1).contains(area))
            return k;
    return -1;
}

// A pixel a quarter into `area` across and down: off the grid's centre lines.
QRgb pixelAt(const QImage& picture, const QRectF& area) {
    return picture.pixel(
               QPointF(area.left() + area.width() / 4, area.top() + area.height() / 4).toPoint()) &
           RGB_MASK;
}

// How long the screen's animation of `ch` takes in a view of `view` pixels at
// the normal pace: its lines, each at the line time of its cell.
double screenAnimationTime(const QString& ch, QSize view) {
    struct LineCounter : RevealHost {
        int lines = 0;
        void repaint(const QRect&) override {}
        bool lineDone(const QRect&, bool) override { return ++lines > 0; }
    } counter;
    const SharedState& state = loadedStrokeAssets();
    QImage picture(view, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    const CellPlacement cell = animationCell(view.width(), view.height());
    revealGlyph(picture, cell,
                animationPieces(*state.PrivateFonts, state.StrokeFontFamily, state.AnimFontFamily,
                                ch, cell),
                directionNumbers(state.StrokeTypeTable->lookup(ch)), GridStyle::None,
                GridLineStyle::SolidOuterDashedInner, counter);
    return counter.lines * revealLineTime(AnimationEmRevealTime, cell.emSize);
}

AnimationClipGlyph realGlyph(const QString& ch, const AnimationClipSettings& settings) {
    const SharedState& state = loadedStrokeAssets();
    const FontGlyphSource glyphs(*state.PrivateFonts, state.StrokeFontFamily);
    return animationClipGlyph(
        glyphs, ch, state.StrokeTypeTable->lookup(ch),
        [&state, ch](const CellPlacement& cell) {
            return animationPieces(*state.PrivateFonts, state.StrokeFontFamily,
                                   state.AnimFontFamily, ch, cell);
        },
        settings);
}

} // namespace

TEST(AnimationClip, RevealsEachStrokeInTurnWithinItAndEndsOnTheFinishedCharacter) {
    const AnimationClipSettings settings = clipSettings(AnimationKind::Pieces);
    const AnimationClipGlyph glyph = barGlyph(settings);
    const AnimationClip clip = buildAnimationClip(glyph, settings);
    ASSERT_GT(clip.frames.size(), 10);
    EXPECT_EQ(clip.size, QSize(200, 200));
    EXPECT_TRUE(clip.loops);
    const ClipFrame& first = clip.frames.front();
    EXPECT_EQ(QRect(first.offset, first.image.size()), QRect(0, 0, 200, 200));
    for (const QPainterPath& bar : glyph.glyph.strokes) // nothing written yet
        EXPECT_EQ(pixelAt(first.image, bar.boundingRect()), 0xFFFFFFu & RGB_MASK);

    int stroke = 0;
    for (qsizetype i = 1; i + 1 < clip.frames.size(); ++i) {
        const QRect area(clip.frames[i].offset, clip.frames[i].image.size());
        const int holding = strokeHolding(glyph, area);
        ASSERT_GE(holding, stroke) << "frame " << i << " changes more than the stroke written";
        stroke = holding;
    }
    EXPECT_EQ(stroke, 4);

    const QImage finished = finishedClipPicture(glyph, settings);
    EXPECT_EQ(clip.pictureAfter(clip.frames.size() - 1), finished);
    for (const QPainterPath& bar : glyph.glyph.strokes)
        EXPECT_EQ(pixelAt(finished, bar.boundingRect()), qRgb(0, 0, 0) & RGB_MASK);
    // The finished character is the tab's stroke-by-stroke display at its end.
    QImage stepped(200, 200, QImage::Format_RGB32);
    stepped.fill(Qt::white);
    for (int step = -1; step < 5; ++step)
        drawStrokeStep(stepped, 1.0, glyph.cell, glyph.glyph, settings.look, step, [] {});
    EXPECT_EQ(finished, stepped);
}

TEST(AnimationClip, TakesTheRevealsTimeAtTheChosenSpeedThenHoldsTheCharacter) {
    for (const double speed : {1.0, 2.0, 0.5}) {
        SCOPED_TRACE(speed);
        AnimationClipSettings settings = clipSettings(AnimationKind::Pieces);
        settings.speed = speed;
        const AnimationClipGlyph glyph = barGlyph(settings);
        const AnimationClip clip = buildAnimationClip(glyph, settings);
        int lines = 0; // each bar from its top row to its bottom row, both included
        for (const QPainterPath& bar : glyph.glyph.strokes)
            lines += integerBounds(bar).height() + 1;
        const double reveal =
            lines * revealLineTime(AnimationEmRevealTime, glyph.cell.emSize) / speed;
        EXPECT_NEAR(clip.duration() - FinishedCharacterHold, reveal, ClipFrameInterval);
        EXPECT_EQ(clip.frames.back().delay >= FinishedCharacterHold, true);
        for (qsizetype i = 0; i + 1 < clip.frames.size(); ++i)
            EXPECT_GE(clip.frames[i].delay, ClipFrameInterval - 1) << "frame " << i;
    }
}

TEST(AnimationClip, StepsOneStrokePerBeatAndHighlightsTheNewest) {
    struct Case {
        const char* name;
        bool highlight;
        double speed;
        QList<int> delays;
    };
    for (const Case& c : {Case{"plain", false, 1.0, {800, 800, 800, 800, 800, 1500}},
                          Case{"highlighted", true, 1.0, {800, 800, 800, 800, 800, 800, 1500}},
                          Case{"twice as fast", false, 2.0, {400, 400, 400, 400, 400, 1500}}}) {
        SCOPED_TRACE(c.name);
        AnimationClipSettings settings = clipSettings(AnimationKind::Strokes);
        settings.look.highlightNewStroke = c.highlight;
        settings.speed = c.speed;
        const AnimationClipGlyph glyph = barGlyph(settings);
        const AnimationClip clip = buildAnimationClip(glyph, settings);
        QList<int> delays;
        for (const ClipFrame& frame : clip.frames)
            delays << frame.delay;
        EXPECT_EQ(delays, c.delays);
        // Frame 3 adds the third bar: in the highlight colour when chosen.
        const QImage third = clip.pictureAfter(3);
        EXPECT_EQ(pixelAt(third, glyph.glyph.strokes[1].boundingRect()), qRgb(0, 0, 0) & RGB_MASK);
        EXPECT_EQ(pixelAt(third, glyph.glyph.strokes[2].boundingRect()),
                  (c.highlight ? qRgb(0xFF, 0, 0) : qRgb(0, 0, 0)) & RGB_MASK);
        EXPECT_EQ(pixelAt(third, glyph.glyph.strokes[3].boundingRect()),
                  qRgb(0xFF, 0xFF, 0xFF) & RGB_MASK);
        EXPECT_EQ(clip.pictureAfter(clip.frames.size() - 1), finishedClipPicture(glyph, settings));
    }
}

TEST(AnimationClip, FollowsTheSplitModeWhileWriting) {
    for (const SplitMode mode : {SplitMode::Follow, SplitMode::Tracing}) {
        AnimationClipSettings settings = clipSettings(AnimationKind::Pieces);
        settings.look.splitMode = mode;
        const AnimationClipGlyph glyph = barGlyph(settings);
        const AnimationClip clip = buildAnimationClip(glyph, settings);
        // The first frame that changes the last bar: the fourth bar is done.
        qsizetype index = 1;
        while (strokeHolding(
                   glyph, QRect(clip.frames[index].offset, clip.frames[index].image.size())) != 4)
            ++index;
        const QImage picture = clip.pictureAfter(index);
        const QRectF earlier = glyph.glyph.strokes[0].boundingRect();
        const QRectF later = glyph.glyph.strokes[4].boundingRect();
        if (mode == SplitMode::Follow) { // only the stroke being written shows
            EXPECT_EQ(pixelAt(picture, earlier), qRgb(0xFF, 0xFF, 0xFF) & RGB_MASK);
        } else { // written strokes over the tracing colour of those to come
            EXPECT_EQ(pixelAt(picture, earlier), qRgb(0, 0, 0) & RGB_MASK);
            EXPECT_EQ(picture.pixel(later.center().x(), later.bottom() - 2) & RGB_MASK,
                      qRgb(0xC0, 0xC0, 0xC0) & RGB_MASK);
        }
    }
}

TEST(AnimationClip, OfYongAtTheNormalPaceTakesTheScreensTime) {
    const double screen = screenAnimationTime(QStringLiteral("永"), QSize(982, 390));
    EXPECT_NEAR(screen, 4000, 500); // "about four seconds" in the designed view
    for (const int size : {200, 400, 800}) {
        SCOPED_TRACE(size);
        const AnimationClipSettings settings = clipSettings(AnimationKind::Pieces, size);
        const AnimationClip clip =
            buildAnimationClip(realGlyph(QStringLiteral("永"), settings), settings);
        EXPECT_NEAR((clip.duration() - FinishedCharacterHold) / screen, 1.0, 0.05);
    }
}

TEST(AnimationClip, OfRealCharactersChangesOnlyTheStrokesBeingWritten) {
    for (const QString& ch : {QStringLiteral("永"), QStringLiteral("藏")}) {
        SCOPED_TRACE(ch.toStdString());
        AnimationClipSettings settings = clipSettings(AnimationKind::Pieces, 400);
        settings.look.highlightNewStroke = true;
        const AnimationClipGlyph glyph = realGlyph(ch, settings);
        const AnimationClip clip = buildAnimationClip(glyph, settings);
        QList<QRect> strokeAreas;
        for (const QPainterPath& stroke : glyph.glyph.strokes)
            strokeAreas << integerBounds(stroke).adjusted(-2, -2, 2, 2);
        int written = 0; // strokes before this one are done
        for (qsizetype i = 1; i + 1 < clip.frames.size(); ++i) {
            const QRect area(clip.frames[i].offset, clip.frames[i].image.size());
            // A frame may end one stroke and begin the next, and takes the
            // highlight off the stroke before.
            bool inside = false;
            for (int k = std::max(0, written - 1); k < strokeAreas.size() && !inside; ++k)
                for (int next = k; next <= k + 2 && next < strokeAreas.size() && !inside; ++next)
                    if ((strokeAreas[k] | strokeAreas[next]).contains(area)) {
                        inside = true;
                        written = k;
                    }
            EXPECT_TRUE(inside) << "frame " << i << " at " << area.x() << "," << area.y() << " "
                                << area.width() << "x" << area.height() << " after stroke "
                                << written;
        }
        EXPECT_EQ(clip.pictureAfter(clip.frames.size() - 1), finishedClipPicture(glyph, settings));
    }
}
