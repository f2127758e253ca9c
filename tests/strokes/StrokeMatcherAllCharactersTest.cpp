// SPDX-License-Identifier: MIT
// Every supported character's own centre lines through the matcher: limits
// too tight refuse a perfect stroke, limits too loose take a reversed one or
// a neighbour.
#include "assets/CharacterData.h"
#include "assets/TextCharacters.h"
#include "strokes/GlyphModel.h"
#include "strokes/PracticeCell.h"
#include "strokes/StrokeMatcher.h"
#include "tests/support/StrokeAssets.h"
#include "tests/support/SyntheticStrokes.h"

#include <gtest/gtest.h>
#include <iostream>

namespace {

struct Tally {
    int characters = 0;
    int strokes = 0;
    int dots = 0;           // too short for a direction
    int twinPairs = 0;      // strokes that cannot be told apart
    QString twinCharacters; // characters with such a pair
    int neighboursOnlyByBetterFit =
        0; // another stroke within the limits, refused as the closer fit
    QStringList failures;
};

// Two strokes are twins when either one, drawn perfectly, passes as the
// other and lies within the better-fit margin of it: nothing a child draws
// could tell which of the two was meant.
bool twins(const StrokeFit& fit, const QPolygonF& expected, const StrokeMatchRules& rules) {
    return fitPasses(fit, expected, rules) && fit.averageDistance <= rules.betterFitMargin;
}

void judgeCharacter(const QString& name, const StrokeMatchRules& rules, Tally& tally) {
    const QList<QPolygonF> lines = mediansInGlyphUnits(strokeMediansOf(singleCodePoint(name)));
    if (lines.isEmpty()) {
        tally.failures << name + QStringLiteral(" has no centre lines");
        return;
    }
    ++tally.characters;
    bool hasTwins = false;
    for (int drawn = 0; drawn < lines.size(); ++drawn) {
        ++tally.strokes;
        const QList<StrokeFit> fits = fitsToEachStroke(lines[drawn], lines, rules);
        if (!verdictOnFits(fits, lines, drawn, rules))
            tally.failures << QStringLiteral("%1 stroke %2 refused as itself").arg(name).arg(drawn);
        if (polylineLength(lines[drawn]) < rules.minDirectional) {
            ++tally.dots;
        } else if (strokeMatches(reversedLine(lines[drawn]), lines, drawn, rules)) {
            tally.failures << QStringLiteral("%1 stroke %2 taken reversed").arg(name).arg(drawn);
        }
        for (int expected = 0; expected < lines.size(); ++expected) {
            if (expected == drawn)
                continue;
            const bool twin = twins(fits[expected], lines[expected], rules);
            if (twin) {
                ++tally.twinPairs;
                hasTwins = true;
            } else if (fitPasses(fits[expected], lines[expected], rules)) {
                ++tally.neighboursOnlyByBetterFit;
            }
            if (verdictOnFits(fits, lines, expected, rules) != twin)
                tally.failures << QStringLiteral("%1 stroke %2 drawn for %3: %4")
                                      .arg(name)
                                      .arg(drawn)
                                      .arg(expected)
                                      .arg(twin ? QStringLiteral("twin refused")
                                                : QStringLiteral("taken"));
        }
    }
    if (hasTwins)
        tally.twinCharacters += name;
}

TEST(StrokeMatcherOnEveryCharacter, TakesEachStrokeAsItselfOnlyAndNeverReversed) {
    const SharedState& assets = loadedStrokeAssets();
    const QStringList characters = splitCharacters(assets.SupportedChars->text());
    ASSERT_EQ(characters.size(), SupportedCharacterCount);
    const StrokeMatchRules rules;
    Tally tally;
    for (const QString& ch : characters)
        judgeCharacter(ch, rules, tally);

    std::cout << tally.characters << " characters, " << tally.strokes << " strokes, " << tally.dots
              << " without a direction; " << tally.twinPairs << " ordered twin pairs in "
              << tally.twinCharacters.size()
              << " characters: " << tally.twinCharacters.toStdString() << "; "
              << tally.neighboursOnlyByBetterFit
              << " neighbours within the limits, refused as the closer fit\n";
    EXPECT_EQ(tally.characters, SupportedCharacterCount);
    EXPECT_TRUE(tally.failures.isEmpty())
        << tally.failures.size() << " failures, first: "
        << tally.failures.mid(0, 40).join(QStringLiteral("; ")).toStdString();
}

// The practice fills the outline's strokes by the centre lines' numbers.
TEST(StrokeMatcherOnEveryCharacter, EveryCharacterHasOneCentreLinePerOutlineStroke) {
    const SharedState& assets = loadedStrokeAssets();
    QStringList mismatches;
    for (const QString& ch : splitCharacters(assets.SupportedChars->text())) {
        const qsizetype outlineStrokes =
            subpathCount(glyphOutline(*assets.PrivateFonts, assets.StrokeFontFamily, ch, 1024));
        const qsizetype lines = strokeMediansOf(singleCodePoint(ch)).size();
        if (outlineStrokes != lines)
            mismatches << QStringLiteral("%1 %2/%3").arg(ch).arg(lines).arg(outlineStrokes);
    }
    EXPECT_TRUE(mismatches.isEmpty())
        << mismatches.size() << ": " << mismatches.join(QStringLiteral(", ")).toStdString();
}

} // namespace
