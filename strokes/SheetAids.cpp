// SPDX-License-Identifier: MIT
#include "strokes/SheetAids.h"

#include "assets/CharacterData.h"
#include "assets/TextCharacters.h"
#include "strokes/StrokeNames.h"

StrokeGlyph sheetGlyph(const GlyphSource& glyphs, const QString& character, int emSize,
                       QPointF origin, const SheetSettings& settings) {
    StrokeGlyph glyph = glyphs.glyph(character, emSize, origin);
    if (settings.colorRadical)
        glyph.radicalStrokes = radicalStrokesOf(singleCodePoint(character));
    return glyph;
}

QList<QPainterPath> sheetStrokeNumbers(const GlyphSource& glyphs, const SheetLayout& layout,
                                       const StrokeGlyph& glyph, const SheetSettings& settings) {
    if (!settings.strokeNumbers)
        return {};
    return glyphs.strokeNumbers(
        int(glyph.strokes.size()),
        NumberedCell{QPoint(layout.left, layout.top), layout.geometry.cellSide, glyph.outline});
}

QList<QPainterPath> sheetStrokeNames(const GlyphSource& glyphs, const SheetLayout& layout,
                                     const QString& character, const SheetSettings& settings) {
    if (!settings.strokeNames || character.isEmpty())
        return {};
    return placedStrokeNames(glyphs, strokeNamesOf(character.toUcs4().front()),
                             QPoint(layout.left, layout.top), layout.geometry.cellSide);
}

QColor writtenStrokeColor(const SheetSettings& settings, const StrokeGlyph& glyph, qsizetype stroke,
                          qsizetype newest) {
    if (settings.highlightNewStroke && stroke == newest)
        return settings.highlightColor;
    if (settings.colorRadical && glyph.radicalStrokes.contains(int(stroke)))
        return settings.radicalColor;
    return settings.mainColor;
}
