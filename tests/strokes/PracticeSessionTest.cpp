// SPDX-License-Identifier: MIT
// One go at a character: strokes in order, misses, hints, restart.
#include "strokes/PracticeSession.h"

#include <gtest/gtest.h>

namespace {

// Three well separated strokes: a long horizontal, a long vertical, a
// diagonal, in glyph units.
const QList<QPolygonF> Strokes{
    QPolygonF{{100, 300}, {900, 300}},
    QPolygonF{{500, 100}, {500, 900}},
    QPolygonF{{150, 850}, {400, 600}},
};

using Verdict = PracticeSession::Verdict;

struct Attempt {
    int stroke; // which stroke is drawn
    Verdict verdict;
};

struct SessionCase {
    const char* name;
    QList<Attempt> attempts;
    int next;
    QList<int> misses;
    bool hintDue;
};

class PracticeSessionRun : public ::testing::TestWithParam<SessionCase> {};

TEST_P(PracticeSessionRun, CountsStrokesMissesAndHints) {
    const SessionCase& row = GetParam();
    PracticeSession session(Strokes);
    for (const Attempt& attempt : row.attempts)
        EXPECT_EQ(session.submit(Strokes[attempt.stroke]), attempt.verdict)
            << "stroke " << attempt.stroke;
    EXPECT_EQ(session.nextStroke(), row.next);
    EXPECT_EQ(session.missesPerStroke(), row.misses);
    int total = 0;
    for (int m : row.misses)
        total += m;
    EXPECT_EQ(session.mistakes(), total);
    EXPECT_EQ(session.hintDue(), row.hintDue);
    EXPECT_EQ(session.isFinished(), row.next == 3);
}

INSTANTIATE_TEST_SUITE_P(
    PracticeSession, PracticeSessionRun,
    ::testing::Values(
        SessionCase{"AllInOrder",
                    {{0, Verdict::Accepted}, {1, Verdict::Accepted}, {2, Verdict::Finished}},
                    3,
                    {0, 0, 0},
                    false},
        SessionCase{"OutOfOrderIsAMiss",
                    {{1, Verdict::Missed}, {0, Verdict::Accepted}, {0, Verdict::Missed}},
                    1,
                    {1, 1, 0},
                    false},
        SessionCase{"ThreeMissesOnOneStrokeDueAHint",
                    {{0, Verdict::Accepted},
                     {2, Verdict::Missed},
                     {0, Verdict::Missed},
                     {2, Verdict::Missed}},
                    1,
                    {0, 3, 0},
                    true},
        SessionCase{"TheHintGoesWithTheStroke",
                    {{1, Verdict::Missed},
                     {1, Verdict::Missed},
                     {2, Verdict::Missed},
                     {0, Verdict::Accepted}},
                    1,
                    {3, 0, 0},
                    false},
        SessionCase{"NothingCountsOnceFinished",
                    {{0, Verdict::Accepted},
                     {1, Verdict::Accepted},
                     {2, Verdict::Finished},
                     {1, Verdict::Finished}},
                    3,
                    {0, 0, 0},
                    false}),
    [](const ::testing::TestParamInfo<SessionCase>& tested) { return tested.param.name; });

TEST(PracticeSession, RestartBeginsTheCharacterAgainWithNoMistakes) {
    PracticeSession session(Strokes);
    session.submit(Strokes[0]);
    session.submit(Strokes[2]);
    ASSERT_EQ(session.nextStroke(), 1);
    ASSERT_EQ(session.mistakes(), 1);
    session.restart();
    EXPECT_EQ(session.nextStroke(), 0);
    EXPECT_EQ(session.mistakes(), 0);
    EXPECT_EQ(session.submit(Strokes[0]), Verdict::Accepted);
}

TEST(PracticeSession, AMissThatIsAnotherStrokeNamesThatStroke) {
    PracticeSession session(Strokes);
    EXPECT_EQ(session.submit(Strokes[2]), Verdict::Missed);
    EXPECT_EQ(session.lastMissWasStroke(), 2);
    const QPolygonF backwards{Strokes[0].back(), Strokes[0].front()};
    EXPECT_EQ(session.submit(backwards), Verdict::Missed);
    EXPECT_EQ(session.lastMissWasStroke(), -1); // no stroke at all
    EXPECT_EQ(session.submit(Strokes[0]), Verdict::Accepted);
    EXPECT_EQ(session.submit(Strokes[0]), Verdict::Missed); // written again
    EXPECT_EQ(session.lastMissWasStroke(), 0);
    session.restart();
    EXPECT_EQ(session.lastMissWasStroke(), -1);
}

TEST(PracticeSession, TheStrokeToWriteFirstIsNamedByItsNumberAndAnyName) {
    EXPECT_EQ(writeFirstMessage(3), QStringLiteral("先写第3笔"));
    EXPECT_EQ(writeFirstMessage(12, QStringLiteral("横")), QStringLiteral("先写第12笔：横"));
}

TEST(PracticeSession, WithoutStrokesNothingIsJudged) {
    PracticeSession session;
    EXPECT_EQ(session.submit(Strokes[0]), Verdict::Finished);
    EXPECT_FALSE(session.isFinished());
    EXPECT_FALSE(session.hintDue());
    EXPECT_EQ(session.mistakes(), 0);
}

} // namespace
