// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>

// For every supported character, the direction digits ("1" to "4") of the
// pieces of its glyph in the animation font, in the order the font holds them.
class StrokeTypeTable {
public:
    // Parses the direction table: lines of a two-byte GBK code of a GB 2312
    // character, "|", one or more digits 1 to 4, CR LF (the last line too).
    // Throws AssetError on anything else.
    static StrokeTypeTable fromGbk(QByteArrayView bytes);

    // Adds the lines of the direction table of the characters beyond GB 2312:
    // a Chinese character in UTF-8, "|", one or more digits 1 to 4, LF (the
    // last line too). `what` names the table in the AssetError thrown on
    // anything else.
    void addUtf8Lines(QByteArrayView utf8, const QString& what);

    // The digits of the first line naming `ch`; empty when there is none.
    QString lookup(QStringView ch) const;

    // The characters in the order of the table's lines.
    const QString& characters() const { return m_characters; }
    // The number of lines.
    qsizetype size() const { return m_digitsStart.size() - 1; }

private:
    void addLine(char32_t code, QByteArrayView digits);

    QString m_characters;
    QByteArray m_digits; // every line's digits, one after the other
    QList<qsizetype> m_digitsStart{
        0}; // where line i's digits start; the last entry ends the last line
    QHash<char32_t, qsizetype> m_lineOf; // the first line of each character
};
