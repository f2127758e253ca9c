// SPDX-License-Identifier: MIT
#include "pinyin/ReadingText.h"

#include <gtest/gtest.h>

TEST(ReadingText, OnlyChineseCharactersCountAndBracketsForceTheirReadings) {
    // 𠮷 lies outside the BMP; the brackets in each form take no place of their own.
    const QString text = u"长(zhǎng)，长（zhang3）A长(cháng) 𠮷好(1)"_qs;
    const ReadingText read = readReadingText(text);
    EXPECT_TRUE(read.error.isEmpty()) << read.error.toStdString();
    ASSERT_EQ(read.characters.size(), 5);
    const QStringList forced{u"zhǎng"_qs, u"zhǎng"_qs, u"cháng"_qs, {}, {}};
    for (qsizetype i = 0; i < forced.size(); ++i)
        EXPECT_EQ(read.characters[i].forcedReading, forced[i]) << i;
    EXPECT_EQ(read.characters[0].length, 8);
    EXPECT_EQ(read.characters[3].code, U'𠮷');
    EXPECT_EQ(read.characters[3].length, 2);
    EXPECT_EQ(read.characters[4].position, text.indexOf(u'好'));
    EXPECT_EQ(read.characters[4].length, 1); // (1) is no reading: it stays text
    // Text between characters (the comma, the letter, the space) breaks a word; a bracket does not.
    EXPECT_FALSE(read.characters[1].joinsPrevious);
    EXPECT_TRUE(read.characters[4].joinsPrevious);
    EXPECT_FALSE(readReadingText(u"长(zhǎng)大"_qs).characters.isEmpty());
    EXPECT_TRUE(readReadingText(u"长(zhǎng)大"_qs).characters[1].joinsPrevious);
    // White space parts a poem from its title and a story: a comma or a letter does not.
    const QList<TextCharacter> parts = readReadingText(u"静夜思 李白\n床前，明A月"_qs).characters;
    QList<bool> afterSpace;
    for (const TextCharacter& c : parts)
        afterSpace.append(c.afterSpace);
    EXPECT_EQ(afterSpace,
              (QList<bool>{false, false, false, true, false, true, false, false, false}));
}

TEST(ReadingText, AReadingTheCharacterDoesNotHaveIsRefusedByName) {
    const ReadingText read = readReadingText(u"长(zhang1)江"_qs);
    EXPECT_EQ(read.error, u"“长(zhang1)”：zhāng 不是“长”的读音（cháng / zhǎng）"_qs);
    ASSERT_EQ(read.characters.size(), 2);
    EXPECT_TRUE(read.characters[0].forcedReading.isEmpty());
    // The neutral form of a listed reading is one of the character's readings.
    EXPECT_TRUE(readReadingText(u"桌子(zi)"_qs).error.isEmpty());
}

TEST(ReadingText, MarksAndJoinersAfterACharacterAreItsOwnAndKeepItsWord) {
    // A variation selector (one unit, or two outside the BMP), a combining
    // mark and a zero-width joiner belong to the character before them: its
    // length covers them, and the next character still stands right after it.
    const struct {
        QString text;
        qsizetype length;
    } cases[] = {{u"长\uFE00大"_qs, 2},
                 {u"长\U000E0100大"_qs, 3},
                 {u"长\u0301\u0302大"_qs, 3},
                 {u"长\u200D大"_qs, 2},
                 {u"长\uFE00(zhang3)大"_qs, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const ReadingText read = readReadingText(c.text);
        EXPECT_TRUE(read.error.isEmpty()) << read.error.toStdString();
        ASSERT_EQ(read.characters.size(), 2);
        EXPECT_EQ(read.characters[0].length, c.length);
        EXPECT_TRUE(read.characters[1].joinsPrevious);
    }
    EXPECT_EQ(readReadingText(u"长\uFE00(zhang3)"_qs).characters[0].forcedReading, u"zhǎng"_qs);
    // A mark that follows other text stays that text's.
    EXPECT_FALSE(readReadingText(u"长a\u0301大"_qs).characters[1].joinsPrevious);
}
