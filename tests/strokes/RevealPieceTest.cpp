// SPDX-License-Identifier: MIT
#include "strokes/RevealPiece.h"

#include <QImage>
#include <QList>
#include <gtest/gtest.h>

namespace {

// Records the lines and stops after `stopAfter` of them.
struct RecordingHost : RevealHost {
    int stopAfter = -1;
    QList<QRect> lines;
    QList<bool> pauses;
    void repaint(const QRect&) override {}
    bool lineDone(const QRect& line, bool pause) override {
        lines.append(line);
        pauses.append(pause);
        return stopAfter < 0 || lines.size() < stopAfter;
    }
};

QImage whitePicture() {
    QImage picture(60, 40, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    return picture;
}

// A mask covering `area` completely.
QImage maskOf(const QRect& area) {
    QImage mask(60, 40, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            mask.setPixel(x, y, 0xFFFF0000);
    return mask;
}

bool blue(const QImage& picture, int x, int y) {
    return picture.pixel(x, y) == RevealedPixel;
}

} // namespace

struct HalfWayCase {
    int direction;
    QRect revealedHalf; // what a stop after half the lines leaves blue
    QRect hiddenHalf;
};

void PrintTo(const HalfWayCase& c, std::ostream* out) {
    *out << "direction " << c.direction;
}

class RevealStoppedHalfWay : public ::testing::TestWithParam<HalfWayCase> {};

TEST_P(RevealStoppedHalfWay, UncoversTheNearHalfFirst) {
    const HalfWayCase c = GetParam();
    // A 20 × 20 piece at (10, 10); its bounds in whole pixels reach one line
    // further, so every direction walks 21 lines: stop after 10.
    const QRect piece(10, 10, 20, 20);
    QImage picture = whitePicture();
    RecordingHost host;
    host.stopAfter = 10;
    EXPECT_FALSE(RevealPiece(picture, QRect(10, 10, 20, 20), maskOf(piece), c.direction, host));
    EXPECT_EQ(host.lines.size(), 10);
    for (int y = piece.top(); y <= piece.bottom(); ++y)
        for (int x = piece.left(); x <= piece.right(); ++x) {
            if (c.revealedHalf.contains(x, y)) {
                EXPECT_TRUE(blue(picture, x, y)) << x << "," << y;
            }
            if (c.hiddenHalf.contains(x, y)) {
                EXPECT_FALSE(blue(picture, x, y)) << x << "," << y;
            }
        }
}

INSTANTIATE_TEST_SUITE_P(
    Directions, RevealStoppedHalfWay,
    ::testing::Values(HalfWayCase{1, QRect(10, 10, 10, 20), QRect(20, 10, 10, 20)},
                      HalfWayCase{2, QRect(10, 10, 20, 10), QRect(10, 20, 20, 10)},
                      HalfWayCase{3, QRect(21, 10, 9, 20), QRect(10, 10, 11, 20)},
                      HalfWayCase{4, QRect(10, 21, 20, 9), QRect(10, 10, 20, 11)}));

TEST(RevealPiece, RevealsOnlyMaskedPixelsOfEveryLineAndPausesOnMultiplesOfThree) {
    const QRect piece(10, 10, 20, 20);
    QImage picture = whitePicture();
    RecordingHost host;
    EXPECT_TRUE(RevealPiece(picture, QRect(5, 5, 30, 30), maskOf(piece), 1, host));
    ASSERT_EQ(host.lines.size(), 31);
    for (int i = 0; i < host.lines.size(); ++i) {
        EXPECT_EQ(host.lines[i], QRect(5 + i, 5, 1, 31));
        EXPECT_EQ(host.pauses[i], (5 + i) % 3 == 0);
    }
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            EXPECT_EQ(blue(picture, x, y), piece.contains(x, y)) << x << "," << y;
}

TEST(RevealPiece, APieceOfWidthZeroIsRevealedInOneColumn) {
    QImage picture = whitePicture();
    RecordingHost host;
    EXPECT_TRUE(RevealPiece(picture, QRect(12, 10, 0, 20), maskOf(QRect(12, 10, 1, 20)), 3, host));
    EXPECT_EQ(host.lines, QList<QRect>{QRect(12, 10, 1, 21)});
    EXPECT_TRUE(blue(picture, 12, 15));
}

TEST(RevealPiece, AnUnknownDirectionRevealsNothingWithoutPausing) {
    for (const int direction : {0, 5, 9}) {
        QImage picture = whitePicture();
        RecordingHost host;
        EXPECT_TRUE(RevealPiece(picture, QRect(10, 10, 20, 20), maskOf(QRect(10, 10, 20, 20)),
                                direction, host));
        EXPECT_TRUE(host.lines.isEmpty());
        EXPECT_FALSE(blue(picture, 15, 15));
    }
}

TEST(RevealPiece, BoundsReachingPastThePictureRevealOnlyInsideIt) {
    QImage picture = whitePicture();
    RecordingHost host;
    EXPECT_TRUE(
        RevealPiece(picture, QRect(-10, 30, 80, 20), maskOf(QRect(0, 30, 60, 10)), 2, host));
    EXPECT_EQ(host.lines.size(), 21);
    EXPECT_EQ(host.lines.first(), QRect(0, 30, 60, 1));
    EXPECT_TRUE(host.lines.last().isEmpty());
    EXPECT_TRUE(blue(picture, 0, 39));
    EXPECT_TRUE(blue(picture, 59, 30));
}
