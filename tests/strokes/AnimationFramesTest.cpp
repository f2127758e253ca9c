// SPDX-License-Identifier: MIT
// The animation's frames, line by line, for real characters: the playback
// options left at their defaults must draw exactly what the animation has
// always drawn. The fingerprints below were taken from the animation before
// speed, pause and the outline existed.
#include "strokes/MovingDisplayLayout.h"
#include "strokes/PieceReveal.h"
#include "strokes/RevealPiece.h"
#include "tests/support/StrokeAssets.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>

namespace {

// Fingerprints every frame: the first (the grid) whole, then each revealed
// line's place and pixels, which is all that changes from one frame to the next.
struct FrameRecorder : RevealHost {
    const QImage& picture;
    QCryptographicHash hash{QCryptographicHash::Sha1};
    int lines = 0;

    explicit FrameRecorder(const QImage& shown) : picture(shown) {}
    void repaint(const QRect& changed) override { add(changed); }
    bool lineDone(const QRect& line, bool pause) override {
        ++lines;
        hash.addData(QByteArrayView(pause ? "p" : "-"));
        add(line);
        return true;
    }
    void add(const QRect& area) {
        const int place[4] = {area.x(), area.y(), area.width(), area.height()};
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(place), sizeof place));
        for (int y = area.top(); y <= area.bottom(); ++y)
            hash.addData(QByteArrayView(reinterpret_cast<const char*>(picture.constScanLine(y)) +
                                            area.left() * 4,
                                        area.width() * 4));
    }
};

struct FramesCase {
    const char* ch;
    QSize view;
    int lines;
    const char* fingerprint;
};

} // namespace

class AnimationFrames : public ::testing::TestWithParam<FramesCase> {};

TEST_P(AnimationFrames, AreThoseTheAnimationHasAlwaysDrawn) {
    const FramesCase& c = GetParam();
    const SharedState& state = loadedStrokeAssets();
    const QString ch = QString::fromUtf8(c.ch);
    QImage picture(c.view, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    const CellPlacement cell = animationCell(picture.width(), picture.height());
    const QList<QPainterPath> pieces = animationPieces(*state.PrivateFonts, state.StrokeFontFamily,
                                                       state.AnimFontFamily, ch, cell);
    FrameRecorder recorder(picture);
    ASSERT_TRUE(revealGlyph(picture, cell, pieces,
                            directionNumbers(state.StrokeTypeTable->lookup(ch)),
                            GridStyle::TianZiGe, GridLineStyle::SolidOuterDashedInner, recorder));
    EXPECT_EQ(recorder.lines, c.lines);
    EXPECT_EQ(recorder.hash.result().toHex().toStdString(), c.fingerprint);
}

INSTANTIATE_TEST_SUITE_P(
    RealCharacters, AnimationFrames,
    ::testing::Values(
        // the main window's designed view
        FramesCase{"永", QSize(982, 390), 872, "9df1c56ac5c6a6834a70fd5a7245ec42bd238176"},
        FramesCase{"我", QSize(982, 390), 1223, "5540eb3705e9af5eed857512b6a62a96203f8422"},
        // a small view, and the full-screen window's image on a 1920 × 1080 screen
        FramesCase{"一", QSize(160, 120), 67, "f8b742c45b00fd29fdc565e650a9edda72207859"},
        FramesCase{"永", QSize(1920, 1040), 2462, "054e8f150fda952beccfdefdfa85d4e41a61e2a8"}));

// The outline is the whole character where its pieces will be revealed, so the
// child sees where the animation is going.
TEST(AnimationOutline, CoversThePiecesOfTheSameCharacterInTheSameCell) {
    const SharedState& state = loadedStrokeAssets();
    for (const QString& ch : {QStringLiteral("永"), QStringLiteral("我"), QStringLiteral("一")}) {
        SCOPED_TRACE(ch.toStdString());
        const CellPlacement cell = animationCell(982, 390);
        const QPainterPath outline =
            animationOutline(*state.PrivateFonts, state.StrokeFontFamily, ch, cell);
        QRectF pieces;
        for (const QPainterPath& piece : animationPieces(
                 *state.PrivateFonts, state.StrokeFontFamily, state.AnimFontFamily, ch, cell))
            pieces |= piece.boundingRect();
        ASSERT_FALSE(outline.isEmpty());
        const QRectF bounds = outline.boundingRect();
        EXPECT_NEAR(bounds.left(), pieces.left(), 2);
        EXPECT_NEAR(bounds.top(), pieces.top(), 2);
        EXPECT_NEAR(bounds.right(), pieces.right(), 2);
        EXPECT_NEAR(bounds.bottom(), pieces.bottom(), 2);
    }
}

TEST(AnimationOutline, IsDrawnFaintlyBeforeTheFirstLineAndLeavesTheRevealAlone) {
    const SharedState& state = loadedStrokeAssets();
    const QString ch = QStringLiteral("永");
    const CellPlacement cell = animationCell(320, 240);
    const QList<QPainterPath> pieces = animationPieces(*state.PrivateFonts, state.StrokeFontFamily,
                                                       state.AnimFontFamily, ch, cell);
    const QList<int> directions = directionNumbers(state.StrokeTypeTable->lookup(ch));
    QImage plain(320, 240, QImage::Format_ARGB32_Premultiplied);
    plain.fill(Qt::white);
    QImage outlined = plain.copy();
    FrameRecorder plainFrames(plain);
    FrameRecorder outlinedFrames(outlined);
    ASSERT_TRUE(revealGlyph(plain, cell, pieces, directions, GridStyle::None,
                            GridLineStyle::SolidOuterDashedInner, plainFrames));
    ASSERT_TRUE(revealGlyph(
        outlined, cell, pieces, directions, GridStyle::None, GridLineStyle::SolidOuterDashedInner,
        outlinedFrames, animationOutline(*state.PrivateFonts, state.StrokeFontFamily, ch, cell)));
    EXPECT_EQ(outlinedFrames.lines, plainFrames.lines);
    int outlineOnly = 0;
    int revealedDiffer = 0;
    int darkerThanTheOutline = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            const QRgb before = plain.pixel(x, y);
            const QRgb after = outlined.pixel(x, y);
            revealedDiffer += (before == RevealedPixel) != (after == RevealedPixel);
            if (before != after) {
                ++outlineOnly;
                darkerThanTheOutline += qGray(after) < qGray(AnimationOutlineColor);
            }
        }
    EXPECT_EQ(revealedDiffer, 0);       // every pixel is revealed with the outline as without
    EXPECT_EQ(darkerThanTheOutline, 0); // faint: nothing darker than its colour
    EXPECT_GT(outlineOnly, 100);
}
