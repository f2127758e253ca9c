// SPDX-License-Identifier: MIT
// The animation of real characters from the embedded fonts and direction table.
#include "strokes/PieceReveal.h"
#include "strokes/RevealPiece.h"
#include "tests/support/StrokeAssets.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

QString directionsOf(const QString& ch) {
    return loadedStrokeAssets().StrokeTypeTable->lookup(ch);
}

// Lets every line through at once.
struct UnpacedHost : RevealHost {
    void repaint(const QRect&) override {}
    bool lineDone(const QRect&, bool) override { return true; }
};

// The main window's usual view with one character animated into it.
struct AnimatedView {
    QImage picture{982, 390, QImage::Format_ARGB32_Premultiplied};
    CellPlacement cell = animationCell(982, 390);
    QList<QPainterPath> pieces;
    UnpacedHost host;

    explicit AnimatedView(const QString& ch)
        : pieces(animationPieces(*loadedStrokeAssets().PrivateFonts, TestStrokeFontFamily,
                                 TestAnimFontFamily, ch, cell)) {
        picture.fill(Qt::white);
    }
    bool animate(const QString& directions) {
        return revealGlyph(picture, cell, pieces, directionNumbers(directions), GridStyle::MiZiGe,
                           GridLineStyle::SolidOuterDashedInner, host);
    }
    // Coverage of the whole glyph filled at once, anti-aliased: 0 outside,
    // 255 wholly inside.
    QImage glyphCoverage() const {
        QImage coverage(picture.size(), QImage::Format_Alpha8);
        coverage.fill(0);
        QPainter painter(&coverage);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const QPainterPath& piece : pieces)
            painter.fillPath(piece, Qt::black);
        return coverage;
    }
};

} // namespace

TEST(AnimationGlyph, YongIsRevealedCompletelyAndOnlyWhereItsGlyphIs) {
    AnimatedView view(QStringLiteral("永"));
    const QString directions = directionsOf(QStringLiteral("永"));
    ASSERT_EQ(view.pieces.size(), directions.size());
    EXPECT_TRUE(view.animate(directions));

    const QImage coverage = view.glyphCoverage();
    int inside = 0;
    for (int y = 0; y < coverage.height(); ++y) {
        const uchar* covered = coverage.constScanLine(y);
        for (int x = 0; x < coverage.width(); ++x) {
            const bool blue = view.picture.pixel(x, y) == RevealedPixel;
            if (covered[x] == 255) {
                ++inside;
                ASSERT_TRUE(blue) << "glyph pixel not revealed at " << x << "," << y;
            } else if (covered[x] == 0) {
                ASSERT_FALSE(blue) << "blue outside the glyph at " << x << "," << y;
            }
        }
    }
    EXPECT_GT(inside, 5000); // a glyph of em 350 covers a good part of the cell
}

TEST(AnimationGlyph, EveryPieceLiesInsideTheCell) {
    AnimatedView view(QStringLiteral("我"));
    ASSERT_EQ(view.pieces.size(), directionsOf(QStringLiteral("我")).size());
    const QRect cell(view.cell.left, view.cell.top, view.cell.side, view.cell.side);
    for (const QPainterPath& piece : view.pieces)
        EXPECT_TRUE(cell.contains(piece.boundingRect().toAlignedRect()));
}
