// SPDX-License-Identifier: MIT
#include "copybook/LetterKeyFilter.h"

#include <gtest/gtest.h>

namespace {

struct KeyCase {
    const char* name;
    LetterPageType type;
    QString typed;
    bool allowed;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class TypedText : public ::testing::TestWithParam<KeyCase> {};

TEST_P(TypedText, PassesOnlyThePageTypesCharacters) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(typedTextAllowed(c.type, c.typed), c.allowed);
}

constexpr auto L = LetterPageType::Letters;
constexpr auto D = LetterPageType::Digits;

INSTANTIATE_TEST_SUITE_P(
    Keys, TypedText,
    ::testing::Values(KeyCase{"capital", L, QStringLiteral("Q"), true},
                      KeyCase{"small", L, QStringLiteral("z"), true},
                      KeyCase{"digit_on_letters", L, QStringLiteral("7"), false},
                      KeyCase{"space_on_letters", L, QStringLiteral(" "), false},
                      KeyCase{"accented_letter", L, QStringLiteral("é"), false},
                      KeyCase{"chinese_on_letters", L, QStringLiteral("中"), false},
                      KeyCase{"digit", D, QStringLiteral("0"), true},
                      KeyCase{"letter_on_digits", D, QStringLiteral("a"), false},
                      KeyCase{"fullwidth_digit", D, QStringLiteral("１"), false},
                      KeyCase{"backspace", D, QStringLiteral("\b"), true},
                      KeyCase{"backspace_on_letters", L, QStringLiteral("\b"), true},
                      KeyCase{"arrow_types_nothing", L, QString(), true},
                      KeyCase{"mixed_commit", L, QStringLiteral("ab1"), false}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(PageBoxKeys, TakeDigitsOnly) {
    EXPECT_TRUE(typedDigitsAllowed(QStringLiteral("9")));
    EXPECT_TRUE(typedDigitsAllowed(QStringLiteral("\b")));
    EXPECT_FALSE(typedDigitsAllowed(QStringLiteral("-")));
    EXPECT_FALSE(typedDigitsAllowed(QStringLiteral("x")));
}

} // namespace
