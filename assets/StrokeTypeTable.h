// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <vector>

// For every supported character, the direction digits ("1" to "4") of the
// pieces of its glyph in the animation font, in the order the font holds them.
class StrokeTypeTable {
public:
    // Parses the direction table: lines of a two-byte GBK code of a GB 2312
    // character, "|", one or more digits 1 to 4, CR LF (the last line too).
    // Throws AssetError on anything else.
    static StrokeTypeTable fromGbk(QByteArrayView bytes);

    // The digits of the first line naming `ch`; empty when there is none.
    QString lookup(QStringView ch) const;

    // The characters in the order of the table's lines.
    const QString& characters() const { return m_characters; }
    qsizetype size() const { return m_characters.size(); }

private:
    QString m_characters;
    QByteArray m_digits;            // every line's digits, one after the other
    QList<qsizetype> m_digitsStart; // where line i's digits start; one more entry ends the last
    char16_t m_firstCode = 0;       // the lowest code in the table
    std::vector<quint16> m_lineOf;  // line of each code from m_firstCode on, kNoLine when none
    static constexpr quint16 kNoLine = 0xFFFF;
};
