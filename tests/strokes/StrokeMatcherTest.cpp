// SPDX-License-Identifier: MIT
// The stroke matcher on strokes made from the characters' own centre lines.
#include "strokes/StrokeMatcher.h"

#include "assets/CharacterData.h"
#include "assets/TextCharacters.h"
#include "strokes/PracticeCell.h"
#include "tests/support/SyntheticStrokes.h"

#include <QString>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A tenth of the practice cell, whose em takes 0.86 of its side.
constexpr qreal TenthOfCell = 1024 / 0.86 / 10;

QList<QPolygonF> medians(const QString& ch) {
    return mediansInGlyphUnits(strokeMediansOf(singleCodePoint(ch)));
}

struct DrawnCase {
    const char* name;
    std::function<QPolygonF(const QPolygonF&)> draw;
    bool passes;
};

const QList<DrawnCase>& drawnCases() {
    static const QList<DrawnCase> cases{
        {"the centre line itself", [](const QPolygonF& m) { return m; }, true},
        {"densified as a mouse reports it", [](const QPolygonF& m) { return densified(m); }, true},
        {"a tenth of the cell right",
         [](const QPolygonF& m) {
             return shiftedLine(m, {TenthOfCell, 0});
         },
         true},
        {"a tenth of the cell left",
         [](const QPolygonF& m) {
             return shiftedLine(m, {-TenthOfCell, 0});
         },
         true},
        {"a tenth of the cell up",
         [](const QPolygonF& m) {
             return shiftedLine(m, {0, -TenthOfCell});
         },
         true},
        {"a tenth of the cell down",
         [](const QPolygonF& m) {
             return shiftedLine(m, {0, TenthOfCell});
         },
         true},
        {"scaled by 0.8", [](const QPolygonF& m) { return scaledLine(m, 0.8); }, true},
        {"scaled by 1.2", [](const QPolygonF& m) { return scaledLine(m, 1.2); }, true},
        {"shaky by 5 units", [](const QPolygonF& m) { return shakyLine(m, 5); }, true},
        {"shaky by 12 units", [](const QPolygonF& m) { return shakyLine(m, 12, 99); }, true},
        {"reversed", [](const QPolygonF& m) { return reversedLine(densified(m)); }, false},
        {"a quarter of the cell off",
         [](const QPolygonF& m) {
             return shiftedLine(m, {0, 2.5 * TenthOfCell});
         },
         false},
    };
    return cases;
}

// Characters whose strokes lie far enough apart that a tenth of the cell
// does not bring one stroke onto its neighbour.
const QStringList WellSpacedCharacters{
    QStringLiteral("永"), QStringLiteral("我"), QStringLiteral("人"), QStringLiteral("大"),
    QStringLiteral("十"), QStringLiteral("山"), QStringLiteral("心")};

class DrawnStroke : public ::testing::TestWithParam<DrawnCase> {};

TEST_P(DrawnStroke, IsJudgedAsExpectedOnEveryStrokeOfWellSpacedCharacters) {
    const DrawnCase& row = GetParam();
    const StrokeMatchRules rules;
    for (const QString& ch : WellSpacedCharacters) {
        const QList<QPolygonF> lines = medians(ch);
        ASSERT_FALSE(lines.isEmpty()) << ch.toStdString();
        for (int i = 0; i < lines.size(); ++i) {
            // A dot has no direction, and reversing it leaves it a dot.
            if (!row.passes && polylineLength(lines[i]) < rules.minDirectional)
                continue;
            const QPolygonF drawn = row.draw(lines[i]);
            const StrokeFit fit = measureFit(drawn, lines[i], rules);
            EXPECT_EQ(strokeMatches(drawn, lines, i, rules), row.passes)
                << ch.toStdString() << " stroke " << i << ": mean distance " << fit.averageDistance
                << ", start " << fit.startDistance << ", end " << fit.endDistance << ", direction "
                << fit.directionCosine << ", length ratio " << fit.lengthRatio;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(StrokeMatcher, DrawnStroke, ::testing::ValuesIn(drawnCases()),
                         [](const ::testing::TestParamInfo<DrawnCase>& tested) {
                             std::string name = tested.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

TEST(StrokeMatcher, RejectsEveryOtherStrokeOfACharacter) {
    for (const QString& ch : WellSpacedCharacters) {
        const QList<QPolygonF> lines = medians(ch);
        for (int expected = 0; expected < lines.size(); ++expected)
            for (int drawn = 0; drawn < lines.size(); ++drawn)
                EXPECT_EQ(strokeMatches(densified(lines[drawn]), lines, expected),
                          drawn == expected)
                    << ch.toStdString() << ": stroke " << drawn << " drawn for " << expected;
    }
}

TEST(StrokeMatcher, RejectsADotDrawnAsALongLine) {
    struct Row {
        const char* character;
        int dot;
    };
    // 永 begins with a dot, 心 has three of them.
    for (const Row& row : {Row{"永", 0}, Row{"心", 0}, Row{"心", 2}, Row{"心", 3}}) {
        const QList<QPolygonF> lines = medians(QString::fromUtf8(row.character));
        const QPolygonF& dot = lines[row.dot];
        ASSERT_LT(polylineLength(dot), 250) << row.character << row.dot;
        EXPECT_TRUE(strokeMatches(straightFromStart(dot, polylineLength(dot)), lines, row.dot))
            << row.character << " dot " << row.dot << " drawn straight";
        EXPECT_FALSE(strokeMatches(straightFromStart(dot, 600), lines, row.dot))
            << row.character << " dot " << row.dot << " drawn 600 units long";
    }
}

TEST(StrokeMatcher, LeniencyWidensTheDistanceLimits) {
    const QList<QPolygonF> lines = medians(QStringLiteral("十"));
    const QPolygonF offside = shiftedLine(lines[0], {0, 2.5 * TenthOfCell});
    StrokeMatchRules strict;
    StrokeMatchRules lenient;
    lenient.leniency = 2.0;
    EXPECT_FALSE(strokeMatches(offside, lines, 0, strict));
    EXPECT_TRUE(strokeMatches(offside, lines, 0, lenient));
}

// The part of `line` between the shares `from` and `to` of its length.
QPolygonF partOf(const QPolygonF& line, qreal from, qreal to) {
    constexpr int Steps = 100;
    const QPolygonF points = resampled(line, Steps + 1);
    return points.mid(qRound(from * Steps), qRound((to - from) * Steps) + 1);
}

// Half a stroke is refused wherever it lies: its second half starts in the
// middle of the stroke, its first half ends there. The whole stroke passes.
TEST(StrokeMatcher, RefusesHalfAStroke) {
    struct Row {
        const char* character;
        int stroke;
    };
    // 一, both strokes of 十, and 永's first stroke, its dot.
    for (const Row& row : {Row{"一", 0}, Row{"十", 0}, Row{"十", 1}, Row{"永", 0}}) {
        const QList<QPolygonF> lines = medians(QString::fromUtf8(row.character));
        const QPolygonF& whole = lines[row.stroke];
        EXPECT_TRUE(strokeMatches(partOf(whole, 0, 1), lines, row.stroke)) << row.character;
        for (const auto& [from, to] : {std::pair{0.5, 1.0}, std::pair{0.0, 0.5}}) {
            const QPolygonF half = partOf(whole, from, to);
            const StrokeFit fit = measureFit(half, whole);
            EXPECT_FALSE(strokeMatches(half, lines, row.stroke))
                << row.character << " stroke " << row.stroke << " from " << from << " to " << to
                << ": start " << fit.startDistance << ", start from end " << fit.startFromEnd
                << ", length " << polylineLength(whole);
        }
    }
}

TEST(StrokeMatcher, RefusesEmptyStrokesAndStrokesOutOfRange) {
    const QList<QPolygonF> lines = medians(QStringLiteral("十"));
    EXPECT_FALSE(strokeMatches({}, lines, 0));
    EXPECT_FALSE(strokeMatches(lines[0], lines, -1));
    EXPECT_FALSE(strokeMatches(lines[0], lines, 2));
    EXPECT_FALSE(strokeMatches(lines[0], {}, 0));
}

TEST(StrokeMatcher, ResamplesEvenlyAlongTheLine) {
    const QPolygonF bent{{0, 0}, {30, 0}, {30, 90}};
    const QPolygonF points = resampled(bent, 5);
    const QPolygonF expected{{0, 0}, {30, 0}, {30, 30}, {30, 60}, {30, 90}};
    ASSERT_EQ(points.size(), expected.size());
    for (qsizetype i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(points[i].x(), expected[i].x(), 1e-9) << i;
        EXPECT_NEAR(points[i].y(), expected[i].y(), 1e-9) << i;
    }
    EXPECT_DOUBLE_EQ(polylineLength(bent), 120);
}

} // namespace
