// SPDX-License-Identifier: MIT
#include "strokes/PieceReveal.h"

#include "strokes/RevealPiece.h"
#include "tests/support/PixelCount.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

struct CountingHost : RevealHost {
    int lines = 0;
    int stopAfter = -1;
    void repaint(const QRect&) override {}
    bool lineDone(const QRect&, bool) override { return stopAfter < 0 || ++lines < stopAfter; }
};

QImage whitePicture(QSize size) {
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    return picture;
}

} // namespace

TEST(DirectionNumbers, ReadsEachCharacterOnItsOwn) {
    EXPECT_EQ(directionNumbers(QStringLiteral("1234")), (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(directionNumbers(QStringLiteral("17x2")), (QList<int>{1, 7, 0, 2}));
    EXPECT_TRUE(directionNumbers(QString()).isEmpty());
}

TEST(PieceDirection, PiecesBeyondTheStringGoTopToBottom) {
    const QList<int> directions{3, 1};
    EXPECT_EQ(pieceDirection(directions, 0), 3);
    EXPECT_EQ(pieceDirection(directions, 1), 1);
    EXPECT_EQ(pieceDirection(directions, 2), 2);
}

TEST(PieceMask, IsTransparentOutsideThePieceAndRedInside) {
    QPainterPath piece;
    piece.addEllipse(QRectF(10.5, 10.5, 20, 20));
    const QImage mask = pieceMask(QSize(40, 40), piece);
    EXPECT_EQ(mask.pixel(20, 20), PieceMaskColor);
    EXPECT_EQ(mask.pixel(2, 2), 0u);
    // The anti-aliased edge is partly covered, so not 0.
    EXPECT_NE(mask.pixel(10, 20), 0u);
    EXPECT_NE(qAlpha(mask.pixel(10, 20)), 255);
}

namespace {

// A 200 × 120 view with its animation cell, and pieces placed in the cell.
struct SmallView {
    CellPlacement cell = animationCell(200, 120);
    QImage picture = whitePicture(QSize(200, 120));
    CountingHost host;

    QPainterPath bar(int x, int y, int width, int height) const {
        QPainterPath piece;
        piece.addRect(QRectF(cell.left + x, cell.top + y, width, height));
        return piece;
    }
    bool reveal(const QList<QPainterPath>& pieces, const QString& directions, GridStyle grid) {
        return revealGlyph(picture, cell, pieces, directionNumbers(directions), grid,
                           GridLineStyle::SolidOuterSolidInner, host);
    }
    QRgb at(int x, int y) const { return picture.pixel(cell.left + x, cell.top + y); }
};

} // namespace

TEST(RevealGlyph, DrawsTheGreenGridThenTheBluePiecesOverIt) {
    SmallView view;
    EXPECT_TRUE(view.reveal({view.bar(5, 40, 60, 10), view.bar(30, 10, 10, 60)}, "12",
                            GridStyle::TianZiGe));
    EXPECT_EQ(view.at(10, 45), RevealedPixel);
    EXPECT_EQ(view.at(35, 15), RevealedPixel);
    // The outer square, 2 pixels wide, lies on the cell's left edge.
    EXPECT_EQ(view.at(0, 20), AnimationGridColor);
    EXPECT_EQ(view.at(5, 5), qRgb(255, 255, 255));
}

TEST(RevealGlyph, WithoutAGridOnlyThePiecesAreDrawn) {
    SmallView view;
    EXPECT_TRUE(view.reveal({view.bar(5, 40, 60, 10)}, "1", GridStyle::None));
    EXPECT_EQ(countPixels(view.picture, RevealedPixel), 600);
    EXPECT_EQ(countPixels(view.picture, qRgb(255, 255, 255)), 200 * 120 - 600);
}

TEST(RevealGlyph, AStopEndsTheAnimationBeforeTheNextPiece) {
    SmallView view;
    view.host.stopAfter = 11; // the first piece's last line
    EXPECT_FALSE(
        view.reveal({view.bar(5, 5, 10, 10), view.bar(40, 40, 10, 10)}, "11", GridStyle::None));
    EXPECT_EQ(view.at(10, 10), RevealedPixel);
    EXPECT_EQ(view.at(45, 45), qRgb(255, 255, 255));
}
