// SPDX-License-Identifier: MIT
#include "assets/ApplicationFont.h"
#include "assets/AssetError.h"
#include "assets/AssetLoading.h"
#include "assets/PrivateFonts.h"
#include "assets/Resources.h"

#include <QFont>
#include <QFontInfo>
#include <gtest/gtest.h>

TEST(PrivateFonts, HoldTheStrokeFontsAndTheLetterFontByFamily) {
    PrivateFonts fonts;
    LoadStrokeFonts(fonts, QStringLiteral("ZQJ_KaiTi_GB2312"), QStringLiteral("ZQJ_KaiTi_DH"));
    LoadLetterFont(fonts);
    for (const char* family : {"ZQJ_KaiTi_GB2312", "ZQJ_KaiTi_DH", "AbcManuscript"}) {
        const EmbeddedFont* font = fonts.find(QString::fromLatin1(family));
        ASSERT_NE(font, nullptr) << family;
        EXPECT_TRUE(font->designFont.isValid()) << family;
        EXPECT_GT(font->cellAscent, 0) << family;
    }
    // Andika is the family behind the pinyin font, which is loaded for the whole application and
    // not into this set, so the lookup gives null.
    EXPECT_EQ(fonts.find(QStringLiteral("Andika")), nullptr);
    EXPECT_EQ(fonts.find(QStringLiteral("楷体")), nullptr);
}

// A glyph asked for again after more than the kept number of others comes
// back as it was read the first time, and an outline already handed out
// stays whole when those kept are let go.
TEST(PrivateFonts, AGlyphOutlineIsTheSameAfterTheKeptOnesAreLetGo) {
    PrivateFonts fonts;
    LoadStrokeFonts(fonts, QStringLiteral("ZQJ_KaiTi_GB2312"), QStringLiteral("ZQJ_KaiTi_DH"));
    const EmbeddedFont* font = fonts.find(QStringLiteral("ZQJ_KaiTi_GB2312"));
    ASSERT_NE(font, nullptr);
    // value(0) gives 0 for an empty list, and 0 is also the index of the missing glyph, so the
    // next check covers both cases.
    const quint32 yong = font->designFont.glyphIndexesForString(QStringLiteral("永")).value(0);
    ASSERT_NE(yong, 0u);
    const QPainterPath first = font->designPath(yong);
    const QPainterPath held = first;
    // Two empty paths would compare equal, so the comparisons below need an outline with real
    // content.
    ASSERT_GT(first.elementCount(), 20);
    // Skipping 永 keeps it from being asked for again midway; at least KeptDesignPaths + 9 other
    // glyphs still go through, more than are kept.
    for (quint32 glyph = 1; glyph <= quint32(EmbeddedFont::KeptDesignPaths) + 10; ++glyph)
        if (glyph != yong)
            font->designPath(glyph);
    EXPECT_EQ(font->designPath(yong), first);
    // Read straight from the raw font, past the kept outlines, as an independent reference.
    EXPECT_EQ(held, font->designFont.pathForGlyph(yong));
}

TEST(PrivateFonts, RejectBytesThatAreNoFont) {
    PrivateFonts fonts;
    EXPECT_EQ(fonts.addMemoryFont(QByteArray("not a font"), QStringLiteral("X")), QString());
    EXPECT_EQ(fonts.find(QStringLiteral("X")), nullptr);
}

TEST(PrivateFonts, AStrokeFontUnderAnotherFamilyNameFailsLoudly) {
    PrivateFonts fonts;
    // The first name is the one the other tests pass second, so it does not match the font loaded
    // in first place.
    EXPECT_THROW(LoadStrokeFonts(fonts, QStringLiteral("ZQJ_KaiTi_DH"), QStringLiteral("X")),
                 AssetError);
}

TEST(PinyinFont, IsReachableByItsNameForTheWholeApplicationUntilRemoved) {
    const int handle = LoadPinyinFont();
    ASSERT_GE(handle, 0);
    // QFont keeps the name it was asked for; QFontInfo tells the family actually matched.
    const QString family = QFontInfo(QFont(QStringLiteral("PinYinok"))).family();
    EXPECT_EQ(family, QStringLiteral("Andika"));
    // The name is passed with the handle because its substitution is an entry of its own in QFont,
    // apart from the loaded font.
    removeApplicationFont(handle, QStringLiteral("PinYinok"));
    EXPECT_TRUE(QFont::substitutes(QStringLiteral("PinYinok")).isEmpty());
}
