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
