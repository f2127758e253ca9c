// SPDX-License-Identifier: MIT
// momiao-copybook's options: what each sets, and what is refused.
#include "copybook/CopybookOptions.h"

#include "copybook/CopybookTexts.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

CopybookArguments parse(std::initializer_list<const char*> arguments) {
    QStringList list;
    for (const char* argument : arguments)
        list << QString::fromUtf8(argument);
    return parseCopybookArguments(list);
}

TEST(CopybookOptions, WithoutOptionsTheChineseTabsDefaultsGoIntoTheCurrentFolder) {
    const CopybookArguments parsed = parse({});
    ASSERT_TRUE(parsed.error.isEmpty()) << parsed.error.toStdString();
    const CopybookCommandOptions& options = parsed.options;
    EXPECT_EQ(options.kind, CopybookKind::Chinese);
    EXPECT_EQ(options.text, chineseCopybookSampleText());
    EXPECT_EQ(options.out, QStringLiteral("."));
    EXPECT_FALSE(options.pdf);
    EXPECT_EQ(options.type, PictureType::Jpg);
    EXPECT_EQ(options.resolution, PictureResolution::Dpi300);
    EXPECT_EQ(options.screenPointsPerPixel, 0.75);
    const ChineseCopybookSettings defaults;
    const ChineseCopybookSettings& look = options.chinese;
    EXPECT_EQ(look.rowsPerCharacter, defaults.rowsPerCharacter);
    EXPECT_EQ(look.tracingRows, defaults.tracingRows);
    EXPECT_EQ(look.modelColor, defaults.modelColor);
    EXPECT_EQ(look.tracingColor, defaults.tracingColor);
    EXPECT_EQ(look.gridColor, defaults.gridColor);
    EXPECT_EQ(look.gridStyle, defaults.gridStyle);
    EXPECT_EQ(look.gridLineStyle, defaults.gridLineStyle);
    EXPECT_TRUE(look.modelCopy);
    EXPECT_TRUE(look.pageNumbers);
    EXPECT_FALSE(look.twoSided);
    EXPECT_FALSE(look.pinyinGrid);
    EXPECT_FALSE(look.toneSandhi);
    EXPECT_EQ(look.pinyinReading, ReadingRegister::Detect);
    EXPECT_FALSE(look.strokeOrderLine);
    EXPECT_FALSE(look.hollowTracing);
    EXPECT_FALSE(look.keepBlocksWhole);
    EXPECT_FALSE(look.answersInRed);
}

TEST(CopybookOptions, EachKindTakesItsTabsSampleText) {
    const struct {
        const char* kind;
        CopybookKind expected;
        QString text;
    } cases[] = {
        {"chinese", CopybookKind::Chinese, chineseCopybookSampleText()},
        {"汉字字帖", CopybookKind::Chinese, chineseCopybookSampleText()},
        {"letters", CopybookKind::Letters, letterCopybookSampleText(LetterPageType::Letters)},
        {"digits", CopybookKind::Digits, letterCopybookSampleText(LetterPageType::Digits)},
        {"数字", CopybookKind::Digits, letterCopybookSampleText(LetterPageType::Digits)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const CopybookArguments parsed = parse({"--kind", c.kind});
        ASSERT_TRUE(parsed.error.isEmpty()) << parsed.error.toStdString();
        EXPECT_EQ(parsed.options.kind, c.expected);
        EXPECT_EQ(parsed.options.text, c.text);
        EXPECT_EQ(parsed.options.letters.text, c.text);
    }
    EXPECT_EQ(parse({"--kind", "digits"}).options.letters.type, LetterPageType::Digits);
    EXPECT_EQ(parse({"--kind", "letters"}).options.letters.type, LetterPageType::Letters);
}

// Each option and what it must have set, in the Chinese settings and, where
// the letter tab has the setting too, in the letter settings.
TEST(CopybookOptions, EveryOptionSetsItsSetting) {
    using Check = std::function<bool(const CopybookCommandOptions&)>;
    const struct {
        std::initializer_list<const char*> arguments;
        Check check;
    } cases[] = {
        {{"--out", "x/字帖.PDF"}, [](auto& o) { return o.pdf && o.out == "x/字帖.PDF"; }},
        {{"--out", "pages"}, [](auto& o) { return !o.pdf && o.out == "pages"; }},
        {{"--type", "png", "--dpi", "600"},
         [](auto& o) {
             return o.type == PictureType::Png && o.resolution == PictureResolution::Dpi600;
         }},
        {{"--rows", "15", "--tracing-rows", "0"},
         [](auto& o) {
             return o.chinese.rowsPerCharacter == 15 && o.chinese.tracingRows == 0 &&
                    o.letters.rowsPerCharacter == 15 && o.letters.tracingRows == 0;
         }},
        {{"--color", "red", "--trace-color", "#00ff00", "--grid-color", "blue"},
         [](auto& o) {
             return o.chinese.modelColor == QColor(Qt::red) &&
                    o.chinese.tracingColor == QColor(Qt::green) &&
                    o.chinese.gridColor == QColor(Qt::blue) &&
                    o.letters.modelColor == QColor(Qt::red) &&
                    o.letters.tracingColor == QColor(Qt::green) &&
                    o.letters.gridColor == QColor(Qt::blue);
         }},
        {{"--grid", "mi", "--line-style", "dashed"},
         [](auto& o) {
             return o.chinese.gridStyle == GridStyle::MiZiGe &&
                    o.chinese.gridLineStyle == GridLineStyle::DashedAll;
         }},
        {{"--grid", "无", "--line-style", "外实里实"},
         [](auto& o) {
             return o.chinese.gridStyle == GridStyle::None &&
                    o.chinese.gridLineStyle == GridLineStyle::SolidOuterSolidInner;
         }},
        {{"--no-model", "--no-page-numbers"},
         [](auto& o) {
             return !o.chinese.modelCopy && !o.chinese.pageNumbers && !o.letters.showModel &&
                    !o.letters.showPageNumber;
         }},
        {{"--two-sided"},
         [](auto& o) {
             return o.chinese.twoSided && o.chinese.content == CopybookContent::Characters &&
                    !o.chinese.answerPages && o.chinese.gridStyle == GridStyle::TianZiGe;
         }},
        {{"--grid", "hui"}, [](auto& o) { return o.chinese.gridStyle == GridStyle::HuiGongGe; }},
        {{"--grid", "jiu"}, [](auto& o) { return o.chinese.gridStyle == GridStyle::JiuGongGe; }},
        {{"--grid", "方格"}, [](auto& o) { return o.chinese.gridStyle == GridStyle::FangGe; }},
        {{"--content", "words"},
         [](auto& o) { return o.chinese.content == CopybookContent::Words; }},
        {{"--content", "pinyin-to-words", "--answers"},
         [](auto& o) {
             return o.chinese.content == CopybookContent::PinyinToWords && o.chinese.answerPages;
         }},
        {{"--content", "pinyin-to-words", "--answers", "--red-answers"},
         [](auto& o) { return o.chinese.answerPages && o.chinese.answersInRed; }},
        {{"--whole-blocks"},
         [](auto& o) { return o.chinese.keepBlocksWhole && !o.chinese.answersInRed; }},
        {{"--content", "看词语写拼音"},
         [](auto& o) { return o.chinese.content == CopybookContent::WordsToPinyin; }},
        {{"--pinyin"},
         [](auto& o) {
             return o.chinese.pinyinGrid && !o.chinese.strokeOrderLine && !o.chinese.hollowTracing;
         }},
        {{"--stroke-order"},
         [](auto& o) {
             return o.chinese.strokeOrderLine && !o.chinese.pinyinGrid && !o.chinese.strokeNames;
         }},
        {{"--stroke-names"},
         [](auto& o) { return o.chinese.strokeNames && o.chinese.strokeOrderLine; }},
        {{"--pinyin", "--sandhi"},
         [](auto& o) { return o.chinese.pinyinGrid && o.chinese.toneSandhi; }},
        {{"--pinyin", "--classical"},
         [](auto& o) { return o.chinese.pinyinReading == ReadingRegister::Classical; }},
        {{"--pinyin", "--modern"},
         [](auto& o) { return o.chinese.pinyinReading == ReadingRegister::Modern; }},
        {{"--hollow"},
         [](auto& o) {
             return o.chinese.hollowTracing && o.letters.hollowTracing && !o.chinese.pinyinGrid;
         }},
        {{"--kind", "letters", "--hollow"}, [](auto& o) { return o.letters.hollowTracing; }},
        {{"--screen-dpi", "144"},
         [](auto& o) {
             return o.screenPointsPerPixel == 0.5 && o.letters.screenPointsPerPixel == 0.5;
         }},
        {{"永远"}, [](auto& o) { return o.text == "永远"; }},
        {{"--kind", "letters", "Ab"}, [](auto& o) { return o.letters.text == "Ab"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringList(QList<QString>(c.arguments.begin(), c.arguments.end()))
                         .join(' ')
                         .toStdString());
        const CopybookArguments parsed = parse(c.arguments);
        ASSERT_TRUE(parsed.error.isEmpty()) << parsed.error.toStdString();
        EXPECT_TRUE(c.check(parsed.options));
    }
}

TEST(CopybookOptions, BadOptionsAreRefusedNamingTheOption) {
    const struct {
        std::initializer_list<const char*> arguments;
        const char* named;
    } cases[] = {
        {{"--kind", "poems"}, "--kind"},
        {{"--rows", "0"}, "--rows"},
        {{"--rows", "16"}, "--rows"},
        {{"--tracing-rows", "-1"}, "--tracing-rows"},
        {{"--color", "nocolour"}, "--color"},
        {{"--type", "gif"}, "--type"},
        {{"--dpi", "72"}, "--dpi"},
        {{"--grid", "square"}, "--grid"},
        {{"--screen-dpi", "0"}, "--screen-dpi"},
        {{"--out", "a.pdf", "--type", "png"}, "--type"},
        {{"--out", "a.pdf", "--dpi", "600"}, "--dpi"},
        {{"--kind", "letters", "--grid", "mi"}, "--grid"},
        {{"--kind", "digits", "--pinyin"}, "--pinyin"},
        {{"--kind", "letters", "--sandhi"}, "--sandhi"},
        {{"--kind", "letters", "--classical"}, "--classical"},
        {{"--classical", "--modern"}, "--classical and --modern"},
        {{"长(zhang1)江"}, "zhāng 不是“长”的读音"},
        {{"--kind", "letters", "--stroke-order"}, "--stroke-order"},
        {{"--kind", "digits", "--two-sided"}, "--two-sided"},
        {{"--content", "poems"}, "--content"},
        {{"--kind", "letters", "--content", "words"}, "--content"},
        {{"--kind", "digits", "--answers"}, "--answers"},
        {{"--content", "words-to-pinyin", "--red-answers"}, "--red-answers"},
        {{"--kind", "letters", "--red-answers"}, "--red-answers"},
        {{"--kind", "letters", "--line-style", "solid"}, "--line-style"},
        {{"--kind", "letters", "abc1"}, "TEXT"},
        {{"--kind", "digits", "12a"}, "TEXT"},
        {{"一", "二"}, "TEXT"},
        {{""}, "TEXT"},
        {{"--frobnicate"}, "frobnicate"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        const CopybookArguments parsed = parse(c.arguments);
        EXPECT_FALSE(parsed.helpRequested);
        EXPECT_TRUE(parsed.error.contains(QString::fromUtf8(c.named)))
            << parsed.error.toStdString();
    }
}

TEST(CopybookOptions, HelpListsTheOptions) {
    EXPECT_TRUE(parse({"--help"}).helpRequested);
    EXPECT_TRUE(parse({"-h"}).helpRequested);
    for (const char* option : {"--kind",         "--out FILE.pdf",
                               "--out DIR",      "--type",
                               "--dpi",          "--rows",
                               "--tracing-rows", "--color",
                               "--trace-color",  "--grid-color",
                               "--grid",         "--line-style",
                               "--no-model",     "--no-page-numbers",
                               "--two-sided",    "--pinyin",
                               "--sandhi",       "--stroke-order",
                               "--hollow",       "--content",
                               "--answers",      "--red-answers",
                               "--whole-blocks"})
        EXPECT_TRUE(copybookUsage().contains(QLatin1String(option))) << option;
}

} // namespace
