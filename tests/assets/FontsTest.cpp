// SPDX-License-Identifier: MIT
#include "assets/ApplicationFont.h"
#include "assets/AssetError.h"
#include "assets/AssetLoading.h"
#include "assets/PrivateFonts.h"
#include "assets/Resources.h"

#include <QFont>
#include <QFontInfo>
#include <gtest/gtest.h>

// Covers two ways of making fonts available. Stroke and letter fonts go into a PrivateFonts object
// and are found there by family name, while the pinyin font is registered for the whole
// application and has to be removed by its handle.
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
    EXPECT_EQ(fonts.find(QStringLiteral("Andika")), nullptr);
    EXPECT_EQ(fonts.find(QStringLiteral("楷体")), nullptr);
}

TEST(PrivateFonts, RejectBytesThatAreNoFont) {
    PrivateFonts fonts;
    // Failure shows as an empty family name, not as an exception, and leaves no entry behind.
    EXPECT_EQ(fonts.addMemoryFont(QByteArray("not a font"), QStringLiteral("X")), QString());
    EXPECT_EQ(fonts.find(QStringLiteral("X")), nullptr);
}

TEST(PrivateFonts, AStrokeFontUnderAnotherFamilyNameFailsLoudly) {
    PrivateFonts fonts;
    // The first name belongs to the other stroke font, so loading has to compare the family it
    // finds with the one asked for.
    EXPECT_THROW(LoadStrokeFonts(fonts, QStringLiteral("ZQJ_KaiTi_DH"), QStringLiteral("X")),
                 AssetError);
}

TEST(PinyinFont, IsReachableByItsNameForTheWholeApplicationUntilRemoved) {
    const int handle = LoadPinyinFont();
    ASSERT_GE(handle, 0);
    // QFontInfo gives the family actually matched; QFont::family() would only repeat the requested
    // name.
    const QString family = QFontInfo(QFont(QStringLiteral("PinYinok"))).family();
    EXPECT_EQ(family, QStringLiteral("Andika"));
    // Substitutions are application-wide, so one left behind would reach later tests.
    removeApplicationFont(handle, QStringLiteral("PinYinok"));
    EXPECT_TRUE(QFont::substitutes(QStringLiteral("PinYinok")).isEmpty());
}
