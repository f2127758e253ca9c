// SPDX-License-Identifier: MIT
// The full-screen window's query and its three displays.
#include "displays/StrokeAnimation.h"
#include "displays/StrokeStepping.h"
#include "strokes/FontGlyphSource.h"
#include "strokes/FullScreenSheet.h"
#include "strokes/SheetAids.h"
#include "strokes/StrokeSheet.h"
#include "ui/AnimationControls.h"
#include "ui/ImageBox.h"
#include "ui/QueryBox.h"
#include "ui/RadioGroup.h"
#include "ui/Seams.h"
#include "ui/StrokeDisplayState.h"
#include "ui/StrokeQuery.h"
#include "windows/FullScreenDisplay.h"
#include "windows/FullScreenWindow.h"
#include "windows/PracticeCanvas.h"

#include <QCheckBox>
#include <QTimer>

void FullScreenWindow::runQuery() {
    m_query->run();
}

void FullScreenWindow::showPreviousCharacter() {
    m_query->step(-1);
}

void FullScreenWindow::showNextCharacter() {
    m_query->step(+1);
}

void FullScreenWindow::runDeferredQuery() {
    m_query->runDeferred();
}

// Stroke numbers exist only on the sheet.
void FullScreenWindow::displayTypeChanged() {
    m_strokeNumbersCheck->setEnabled(FullScreenDisplay(m_displayTypeGroup->itemIndex()) ==
                                     FullScreenDisplay::Sheet);
    runQuery();
}

void FullScreenWindow::selectOneCharacterAt(int start) {
    m_queryEdit->setFocus();
    selectOneCharacter(m_queryEdit, start);
}

void FullScreenWindow::showQueryResult(const QString& ch) {
    if (m_practiceCanvas->takesQuery(ch))
        return;
    ++m_displaysRunning;
    switch (FullScreenDisplay(m_displayTypeGroup->itemIndex())) {
    case FullScreenDisplay::Sheet:
        ShowFullScreenSheet(ch);
        break;
    case FullScreenDisplay::Animation:
        animateCharacter(ch);
        break;
    case FullScreenDisplay::StrokeSteps:
        if (!m_queryEdit->text().isEmpty())
            StartStrokeSteps(m_displayImage, ch, m_link.displayState().StepIndex,
                             m_link.displayFonts(), m_link.look(), FullScreenSizeReserve,
                             m_stepTimer);
        break;
    }
    --m_displaysRunning;
    // Esc pressed during an animation closes the window now that it has ended.
    if (m_displaysRunning == 0 && m_closePending) {
        m_closePending = false;
        close();
    }
}

// Returns when the animation has ended or been stopped; the main window's
// query does not wait for it.
void FullScreenWindow::animateCharacter(const QString& ch) {
    AnimationSettings settings = animationSettingsFor(m_link.look(), false);
    StrokeDisplayState& state = m_link.displayState();
    settings.playback = &state.Playback;
    const AnimationControls::Running running(m_animationControls);
    AnimateCharacter(m_displayImage, ch, m_link.directions(ch), m_link.displayFonts(),
                     state.animationFlags(), settings);
}

void FullScreenWindow::showNextStrokeStep() {
    StrokeDisplayState& state = m_link.displayState();
    NextStrokeStep(m_displayImage, state.CurrentChar, state.StepIndex, m_link.displayFonts(),
                   m_link.look(), FullScreenSizeReserve, m_stepTimer);
}

void FullScreenWindow::ShowFullScreenSheet(const QString& ch) {
    m_displayImage->freshPicture();
    const MovingDisplayFonts fonts = m_link.displayFonts();
    if (!fonts.fonts)
        return; // the program is closing
    SheetSettings look = m_link.look();
    look.strokeNumbers = m_strokeNumbersCheck->isChecked(); // this window's own choice
    const FontGlyphSource glyphs(*fonts.fonts, fonts.strokeFamily);
    int zx = 0;
    int zy = 0;
    const int strokes = glyphs.strokeCount(ch, FullScreenCountSize, zx, zy);
    if (strokes < 1) {
        dialogs().message(this, noStrokeDataMessage());
        return;
    }
    const FullScreenSheetFit fit = layoutFullScreenSheet(
        strokes, m_screenSize, m_displayImage->size(), look.horizontalGapIndex,
        look.verticalGapIndex, {fonts.pointsPerPixel, fonts.pixelsPerPoint}, look.strokeNames);
    const SheetLayout& layout = fit.layout;
    const int emSize = layout.geometry.emSize;
    glyphs.strokeCount(ch, emSize, zx, zy);
    StrokeGlyph glyph =
        sheetGlyph(glyphs, ch, emSize, QPointF(layout.left + zx, layout.top + zy), look);
    glyph.strokeNames = sheetStrokeNames(glyphs, layout, ch, look);
    const QList<QPainterPath> numbers = sheetStrokeNumbers(glyphs, layout, glyph, look);
    m_displayImage->setPicture(
        renderSheetImage(layout, glyph, look, fonts.pixelsPerPoint, devicePixelRatioF(), numbers));
}
