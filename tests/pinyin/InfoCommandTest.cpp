// SPDX-License-Identifier: MIT
#include "pinyin/InfoCommand.h"

#include "tests/support/CharactersFromAnimcjk.h"

#include <gtest/gtest.h>

namespace {

QString described(const char* line, InfoFormat format, bool sandhi = false) {
    InfoOptions options;
    options.format = format;
    options.toneSandhi = sandhi;
    QString error;
    return describeInfoLine(QString::fromUtf8(line), options, error);
}

} // namespace

TEST(InfoCommand, JsonHoldsOneObjectPerChineseCharacterInOrder) {
    // 长 is a radical itself: the stroke data names no radical strokes for it.
    EXPECT_EQ(described("长(zhǎng)好", InfoFormat::Json),
              uR"([{"char": "长", "pinyin": "zhǎng", "readings": ["cháng", "zhǎng"], )"
              uR"("strokes": 4, "radicalStrokes": [], "strokeNames": ["撇", "横", "竖提", "捺"]}, )"
              uR"({"char": "好", "pinyin": "hǎo", "readings": ["hǎo", "hào"], "strokes": 6, )"
              uR"("radicalStrokes": [1, 2, 3], )"
              uR"("strokeNames": ["撇点", "撇", "提", "横撇", "竖钩", "横"]}])"
              u"\n"_qs);
    EXPECT_EQ(
        described("永", InfoFormat::Json),
        uR"([{"char": "永", "pinyin": "yǒng", "readings": ["yǒng"], "strokes": 5, )"
        uR"("radicalStrokes": [2, 3, 4, 5], "strokeNames": ["点", "横折钩", "横撇", "撇", "捺"]}])"
        u"\n"_qs);
    // 啰 lies beyond GB 2312.
    const QString luo = described("啰", InfoFormat::Json);
    EXPECT_TRUE(
        luo.startsWith(uR"([{"char": "啰", "pinyin": "luō", "readings": ["luō", )"
                       uR"("luó", "luo"], "strokes": 11, "radicalStrokes": [1, 2, 3], )"_qs))
        << luo.toStdString();
    EXPECT_TRUE(luo.endsWith(uR"("strokeNames": ["竖", "横折", "横", "竖", "横折", "竖", "竖", )"
                             uR"("横", "撇", "横撇", "点"]}])"
                             u"\n"_qs))
        << luo.toStdString();
    EXPECT_EQ(described("A𠮷", InfoFormat::Json),
              uR"([{"char": "𠮷", "pinyin": null, "readings": null, "strokes": null, )"
              uR"("radicalStrokes": null, "strokeNames": null}])"
              u"\n"_qs);
    EXPECT_EQ(described("", InfoFormat::Json), u"[]\n"_qs);
}

TEST(InfoCommand, DescribesEveryCharacterFromAnimcjkWithItsStrokesAndNames) {
    QString all;
    for (const auto& [code, strokes] : CharactersFromAnimcjk)
        all += QString::fromUcs4(&code, 1);
    InfoOptions options;
    options.format = InfoFormat::Lines;
    QString error;
    const QStringList lines =
        describeInfoLine(all, options, error).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_EQ(lines.size(), std::size(CharactersFromAnimcjk));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto& [code, strokes] = CharactersFromAnimcjk[i];
        const QStringList fields = lines[i].split(QLatin1Char('\t'));
        ASSERT_EQ(fields.size(), 6) << lines[i].toStdString();
        EXPECT_EQ(fields[0], QString::fromUcs4(&code, 1));
        EXPECT_FALSE(fields[1].isEmpty()) << lines[i].toStdString();
        EXPECT_EQ(fields[3].toInt(), strokes) << lines[i].toStdString();
        EXPECT_EQ(fields[5].split(QLatin1Char(' ')).size(), strokes) << lines[i].toStdString();
    }
    EXPECT_EQ(described("浥", InfoFormat::Lines),
              u"浥\tyì\tyì\t10\t1,2,3\t点 点 提 竖 横折 横 横折 竖 横 竖弯钩\n"_qs);
}

TEST(InfoCommand, LinesAndPinyinFormats) {
    EXPECT_EQ(described("行 好", InfoFormat::Lines),
              u"行\txíng\txíng háng héng\t6\t-\t撇 撇 竖 横 横 竖钩\n"
              u"好\thǎo\thǎo hào\t6\t1,2,3\t撇点 撇 提 横撇 竖钩 横\n"_qs);
    EXPECT_EQ(described("我是一个学生(sheng1)。Hi!", InfoFormat::PinyinOnly, true),
              u"wǒ shì yí gè xué shēng。Hi!\n"_qs);
    EXPECT_EQ(described("好，好 a", InfoFormat::PinyinOnly), u"hǎo，hǎo a\n"_qs);
}

TEST(InfoCommand, ErhuaShowsOnTheSyllableBeforeAndMarksTheSuffix) {
    const QString json = described("一会儿", InfoFormat::Json);
    EXPECT_TRUE(json.contains(uR"({"char": "会", "pinyin": "huìr", "readings": ["huì", )"_qs))
        << json.toStdString();
    EXPECT_TRUE(json.contains(uR"({"char": "儿", "pinyin": "", "erhuaSuffix": true, )"
                              uR"("readings": ["ér"], )"_qs))
        << json.toStdString();
    EXPECT_EQ(described("我玩一会儿。", InfoFormat::PinyinOnly, true), u"wǒ wán yí huìr。\n"_qs);
    EXPECT_EQ(described("我玩一会儿。", InfoFormat::PinyinOnly), u"wǒ wán yī huìr。\n"_qs);
    EXPECT_TRUE(described("一会儿", InfoFormat::Lines).contains(u"\n儿\t-\tér\t"_qs));
}

TEST(InfoCommand, TheRegisterIsDetectedOrChosen) {
    InfoOptions options;
    options.format = InfoFormat::PinyinOnly;
    QString error;
    const QString poem = u"春风又绿江南岸，明月何时照我还。"_qs;
    EXPECT_TRUE(describeInfoLine(poem, options, error).endsWith(u"huán。\n"_qs));
    options.reading = ReadingRegister::Modern;
    EXPECT_TRUE(describeInfoLine(poem, options, error).endsWith(u"hái。\n"_qs));
    options.reading = ReadingRegister::Classical;
    EXPECT_EQ(describeInfoLine(u"还"_qs, options, error), u"huán\n"_qs);

    EXPECT_EQ(parseInfoArguments({u"--classical"_qs, u"还"_qs}).options.reading,
              ReadingRegister::Classical);
    EXPECT_EQ(parseInfoArguments({u"--modern"_qs, u"还"_qs}).options.reading,
              ReadingRegister::Modern);
    EXPECT_EQ(parseInfoArguments({u"还"_qs}).options.reading, ReadingRegister::Detect);
    EXPECT_FALSE(parseInfoArguments({u"--classical"_qs, u"--modern"_qs}).error.isEmpty());
}

TEST(InfoCommand, OptionsAreReadAndBadOnesRefused) {
    const InfoArguments json = parseInfoArguments({u"--json"_qs, u"--sandhi"_qs, u"一个"_qs});
    EXPECT_TRUE(json.error.isEmpty());
    EXPECT_EQ(json.options.format, InfoFormat::Json);
    EXPECT_TRUE(json.options.toneSandhi);
    EXPECT_EQ(json.options.text, QStringList{u"一个"_qs});
    EXPECT_FALSE(parseInfoArguments({u"--colour"_qs}).error.isEmpty());
    EXPECT_FALSE(parseInfoArguments({u"--json"_qs, u"--pinyin"_qs}).error.isEmpty());
    EXPECT_TRUE(parseInfoArguments({u"--help"_qs}).helpRequested);
}
