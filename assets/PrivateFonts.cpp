// SPDX-License-Identifier: MIT
#include "assets/PrivateFonts.h"

#include <QtEndian>
#include <mutex>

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

// The font engines are not made for several threads: every font is read
// under this one lock.
std::mutex& fontEngineLock() {
    static std::mutex lock;
    return lock;
}

} // namespace

QString PrivateFonts::addMemoryFont(const QByteArray& fontFile, const QString& familyName) {
    EmbeddedFont font;
    font.designFont = QRawFont(fontFile, 1, QFont::PreferNoHinting);
    if (!font.designFont.isValid() || font.designFont.unitsPerEm() <= 0)
        return {};
    font.fileBytes = fontFile;
    font.unitsPerEm = font.designFont.unitsPerEm();
    font.designFont.setPixelSize(font.unitsPerEm);
    font.cellAscent = cellAscentOf(font.designFont, font.unitsPerEm);
    const QString name = familyName.isEmpty() ? font.designFont.familyName() : familyName;
    m_fonts.insert(name, std::move(font));
    return name;
}

const EmbeddedFont* PrivateFonts::find(const QString& family) const {
    const auto found = m_fonts.constFind(family);
    return found == m_fonts.constEnd() ? nullptr : &*found;
}

EmbeddedFont::GlyphRun EmbeddedFont::glyphRun(const QString& text) const {
    const std::lock_guard lock(fontEngineLock());
    GlyphRun run;
    run.glyphs = designFont.glyphIndexesForString(text);
    run.advances = designFont.advancesForGlyphIndexes(run.glyphs, QRawFont::UseDesignMetrics);
    return run;
}

QPainterPath EmbeddedFont::designPath(quint32 glyph) const {
    const std::lock_guard lock(fontEngineLock());
    auto found = m_designPaths.find(glyph);
    if (found == m_designPaths.end()) {
        // Those kept go all at once when full; a path handed out stays whole,
        // shared with its holder.
        if (m_designPaths.size() >= KeptDesignPaths)
            m_designPaths.clear();
        found = m_designPaths.insert(glyph, compactedPath(designFont.pathForGlyph(glyph)));
    }
    return *found;
}

QPainterPath compactedPath(const QPainterPath& path) {
    if (path.isEmpty())
        return path;
    QPainterPath compact;
    compact.reserve(path.elementCount());
    compact.addPath(path);
    compact.setFillRule(path.fillRule());
    // A path keeps its bounds once asked for them; asked here, on the thread
    // that made it, threads that draw it at once later only read them.
    compact.boundingRect();
    compact.controlPointRect();
    return compact;
}
