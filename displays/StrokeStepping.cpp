// SPDX-License-Identifier: MIT
#include "displays/StrokeStepping.h"

#include "assets/CharacterData.h"
#include "assets/TextCharacters.h"
#include "strokes/FontGlyphSource.h"
#include "strokes/SheetAids.h"
#include "strokes/StrokeNames.h"
#include "strokes/StrokeStepFrame.h"
#include "ui/ImageBox.h"

#include <QTimer>

void ShowStrokeStep(ImageBox* target, const QString& ch, int step, const MovingDisplayFonts& fonts,
                    const SheetSettings& look, int sizeReserve, QTimer* stepTimer) {
    if (!fonts.fonts) { // closing: nothing more to draw
        stepTimer->stop();
        return;
    }
    CellPlacement cell =
        steppingCell(target->width(), target->height(), fonts.pointsPerPixel, sizeReserve);
    if (look.strokeNames) // the cell leaves room below it for the names' band
        cell = steppingCell(target->width(), target->height(), fonts.pointsPerPixel,
                            sizeReserve + int(strokeNameBand(cell.side) / fonts.pointsPerPixel));
    const FontGlyphSource glyphs(*fonts.fonts, fonts.strokeFamily);
    int zx = 0, zy = 0;
    const int count = glyphs.strokeCount(ch, cell.emSize, zx, zy);
    const StrokeGlyph glyph =
        sheetGlyph(glyphs, ch, cell.emSize, QPointF(cell.left + zx, cell.top + zy), look);
    StepAids aids; // the sheet's numbers and names, laid out for this cell
    if (look.strokeNumbers && count > 0)
        aids.numbers = glyphs.strokeNumbers(
            count, NumberedCell{QPoint(cell.left, cell.top), cell.side, glyph.outline});
    if (const char32_t code = singleCodePoint(ch); look.strokeNames && code)
        aids.names =
            placedStrokeNames(glyphs, strokeNamesOf(code), QPoint(cell.left, cell.top), cell.side);
    QImage& picture = target->picture().isNull() ? target->freshPicture() : target->picture();
    const bool runsOn = drawStrokeStep(
        picture, fonts.pixelsPerPoint, cell, glyph, look, step, [target] { target->repaint(); },
        aids);
    if (!runsOn)
        stepTimer->stop();
    else if (!stepTimer->isActive())
        stepTimer->start();
}

void StartStrokeSteps(ImageBox* target, const QString& ch, int& stepIndex,
                      const MovingDisplayFonts& fonts, const SheetSettings& look, int sizeReserve,
                      QTimer* stepTimer) {
    if (stepTimer->isActive())
        stepTimer->stop();
    target->freshPicture();
    stepIndex = -1;
    ShowStrokeStep(target, ch, stepIndex, fonts, look, sizeReserve, stepTimer);
}

void NextStrokeStep(ImageBox* target, const QString& ch, int& stepIndex,
                    const MovingDisplayFonts& fonts, const SheetSettings& look, int sizeReserve,
                    QTimer* stepTimer) {
    ShowStrokeStep(target, ch, stepIndex, fonts, look, sizeReserve, stepTimer);
    ++stepIndex;
}
