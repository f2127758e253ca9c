// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QHash>
#include <QPainterPath>
#include <QRawFont>
#include <QString>

// One embedded font, loaded unhinted at its design size (one pixel per font
// unit), so outlines scaled from it have the same shape at every size.
//
// glyphRun and designPath may be called from several threads at once: the
// font's engine is used by one thread at a time.
struct EmbeddedFont {
    QByteArray fileBytes; // kept alive for as long as the font is used
    QRawFont designFont;
    qreal unitsPerEm = 0;
    qreal cellAscent = 0; // in font units: the baseline lies this far below the line top

    // The glyphs that `text` is written with (0 for a character the font
    // lacks) and their advances in font units.
    struct GlyphRun {
        QList<quint32> glyphs;
        QList<QPointF> advances;
    };
    GlyphRun glyphRun(const QString& text) const;
    // The outline of a glyph at the design size, read from the font and kept
    // compacted for the next time, with those of the last glyphs asked for:
    // an export of every character holds no more than those at once.
    QPainterPath designPath(quint32 glyph) const;
    static constexpr qsizetype KeptDesignPaths = 1024;

private:
    mutable QHash<quint32, QPainterPath> m_designPaths;
};

// The same path in memory of its own size: an outline put together piece by
// piece keeps the room it grew into, as much again at times. Its bounds are
// worked out at once, so that several threads may draw it.
QPainterPath compactedPath(const QPainterPath& path);

// The program's own collection of embedded fonts, found by family name. Only
// these fonts are ever used to draw characters, so no system font can stand
// in for a character that a font lacks.
class PrivateFonts {
public:
    // Adds a complete font file. It is found by the font's own family name, or
    // by `familyName` when one is given. Returns the name it is found by, or
    // an empty string when the bytes are not a usable font.
    QString addMemoryFont(const QByteArray& fontFile, const QString& familyName = {});

    // nullptr when no font of that family was added.
    const EmbeddedFont* find(const QString& family) const;

private:
    QHash<QString, EmbeddedFont> m_fonts;
};
