// SPDX-License-Identifier: MIT
#include "strokes/AnimationPlayback.h"

#include <gtest/gtest.h>
#include <limits>

TEST(AnimationSpeeds, RunFromHalfToThreeTimesWithTheNormalPaceAsDefault) {
    const QList<double>& speeds = animationSpeeds();
    EXPECT_EQ(speeds, (QList<double>{0.5, 0.75, 1.0, 1.5, 2.0, 3.0}));
    EXPECT_EQ(speeds[NormalAnimationSpeedIndex], 1.0);
    EXPECT_EQ(AnimationPlayback{}.speed, 1.0);
    EXPECT_FALSE(AnimationPlayback{}.paused);
    EXPECT_FALSE(AnimationPlayback{}.outline);
}

TEST(AnimationSpeeds, AreNamedAsMultiplesOfTheNormalPace) {
    EXPECT_EQ(animationSpeedLabel(0.5), QStringLiteral("0.5×"));
    EXPECT_EQ(animationSpeedLabel(0.75), QStringLiteral("0.75×"));
    EXPECT_EQ(animationSpeedLabel(1.0), QStringLiteral("1×"));
    EXPECT_EQ(animationSpeedLabel(3.0), QStringLiteral("3×"));
}

namespace {

struct LineTimeCase {
    double speed;
    double lineTime; // of a normal line time of 6 ms
};

} // namespace

class LineTimeAtSpeed : public ::testing::TestWithParam<LineTimeCase> {};

TEST_P(LineTimeAtSpeed, DividesTheNormalTimeByTheSpeedHeldToTheOfferedRange) {
    EXPECT_DOUBLE_EQ(lineTimeAtSpeed(6, GetParam().speed), GetParam().lineTime);
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, LineTimeAtSpeed,
    ::testing::Values(LineTimeCase{1.0, 6}, LineTimeCase{0.5, 12}, LineTimeCase{1.5, 4},
                      LineTimeCase{3.0, 2}, LineTimeCase{0.0, 12}, LineTimeCase{-2.0, 12},
                      LineTimeCase{10.0, 2},
                      LineTimeCase{std::numeric_limits<double>::quiet_NaN(), 12},
                      LineTimeCase{std::numeric_limits<double>::infinity(), 2}));

TEST(LineTimeAtSpeed, AtTheNormalSpeedIsExactlyTheNormalTime) {
    for (const double lineTime : {1600.0 / 350, 1600.0 / 1003, 1600.0 / 7})
        EXPECT_EQ(lineTimeAtSpeed(lineTime, 1.0), lineTime);
}
