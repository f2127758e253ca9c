// SPDX-License-Identifier: MIT
#include "assets/AssetError.h"
#include "assets/AssetLoading.h"
#include "assets/Gb2312.h"
#include "assets/Resources.h"
#include "assets/TextCharacters.h"

#include <QByteArray>
#include <QStringDecoder>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Checks the set of supported characters and the table of stroke directions, first as loaded from
// the resources, then as parsed from short byte strings. The static below loads the real tables on
// first use; they are handed out const, so tests can share them in any order. Tests that extend or
// damage a table build their own from hex. Damaged input has to end in an AssetError, not in a
// shorter table.
const CharTables& tables() {
    static const CharTables loaded = LoadCharTables(QStringLiteral("kt6763"));
    return loaded;
}

// Hex keeps GBK bytes out of this UTF-8 source: "d2bb" is 一, "b6a1" is 丁.
QByteArray gbk(const char* hex) {
    return QByteArray::fromHex(hex);
}

} // namespace

TEST(CharTables, HoldGb2312AndTheCharactersBeyondItWithOneDirectionLineEach) {
    const SupportedChars& chars = tables().supportedChars;
    const QString& gb2312 = chars.gb2312Text();
    ASSERT_EQ(gb2312.size(), 6763);
    EXPECT_EQ(gb2312.first(6), QStringLiteral("一丁七万丈三"));
    EXPECT_EQ(gb2312.back(), QChar(u'龠'));
    ASSERT_EQ(chars.size(), SupportedCharacterCount);
    // All in code point order: 㬎 (U+3B0E) of the table beyond GB 2312 comes first.
    EXPECT_EQ(chars.text().first(2), QStringLiteral("㬎一"));
    // Compared as whole code points, because surrogate units (D800 to DFFF) would sort a character
    // beyond the BMP before U+E000 to U+FFFF.
    const QList<uint> codes = chars.text().toUcs4();
    EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
    // In a sorted list equal codes are neighbours, so this finds a repeated character anywhere.
    EXPECT_EQ(std::adjacent_find(codes.begin(), codes.end()), codes.end());
    // The count alone would miss a line filed under a wrong character, so the loop also looks up
    // every supported one.
    EXPECT_EQ(tables().strokeTypeTable.size(), SupportedCharacterCount);
    for (const QString& ch : splitCharacters(chars.text()))
        ASSERT_FALSE(tables().strokeTypeTable.lookup(ch).isEmpty()) << ch.toStdString();
}

// Every two-byte GBK code: GB 2312's Chinese characters and the supported
// ones beyond it are members, the rest (traditional forms, extension
// characters, symbols) are not.
TEST(CharTables, MembershipFollowsTheListsAcrossAllOfGbk) {
    const SupportedChars& chars = tables().supportedChars;
    QStringDecoder decoder("GBK");
    int members = 0;
    int others = 0;
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            const char pair[] = {static_cast<char>(lead), static_cast<char>(trail)};
            // The length is passed because the pair has no terminating zero.
            const QString ch = decoder.decode(QByteArrayView(pair, 2));
            // Skips pairs that decode to no single character, such as those with trail byte 0x7F,
            // which GBK does not use.
            if (ch.size() != 1 || ch == QChar::ReplacementCharacter)
                continue;
            const bool gb2312 = isGb2312HanziCode(lead, trail);
            // The expectation comes from the code ranges and the raw list, not from the set under
            // test. Searching the list by bytes is sound because a UTF-8 character cannot match
            // across the border of two others.
            const bool expected =
                gb2312 || readResource(QStringLiteral("kttgh")).contains(ch.toUtf8());
            ASSERT_EQ(chars.contains(ch), expected) << std::hex << lead << ' ' << trail;
            (expected ? members : others) += 1;
        }
    }
    // Guards the loop itself: if the decoder rejected every pair, nothing above would be asserted
    // and the test would still pass.
    EXPECT_GT(members, 6763 + 200); // nearly all the characters beyond GB 2312 are in GBK
    EXPECT_GT(others, 13800);
}

TEST(CharTables, MembershipIsFalseForEverythingElse) {
    const SupportedChars& chars = tables().supportedChars;
    // One character but two UTF-16 units, D840 DC00, so left(1) below is a lone surrogate.
    const QString beyondBmp = QString::fromUcs4(U"\U00020000");
    // The doubled 一一 and 啰啰 consist of members, yet the lookup takes exactly one character.
    for (const QString& other :
         {QStringLiteral("馬"), QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("丂"),
          QStringLiteral(""), QStringLiteral("一一"), QStringLiteral("，"), QStringLiteral("啰啰"),
          beyondBmp, beyondBmp.left(1), QStringLiteral("永") + beyondBmp})
        EXPECT_FALSE(chars.contains(other)) << other.toStdString();
    for (const char* member : {"永", "啰", "瞭", "㬎"})
        EXPECT_TRUE(chars.contains(QString::fromUtf8(member))) << member;
}

TEST(CharTables, DirectionLookupGivesTheDigitsOrNothing) {
    const StrokeTypeTable& table = tables().strokeTypeTable;
    EXPECT_EQ(table.lookup(QStringLiteral("一")), QStringLiteral("1"));
    EXPECT_FALSE(table.lookup(QStringLiteral("龠")).isEmpty());
    EXPECT_FALSE(table.lookup(QStringLiteral("啰")).isEmpty());
    // QString's == treats null and empty alike, so callers can rely on an empty result here, not
    // on a null one.
    EXPECT_EQ(table.lookup(QStringLiteral("馬")), QString());
    EXPECT_EQ(table.lookup(QStringLiteral("A")), QString());
    EXPECT_EQ(table.lookup(QString()), QString());
}

TEST(CharTables, ParseSmallTablesAndKeepTheFirstLineOfARepeatedCharacter) {
    SupportedChars chars = SupportedChars::fromGbk(gbk("d2bbb6a1")); // 一丁
    EXPECT_EQ(chars.text(), QStringLiteral("一丁"));
    StrokeTypeTable table = StrokeTypeTable::fromGbk(
        gbk("d2bb7c310d0ab6a17c3132330d0ad2bb7c340d0a")); // 一|1 丁|123 一|4
    EXPECT_EQ(table.lookup(QStringLiteral("丁")), QStringLiteral("123"));
    // The later 一|4 does not replace the first line's 1.
    EXPECT_EQ(table.lookup(QStringLiteral("一")), QStringLiteral("1"));

    // Characters beyond GB 2312, one outside the Basic Multilingual Plane.
    const QString beyondBmp = QString::fromUcs4(U"\U00020000");
    // The additions are merged into code point order: 㐀 (U+3400) goes before 一 (U+4E00), 啰
    // (U+5570) after 丁 (U+4E01), and U+20000 last. The GB 2312 text stays as it was.
    chars.addUtf8List(QStringLiteral("㐀啰").toUtf8() + beyondBmp.toUtf8(), QStringLiteral("kt"));
    EXPECT_EQ(chars.text(), QStringLiteral("㐀一丁啰") + beyondBmp);
    EXPECT_EQ(chars.gb2312Text(), QStringLiteral("一丁"));
    EXPECT_EQ(chars.size(), 5);
    EXPECT_TRUE(chars.contains(beyondBmp));
    EXPECT_TRUE(chars.contains(char32_t(0x20000)));
    EXPECT_FALSE(chars.contains(beyondBmp.left(1)));
    // Lines of this UTF-8 list end in LF alone, while the GBK table above needs CR LF.
    table.addUtf8Lines((QStringLiteral("啰|12\n") + beyondBmp + QStringLiteral("|3\n")).toUtf8(),
                       QStringLiteral("dh"));
    EXPECT_EQ(table.lookup(QStringLiteral("啰")), QStringLiteral("12"));
    EXPECT_EQ(table.lookup(beyondBmp), QStringLiteral("3"));
    EXPECT_EQ(table.lookup(beyondBmp.left(1)), QString());
    // Characters stay in line order and keep the repeated 一, unlike the sorted set of supported
    // characters.
    EXPECT_EQ(table.characters(), QStringLiteral("一丁一啰") + beyondBmp);
}

TEST(CharTables, DamagedListsOfCharactersBeyondGb2312FailLoudly) {
    // In turn: ASCII, a character GB 2312 already gave, wrong order, a repeat, the first two of
    // 啰's three bytes, and punctuation.
    for (const char* damaged : {"A", "一", "啰㐀", "啰啰", "\xe5\x95", "，"}) {
        // Built anew for each case, so a failed addition cannot affect the next one.
        SupportedChars chars = SupportedChars::fromGbk(gbk("d2bbb6a1")); // 一丁
        EXPECT_THROW(chars.addUtf8List(QByteArray(damaged), QStringLiteral("kt")), AssetError)
            << damaged;
    }
    // In turn: no line end, no digits, direction 5, no bar, a letter, two characters before the
    // bar, and none.
    for (const char* damaged : {"啰|1", "啰|\n", "啰|5\n", "啰12\n", "A|1\n", "啰啰|1\n", "|1\n"}) {
        StrokeTypeTable table = StrokeTypeTable::fromGbk(gbk("d2bb7c310d0a"));
        EXPECT_THROW(table.addUtf8Lines(QByteArray(damaged), QStringLiteral("dh")), AssetError)
            << damaged;
    }
}

TEST(CharTables, DamagedListsFailLoudly) {
    // Several cases start with the valid d2bb, so the error has to come from the bytes after it.
    const char* damaged[] = {
        "",         // empty
        "d2bbb6",   // half a character
        "d2bb41",   // ASCII trail byte
        "d2bbd7fa", // unassigned code
        "a1a1",     // GB 2312 symbol, not a Chinese character
        "f8a1",     // GBK extension row
        "b6a1d2bb", // out of code point order
        "d2bbd2bb", // repeated
    };
    for (const char* hex : damaged)
        EXPECT_THROW(SupportedChars::fromGbk(gbk(hex)), AssetError) << hex;
}

TEST(CharTables, DamagedDirectionTablesFailLoudly) {
    // A good line is d2bb7c310d0a: 一, a bar, the digit 1, CR LF. Most cases spoil one part of it.
    const char* damaged[] = {
        "",                 // empty
        "d2bb7c31",         // no line end
        "d2bb7c310a",       // LF alone
        "d2bb7c0d0a",       // no digits
        "d2bb7c350d0a",     // direction 5
        "d2bb3a310d0a",     // wrong separator
        "41427c310d0a",     // not a Chinese character
        "d2bb7c310d0ad2bb", // trailing half line
    };
    for (const char* hex : damaged)
        EXPECT_THROW(StrokeTypeTable::fromGbk(gbk(hex)), AssetError) << hex;
}
