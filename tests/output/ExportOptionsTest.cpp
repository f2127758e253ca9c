// SPDX-License-Identifier: MIT
#include "output/ExportOptions.h"

#include <gtest/gtest.h>

namespace {

ExportArguments parse(const char* line) {
    return parseExportArguments(
        QString::fromUtf8(line).split(QLatin1Char(' '), Qt::SkipEmptyParts));
}

} // namespace

TEST(ExportOptions, DefaultsAreTheTabsDefaults) {
    const ExportArguments parsed = parse("永远");
    ASSERT_EQ(parsed.error, QString());
    const ExportOptions& o = parsed.options;
    EXPECT_EQ(o.texts, QStringList{QStringLiteral("永远")});
    EXPECT_EQ(o.outputFolder, QStringLiteral("."));
    EXPECT_EQ(o.request.type, PictureType::Jpg);
    EXPECT_EQ(o.request.resolution, PictureResolution::Dpi300);
    EXPECT_EQ(o.request.pointsPerPixel, 0.75);
    EXPECT_FALSE(o.nameByCode);
    EXPECT_EQ(o.allCharacters, AllCharacters::No);
    const SheetSettings defaults;
    EXPECT_EQ(o.request.sheet.fontSize, defaults.fontSize);
    EXPECT_EQ(o.request.sheet.perRow, defaults.perRow);
    EXPECT_EQ(o.request.sheet.splitMode, defaults.splitMode);
    EXPECT_EQ(o.request.sheet.gridColor, defaults.gridColor);
    EXPECT_EQ(o.request.sheet.showOutline, false);
    EXPECT_FALSE(o.request.sheet.highlightNewStroke);
    EXPECT_FALSE(o.request.sheet.strokeNumbers);
    EXPECT_FALSE(o.request.sheet.colorRadical);
    EXPECT_EQ(o.request.sheet.highlightColor, defaults.highlightColor);
    EXPECT_EQ(o.request.sheet.radicalColor, defaults.radicalColor);
}

TEST(ExportOptions, TheLearningAidsAndTheirColours) {
    struct Case {
        const char* line;
        bool highlight;
        QColor highlightColor;
        bool numbers;
        bool radical;
        QColor radicalColor;
    };
    const QColor red(0xFF, 0, 0), blue(0x1E, 0x90, 0xFF);
    const Case cases[] = {
        {"--highlight-new-stroke 永", true, red, false, false, blue},
        {"--highlight-color green 永", true, QColor(0, 128, 0), false, false, blue}, // turns it on
        {"--stroke-numbers 永", false, red, true, false, blue},
        {"--color-radical 永", false, red, false, true, blue},
        {"--radical-color #00ff00 永", false, red, false, true, QColor(0, 255, 0)},
        {"--highlight-new-stroke --stroke-numbers --color-radical 永", true, red, true, true, blue},
    };
    for (const Case& c : cases) {
        const ExportArguments parsed = parse(c.line);
        ASSERT_EQ(parsed.error, QString()) << c.line;
        const SheetSettings& s = parsed.options.request.sheet;
        EXPECT_EQ(s.highlightNewStroke, c.highlight) << c.line;
        EXPECT_EQ(s.highlightColor, c.highlightColor) << c.line;
        EXPECT_EQ(s.strokeNumbers, c.numbers) << c.line;
        EXPECT_EQ(s.colorRadical, c.radical) << c.line;
        EXPECT_EQ(s.radicalColor, c.radicalColor) << c.line;
    }
    for (const char* option : {"--highlight-new-stroke", "--highlight-color", "--stroke-numbers",
                               "--color-radical", "--radical-color"})
        EXPECT_TRUE(exportUsage().contains(QLatin1String(option))) << option;
}

TEST(ExportOptions, StrokeNamesAloneTurnsOnTheNamesUnderTheCells) {
    EXPECT_FALSE(parse("永").options.request.sheet.strokeNames);
    const ExportArguments parsed = parse("--stroke-names 永");
    ASSERT_EQ(parsed.error, QString());
    const SheetSettings& s = parsed.options.request.sheet;
    EXPECT_TRUE(s.strokeNames);
    EXPECT_FALSE(s.strokeNumbers || s.highlightNewStroke || s.colorRadical);
    EXPECT_TRUE(exportUsage().contains(QLatin1String("--stroke-names")));
    EXPECT_TRUE(exportUsage().contains(QStringLiteral("笔画名称")));
}

TEST(ExportOptions, EverySettingHasAnOption) {
    const ExportArguments parsed =
        parse("--out /tmp/x --type png --dpi 600 --name code --size 36 --per-row 5 --hgap 0 "
              "--vgap 3 --split 描红 --color #ff0000 --trace-color blue --grid mi "
              "--line-style dashed --grid-color #00ff00 --outline --screen-dpi 120 永");
    ASSERT_EQ(parsed.error, QString());
    const ExportOptions& o = parsed.options;
    const SheetSettings& s = o.request.sheet;
    EXPECT_EQ(o.outputFolder, QStringLiteral("/tmp/x"));
    EXPECT_EQ(o.request.type, PictureType::Png);
    EXPECT_EQ(o.request.resolution, PictureResolution::Dpi600);
    EXPECT_TRUE(o.nameByCode);
    EXPECT_EQ(s.fontSize, 36);
    EXPECT_EQ(s.perRow, 5);
    EXPECT_EQ(s.horizontalGapIndex, 0);
    EXPECT_EQ(s.verticalGapIndex, 3);
    EXPECT_EQ(s.splitMode, SplitMode::Tracing);
    EXPECT_EQ(s.mainColor, QColor(255, 0, 0));
    EXPECT_EQ(s.traceColor, QColor(0, 0, 255));
    EXPECT_EQ(s.gridStyle, GridStyle::MiZiGe);
    EXPECT_EQ(s.gridLineStyle, GridLineStyle::DashedAll);
    EXPECT_EQ(s.gridColor, QColor(0, 255, 0));
    EXPECT_TRUE(s.showOutline);
    EXPECT_EQ(o.request.pointsPerPixel, 0.6);
}

TEST(ExportOptions, BadValuesAndMissingTextAreErrors) {
    const char* const bad[] = {"--type gif 永",
                               "--dpi 72 永",
                               "--size 0 永",
                               "--size x 永",
                               "--per-row 0 永",
                               "--hgap 11 永",
                               "--split up 永",
                               "--color nocolour 永",
                               "--grid box 永",
                               "--name hex 永",
                               "--bogus 永",
                               "",
                               "--all 永",
                               "--size",
                               "--size 1 永",
                               "--screen-dpi 10000 永",
                               "--highlight-color nocolour 永",
                               "--radical-color 永"};
    for (const char* line : bad)
        EXPECT_NE(parse(line).error, QString()) << line;
}

TEST(ExportOptions, HelpAndAll) {
    EXPECT_TRUE(parse("--help").helpRequested);
    EXPECT_TRUE(parse("-h").helpRequested);
    const ExportArguments all = parse("--all --type png");
    EXPECT_EQ(all.error, QString());
    EXPECT_EQ(all.options.allCharacters, AllCharacters::Gb2312);
    EXPECT_EQ(parse("--all-supported").options.allCharacters, AllCharacters::Supported);
    for (const char* refused : {"--all --all-supported", "--all-supported 永"})
        EXPECT_NE(parse(refused).error, QString()) << refused;
    EXPECT_TRUE(exportUsage().contains(QStringLiteral("--out DIR")));
}

TEST(ExportOptions, GlyphsBelowOnePointAreRefusedWithTheSmallestSize) {
    struct Case {
        const char* line;
        const char* error; // empty: accepted
    };
    const Case cases[] = {
        {"--size 1 永", "--size 1 at --screen-dpi 96 makes glyphs smaller than one point: give "
                        "--size 2 or more"},
        {"--size 2 永", ""},
        {"--screen-dpi 10000 永", "give --size 139 or more"},
        {"--screen-dpi 10000 --size 139 永", ""},
        {"--screen-dpi 72 --size 1 永", ""},
    };
    for (const Case& c : cases) {
        const QString error = parse(c.line).error;
        if (*c.error == '\0')
            EXPECT_EQ(error, QString()) << c.line;
        else
            EXPECT_TRUE(error.contains(QString::fromUtf8(c.error))) << error.toStdString();
    }
}

TEST(ExportOptions, OnlySpaceIsNothingToWriteAndAnEmptyFolderIsTheCurrentOne) {
    const ExportArguments blank =
        parseExportArguments({QStringLiteral(" "), QStringLiteral("\n\t \u3000")});
    EXPECT_EQ(blank.error, QStringLiteral("nothing to write: give TEXT or --all"));
    const ExportArguments here =
        parseExportArguments({QStringLiteral("--out"), QString(), QStringLiteral("永")});
    EXPECT_EQ(here.error, QString());
    EXPECT_EQ(here.options.outputFolder, QStringLiteral("."));
}

TEST(ExportOptions, AnimationsTakeTheLookAndTheirOwnOptions) {
    struct Case {
        const char* line;
        const char* error; // a part of the error, or "" when none
        int size;
        double speed;
        AnimationKind kind;
        bool loops;
    };
    const Case cases[] = {
        {"永", "", 0, 0, AnimationKind::Pieces, true}, // pictures: no animation
        {"--animation gif 永", "", 400, 1.0, AnimationKind::Pieces, true},
        {"--animation GIF --anim-size 200 --speed 1.5 --steps --no-loop 永", "", 200, 1.5,
         AnimationKind::Strokes, false},
        {"--animation gif --anim-size 500 永", "--anim-size", 0, 0, AnimationKind::Pieces, true},
        {"--animation gif --speed 4 永", "--speed", 0, 0, AnimationKind::Pieces, true},
        {"--animation gif --speed fast 永", "--speed", 0, 0, AnimationKind::Pieces, true},
        {"--animation mp4 永", "--animation", 0, 0, AnimationKind::Pieces, true},
        {"--steps 永", "--steps needs --animation", 0, 0, AnimationKind::Pieces, true},
    };
    for (const Case& c : cases) {
        const ExportArguments parsed = parse(c.line);
        if (*c.error) {
            EXPECT_TRUE(parsed.error.contains(QString::fromUtf8(c.error)))
                << c.line << ": " << parsed.error.toStdString();
            continue;
        }
        ASSERT_EQ(parsed.error, QString()) << c.line;
        const std::optional<AnimationRequest>& animation = parsed.options.animation;
        ASSERT_EQ(animation.has_value(), c.size > 0) << c.line;
        if (!animation)
            continue;
        EXPECT_EQ(animation->type, AnimationType::Gif);
        EXPECT_EQ(animation->clip.size, c.size) << c.line;
        EXPECT_EQ(animation->clip.speed, c.speed) << c.line;
        EXPECT_EQ(animation->clip.kind, c.kind) << c.line;
        EXPECT_EQ(animation->clip.loops, c.loops) << c.line;
    }
    // The look options reach the animation.
    const ExportArguments looked = parse("--animation gif --color #ff0000 --split trace 永");
    ASSERT_TRUE(looked.options.animation);
    EXPECT_EQ(looked.options.animation->clip.look.mainColor, QColor(0xFF, 0, 0));
    EXPECT_EQ(looked.options.animation->clip.look.splitMode, SplitMode::Tracing);
    for (const char* option : {"--animation", "--anim-size", "--speed", "--steps", "--no-loop"})
        EXPECT_TRUE(exportUsage().contains(QLatin1String(option))) << option;
}
