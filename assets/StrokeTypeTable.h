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

    // The digits of the first line naming `ch`; empty when there is none.
    QString lookup(QStringView ch) const;

    // The characters in the order of the table's lines.
    const QString& characters() const { return m_characters; }
    qsizetype size() const { return m_characters.size(); }

private:
    QString m_characters;
    QList<QByteArray> m_digits;
    QHash<char16_t, qsizetype> m_lineOf;
};
