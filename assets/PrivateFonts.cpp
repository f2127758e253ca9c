// SPDX-License-Identifier: MIT
#include "assets/PrivateFonts.h"

#include <QtEndian>

namespace {

quint16 bigEndianU16(const QByteArray& table, qsizetype offset) {
    if (table.size() < offset + 2)
        return 0;
    return qFromBigEndian<quint16>(table.constData() + offset);
}

// The line box of a text starts this far above the baseline: the font's
// Windows ascent, which lays glyphs out the way the stroke fonts were drawn.
qreal cellAscentOf(const QRawFont& font, qreal unitsPerEm) {
    const quint16 winAscent = bigEndianU16(font.fontTable("OS/2"), 74);
    if (winAscent > 0)
        return winAscent;
    return font.ascent() * unitsPerEm / font.pixelSize();
}

} // namespace

QString PrivateFonts::addMemoryFont(const QByteArray& fontFile, const QString& familyName) {
    QRawFont probe(fontFile, 16, QFont::PreferNoHinting);
    if (!probe.isValid() || probe.unitsPerEm() <= 0)
        return {};
    const qreal unitsPerEm = probe.unitsPerEm();
    EmbeddedFont font{fontFile, QRawFont(fontFile, unitsPerEm, QFont::PreferNoHinting), unitsPerEm,
                      0};
    font.cellAscent = cellAscentOf(font.designFont, unitsPerEm);
    const QString name = familyName.isEmpty() ? probe.familyName() : familyName;
    m_fonts.insert(name, std::move(font));
    return name;
}

const EmbeddedFont* PrivateFonts::find(const QString& family) const {
    const auto found = m_fonts.constFind(family);
    return found == m_fonts.constEnd() ? nullptr : &*found;
}
