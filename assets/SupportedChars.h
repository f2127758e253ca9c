// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QString>
#include <bitset>
#include <vector>

// How many characters the embedded lists hold: the 6763 of GB 2312 and the
// characters of the Table of General Standard Chinese Characters beyond it
// that the stroke data covers. The About text and README give these numbers.
inline constexpr qsizetype Gb2312CharacterCount = 6763;
inline constexpr qsizetype AddedCharacterCount = 513;
inline constexpr qsizetype SupportedCharacterCount = Gb2312CharacterCount + AddedCharacterCount;

// The characters the program supports: the 6,763 Chinese characters of
// GB 2312 and the characters of the Table of General Standard Chinese
// Characters beyond it that the stroke data covers. Kept in ascending code
// point order, with a constant-time membership test.
class SupportedChars {
public:
    // Parses the list of GB 2312 characters: two-byte GBK codes of GB 2312
    // Chinese characters, no separators, strictly ascending by code point.
    // Throws AssetError on anything else, so a damaged list never shows wrong
    // characters.
    static SupportedChars fromGbk(QByteArrayView bytes);

    // Adds the characters beyond GB 2312 from their list: UTF-8, no
    // separators, Chinese characters not already supported, strictly
    // ascending. `what` names the list in the AssetError thrown otherwise.
    void addUtf8List(QByteArrayView utf8, const QString& what);

    // True only for a text of exactly one supported character (two UTF-16
    // units for a character outside the Basic Multilingual Plane).
    bool contains(QStringView ch) const;
    bool contains(char32_t code) const;

    // Every supported character in code point order.
    const QString& text() const { return m_text; }
    // The number of supported characters (not of UTF-16 units).
    qsizetype size() const { return m_count; }
    // The 6,763 characters of GB 2312 alone, in code point order.
    const QString& gb2312Text() const { return m_gb2312Text; }
    // The characters beyond GB 2312, in the order of their list.
    const QString& addedText() const { return m_addedText; }

private:
    QString m_text;
    QString m_gb2312Text;
    QString m_addedText;
    qsizetype m_count = 0;
    std::bitset<0x10000> m_members;           // within the Basic Multilingual Plane
    std::vector<char32_t> m_membersBeyondBmp; // ascending
};
