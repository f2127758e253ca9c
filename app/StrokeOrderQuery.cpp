// SPDX-License-Identifier: MIT
// The stroke-order tab's query: the query box, previous and next, the
// deferred query, the moving displays, the character's facts, and the
// full-screen window and the dialogs opened from here.
#include "app/QueryType.h"
#include "app/SharedState.h"
#include "app/StrokeOrderTab.h"
#include "assets/CharacterData.h"
#include "assets/TextCharacters.h"
#include "displays/StrokeAnimation.h"
#include "displays/StrokeStepping.h"
#include "strokes/CharacterFacts.h"
#include "strokes/GlyphModel.h"
#include "strokes/SheetLayout.h"
#include "ui/AnimationControls.h"
#include "ui/ColorSwatch.h"
#include "ui/ElidingLabel.h"
#include "ui/ImageBox.h"
#include "ui/QueryBox.h"
#include "ui/RadioGroup.h"
#include "ui/Seams.h"
#include "ui/StrokeQuery.h"
#include "windows/AboutDialog.h"
#include "windows/FullScreenWindow.h"
#include "windows/PracticeCanvas.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

MovingDisplayFonts StrokeOrderTab::displayFonts() const {
    return m_shared.movingDisplayFonts();
}

bool StrokeOrderTab::supports(const QString& ch) const {
    return m_shared.SupportedChars && m_shared.SupportedChars->contains(ch);
}

QString StrokeOrderTab::directions(const QString& ch) const {
    return m_shared.StrokeTypeTable ? m_shared.StrokeTypeTable->lookup(ch) : QString();
}

int StrokeOrderTab::countStrokes(const QString& str, int fsize, int& zx, int& zy) const {
    if (!m_shared.PrivateFonts) {
        const QPoint offsets = centringOffsets(fsize, QRect());
        zx = offsets.x();
        zy = offsets.y();
        return 0;
    }
    return ::countStrokes(*m_shared.PrivateFonts, m_shared.StrokeFontFamily, str, fsize, zx, zy);
}

void StrokeOrderTab::runQuery() {
    m_look.facts->clear(); // until the query shows a character
    m_query->run();
}

void StrokeOrderTab::showQueryResult(const QString& character) {
    showCharacterFacts(character);
    if (m_practiceCanvas->takesQuery(character))
        return;
    switch (QueryType(m_queryTypeGroup->itemIndex())) {
    case QueryType::StrokeOrder:
        showStrokeSheet(character);
        break;
    case QueryType::Animation:
        animateCharacter(character);
        break;
    case QueryType::StrokeSteps:
        startStrokeSteps(character);
        break;
    }
}

void StrokeOrderTab::showCharacterFacts(const QString& character) {
    int zx = 0;
    int zy = 0;
    const int strokes = character.isEmpty() ? 0 : countStrokes(character, FactsCountSize, zx, zy);
    ElidingLabel* facts = m_look.facts;
    facts->setText(
        character.isEmpty()
            ? QString()
            : pinyinAndStrokeCount(
                  readingsOf(singleCodePoint(character)).join(QStringLiteral(" / ")), strokes));
    facts->setToolTip(facts->text());
}

// Returns when the animation has ended or been stopped; events, this query's
// own window's included, are handled meanwhile.
void StrokeOrderTab::animateCharacter(const QString& character) {
    AnimationSettings settings = animationSettingsFor(sheetSettings(), true);
    settings.fillContainer = [this] { fillDisplayWithImage(); };
    settings.playback = &m_display.Playback;
    showAnimationControls();
    const AnimationControls::Running running(m_animationControls);
    AnimateCharacter(m_displayImage, character, m_shared.StrokeTypeTable->lookup(character),
                     displayFonts(), m_display.animationFlags(), settings);
}

// The empty cell now; m_stepTimer adds one stroke per tick.
void StrokeOrderTab::startStrokeSteps(const QString& character) {
    if (m_queryEdit->text().isEmpty())
        return;
    StartStrokeSteps(m_displayImage, character, m_display.StepIndex, displayFonts(),
                     sheetSettings(), MainWindowSizeReserve, m_stepTimer);
}

void StrokeOrderTab::showNextStrokeStep() {
    NextStrokeStep(m_displayImage, m_display.CurrentChar, m_display.StepIndex, displayFonts(),
                   sheetSettings(), MainWindowSizeReserve, m_stepTimer);
}

// One character selected at `start`, or the caret at the end when it lies
// beyond. The query box takes the focus, unless the user is typing a size or a
// count: their next keys belong there, not over the selected character.
void StrokeOrderTab::selectOneCharacterAt(int start) {
    const QWidget* focus = QApplication::focusWidget();
    const QComboBox* glyphSize = m_look.glyphSize;
    const QComboBox* cellsPerRow = m_look.cellsPerRow;
    const bool typingNumber =
        focus && (glyphSize->isAncestorOf(focus) || cellsPerRow->isAncestorOf(focus) ||
                  focus == glyphSize || focus == cellsPerRow);
    if (!typingNumber)
        m_queryEdit->setFocus();
    selectOneCharacter(m_queryEdit, start);
}

void StrokeOrderTab::showPreviousCharacter() {
    m_look.facts->clear();
    m_query->step(-1);
}

void StrokeOrderTab::showNextCharacter() {
    m_look.facts->clear();
    m_query->step(+1);
}

void StrokeOrderTab::runDeferredQuery() {
    m_query->runDeferred();
}

// A size or count passes through an empty box and through sizes too small to
// draw while a new value is typed; the sheet follows once it can be drawn.
// Querying or saving with such a value still says what is wrong.
void StrokeOrderTab::numberBoxChanged() {
    const SheetSettings settings = sheetSettings();
    if (m_look.glyphSize->currentText().isEmpty() || m_look.cellsPerRow->currentText().isEmpty() ||
        (settings.fontSize > 0 && sheetGeometry(settings, m_shared.PointsPerPixel).emSize < 1))
        return;
    runQuery();
}

// The sheet is drawn again whether or not a colour was picked.
void StrokeOrderTab::pickColour(ColorSwatch* swatch) {
    pickSwatchColour(window(), swatch);
    runQuery();
}

// The full-screen window, for teaching with a projector. A running animation
// of this tab is told to stop; it ends once the full-screen window closes.
void StrokeOrderTab::openFullScreen() {
    if (!m_fullScreenWindow)
        return;
    m_stepTimer->stop();
    if (!m_display.AnimationStop)
        m_display.AnimationStop = true;
    QCoreApplication::processEvents();
    m_fullScreenWindow->offerQuery(m_queryEdit->text());
    m_fullScreenWindow->showModal();
    m_animationControls->showPlayback(); // as the full-screen window left it
}

void StrokeOrderTab::openAbout() {
    if (m_aboutDialog)
        m_aboutDialog->exec();
}
