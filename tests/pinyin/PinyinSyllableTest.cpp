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

// Interjections: a precomposed letter where Unicode has one (呒 ḿ, 嗯 ňg, 欸 ế),
// else the letter and a combining mark (呣 m̀, 欸 ê̄).
TEST(PinyinSyllable, NasalsAndÊTakeACombiningMarkWhereNoLetterHasTheTone) {
    const Typed cases[] = {
        {"ḿ", "ḿ"},
        {"m2", "ḿ"},
        {"m\u0300", "m\u0300"},
        {"m4", "m\u0300"},
        {"ng3", "ňg"},
        {"n\u0304g", "n\u0304g"},
        {"ê\u0304", "ê\u0304"},
        {"ê1", "ê\u0304"},
        {"ê2", "ế"},
        {"a\u0300", ""},       // a has its own letters
        {"m\u0300\u0300", ""}, // two marks
        {"m\u03004", ""},      // a mark and a digit
        {"\u0300m", ""},       // a mark on nothing
    };
    for (const Typed& t : cases)
        EXPECT_EQ(normalizedSyllable(QString::fromUtf8(t.typed)), QString::fromUtf8(t.normalized))
            << t.typed;
    EXPECT_EQ(toneOf(u"m\u0300"), 4);
    EXPECT_EQ(toneless(u"m\u0300"), u"m"_qs);
    EXPECT_EQ(withTone(u"m\u0300", 2), u"ḿ"_qs);
    EXPECT_EQ(withTone(u"ế", 1), u"ê\u0304"_qs);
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
