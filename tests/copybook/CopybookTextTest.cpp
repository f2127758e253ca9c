// SPDX-License-Identifier: MIT
#include "copybook/CopybookText.h"

#include "copybook/ChineseCopybookPages.h"
#include "tests/support/FakeGlyphSource.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

QStringList blockCharacters(const QString& text) {
    QStringList characters;
    for (const CopybookCharacter& block : copybookCharacters(text))
        characters << block.character;
    return characters;
}

TEST(CopybookText, OnlyChineseCharactersTakeABlock) {
    const struct {
        const char* name;
        QString text;
        QStringList blocks;
    } cases[] = {
        {"punctuation of a poem",
         QStringLiteral("床前明月光，疑是地上霜。\n举头望明月，低头思故乡。"),
         QStringList{"床", "前", "明", "月", "光", "疑", "是", "地", "上", "霜",
                     "举", "头", "望", "明", "月", "低", "头", "思", "故", "乡"}},
        {"quotes, brackets, dashes, ellipsis",
         QStringLiteral("“你好！”（我）《书》〈篇〉【注】……——·、；：？‘’"),
         QStringList{"你", "好", "我", "书", "篇", "注"}},
        {"ASCII, letters, digits, spaces", QStringLiteral("Hi, 1 个 apple; (ok)!"),
         QStringList{"个"}},
        {"emoji and an ideograph outside the BMP", QStringLiteral("你😀𠀀好"),
         QStringList{"你", QStringLiteral("𠀀"), "好"}},
        {"extension A and a compatibility ideograph", QStringLiteral("㐀豈"),
         QStringList{QStringLiteral("㐀"), QStringLiteral("豈")}},
        {"nothing Chinese", QStringLiteral("，。 abc 123 ☺"), QStringList{}},
        {"a lone surrogate is skipped", QString(QChar(0xD840)) + QStringLiteral("永"),
         QStringList{"永"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(blockCharacters(c.text), c.blocks) << c.name;
}

TEST(CopybookText, BlocksKnowWhereTheyStandInTheText) {
    const QList<CopybookCharacter> blocks = copybookCharacters(QStringLiteral("“𠀀”，永"));
    ASSERT_EQ(blocks.size(), 2);
    EXPECT_EQ(blocks[0], (CopybookCharacter{QStringLiteral("𠀀"), 1}));
    EXPECT_EQ(blocks[1], (CopybookCharacter{QStringLiteral("永"), 5}));
}

TEST(CopybookText, APoemMakesAsManyBlocksAsItHasChineseCharactersAndAllAreComplete) {
    // 20 characters of 3 rows make 60 rows: 4 pages of 15; the punctuation
    // would have made 24 blocks, 72 rows, 5 pages.
    FakeGlyphSource glyphs;
    glyphs.counts.insert(QStringLiteral("床"), 3);
    const QString poem = QStringLiteral("床床床床床，床床床床床。\n床床床床床，床床床床床。");
    const ChineseCopybookPages pages(glyphs, {}, poem, ChineseCopybookSettings{}, 0.75);
    EXPECT_EQ(pages.pageCount(), 4);
    QImage page(794, 1123, QImage::Format_RGB32);
    for (int number = 1; number <= 4; ++number) {
        QPainter painter(&page);
        painter.scale(4.0 / 3, 4.0 / 3);
        EXPECT_TRUE(pages.drawPage(painter, number, QSizeF(595.5, 842.25)))
            << "page " << number << " has a block without stroke data";
    }
}

TEST(CopybookText, AChineseCharacterWithoutStrokeDataStillTakesItsBlock) {
    FakeGlyphSource glyphs;
    const ChineseCopybookPages pages(glyphs, {}, QStringLiteral("永𠀀，永永永"),
                                     ChineseCopybookSettings{}, 0.75);
    EXPECT_EQ(pages.pageCount(), 1); // 5 blocks of 3 rows
    QImage page(794, 1123, QImage::Format_RGB32);
    QPainter painter(&page);
    painter.scale(4.0 / 3, 4.0 / 3);
    EXPECT_FALSE(pages.drawPage(painter, 1, QSizeF(595.5, 842.25)));
}

} // namespace
