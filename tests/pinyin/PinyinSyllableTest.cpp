// SPDX-License-Identifier: MIT
#include "pinyin/PinyinSyllable.h"

#include <gtest/gtest.h>

namespace {

struct Typed {
    const char* typed;
    const char* normalized; // "" when refused
};

// The tone goes on a or e, on the o of ou, else on the last vowel (liù, guì).
constexpr Typed kTyped[] = {
    {"zhǎng", "zhǎng"}, {"zhang3", "zhǎng"}, {"ZHANG3", "zhǎng"}, {"hao3", "hǎo"}, {"lou2", "lóu"},
    {"liu4", "liù"},    {"gui4", "guì"},     {"lv4", "lǜ"},       {"lü4", "lǜ"},   {"nüe4", "nüè"},
    {"ma5", "ma"},      {"ma0", "ma"},       {"ma", "ma"},        {"er2", "ér"},   {"", ""},
    {"zh3", ""},        {"zhang6", ""},      {"zhǎng3", ""},      {"长", ""},      {"zhang 3", ""},
};

} // namespace

TEST(PinyinSyllable, TypedReadingsTakeTheProgramsForm) {
    for (const Typed& t : kTyped)
        EXPECT_EQ(normalizedSyllable(QString::fromUtf8(t.typed)), QString::fromUtf8(t.normalized))
            << t.typed;
}

TEST(PinyinSyllable, ToneIsReadAndChanged) {
    EXPECT_EQ(toneOf(u"yī"), 1);
    EXPECT_EQ(toneOf(u"lǜ"), 4);
    EXPECT_EQ(toneOf(u"de"), 0);
    EXPECT_EQ(toneless(u"lǜ"), u"lü"_qs);
    EXPECT_EQ(withTone(u"yī", 2), u"yí"_qs);
    EXPECT_EQ(withTone(u"bù", 2), u"bú"_qs);
    EXPECT_EQ(withTone(u"guò", 0), u"guo"_qs);
}
