// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QString>
#include <bitset>

// The characters the program supports, in ascending code point order, with a
// constant-time membership test.
class SupportedChars {
public:
    // Parses the list resource: two-byte GBK codes of GB 2312 characters,
    // no separators, strictly ascending by code point. Throws AssetError on
    // anything else, so a damaged list never shows wrong characters.
    static SupportedChars fromGbk(QByteArrayView bytes);

    // True only for one supported character (a text of exactly one).
    bool contains(QStringView ch) const {
        return ch.size() == 1 && m_members.test(ch.front().unicode());
    }
    bool contains(QChar ch) const { return m_members.test(ch.unicode()); }

    const QString& text() const { return m_text; }
    qsizetype size() const { return m_text.size(); }

private:
    QString m_text;
    std::bitset<0x10000> m_members;
};
