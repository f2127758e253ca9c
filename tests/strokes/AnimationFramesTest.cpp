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
