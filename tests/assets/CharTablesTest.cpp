// SPDX-License-Identifier: MIT
#include "assets/AssetError.h"
#include "assets/AssetLoading.h"
#include "assets/Gb2312.h"

#include <QByteArray>
#include <QStringDecoder>
#include <gtest/gtest.h>

namespace {

const CharTables& tables() {
    static const CharTables loaded = LoadCharTables(QStringLiteral("kt6763"));
    return loaded;
}

QByteArray gbk(const char* hex) {
    return QByteArray::fromHex(hex);
}

} // namespace

TEST(CharTables, HoldAllOfGb2312InCodePointOrderWithOneDirectionLineEach) {
    const SupportedChars& chars = tables().supportedChars;
    ASSERT_EQ(chars.size(), 6763);
    EXPECT_EQ(chars.text().first(6), QStringLiteral("一丁七万丈三"));
    EXPECT_EQ(chars.text().back(), QChar(u'龠'));
    EXPECT_EQ(tables().strokeTypeTable.characters(), chars.text());
}

// Every two-byte GBK code: GB 2312's Chinese characters are members, the rest
// (traditional forms, extension characters, symbols) are not.
TEST(CharTables, MembershipFollowsGb2312AcrossAllOfGbk) {
    const SupportedChars& chars = tables().supportedChars;
    QStringDecoder decoder("GBK");
    int members = 0;
    int others = 0;
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            const char pair[] = {static_cast<char>(lead), static_cast<char>(trail)};
            const QString ch = decoder.decode(QByteArrayView(pair, 2));
            if (ch.size() != 1 || ch == QChar::ReplacementCharacter)
                continue;
            const bool expected = isGb2312HanziCode(lead, trail);
            ASSERT_EQ(chars.contains(ch), expected) << std::hex << lead << ' ' << trail;
            (expected ? members : others) += 1;
        }
    }
    EXPECT_EQ(members, 6763);
    EXPECT_GT(others, 14000);
}

TEST(CharTables, MembershipIsFalseForEverythingElse) {
    const SupportedChars& chars = tables().supportedChars;
    for (const QString& other :
         {QStringLiteral("馬"), QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("丂"),
          QStringLiteral(""), QStringLiteral("一一"), QStringLiteral("，")})
        EXPECT_FALSE(chars.contains(other)) << other.toStdString();
    EXPECT_TRUE(chars.contains(QStringLiteral("永")));
}

TEST(CharTables, DirectionLookupGivesTheDigitsOrNothing) {
    const StrokeTypeTable& table = tables().strokeTypeTable;
    EXPECT_EQ(table.lookup(QStringLiteral("一")), QStringLiteral("1"));
    EXPECT_FALSE(table.lookup(QStringLiteral("龠")).isEmpty());
    EXPECT_EQ(table.lookup(QStringLiteral("馬")), QString());
    EXPECT_EQ(table.lookup(QStringLiteral("A")), QString());
    EXPECT_EQ(table.lookup(QString()), QString());
}

TEST(CharTables, ParseSmallTablesAndKeepTheFirstLineOfARepeatedCharacter) {
    const SupportedChars chars = SupportedChars::fromGbk(gbk("d2bbb6a1")); // 一丁
    EXPECT_EQ(chars.text(), QStringLiteral("一丁"));
    const StrokeTypeTable table = StrokeTypeTable::fromGbk(
        gbk("d2bb7c310d0ab6a17c3132330d0ad2bb7c340d0a")); // 一|1 丁|123 一|4
    EXPECT_EQ(table.lookup(QStringLiteral("丁")), QStringLiteral("123"));
    EXPECT_EQ(table.lookup(QStringLiteral("一")), QStringLiteral("1"));
}

TEST(CharTables, DamagedListsFailLoudly) {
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
