// SPDX-License-Identifier: MIT
// The stroke-order query of tab 1: the query box, previous and next, the
// deferred query and the colour swatches.
#include "app/MainWindow.h"
#include "app/QueryType.h"
#include "displays/StrokeAnimation.h"
#include "displays/StrokeStepping.h"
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
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

void MainWindow::runQuery() {
    m_factsLabel->clear(); // until the query shows a character
    m_query->run();
}

// The query runs on tab 1's own controls and displays.
void MainWindow::createQuery() {
    const auto supports = [this](const QString& ch) {
        return m_state.SupportedChars && m_state.SupportedChars->contains(ch);
    };
    m_query = std::make_unique<StrokeQuery>(
        StrokeQuery::Window{this, m_queryEdit, m_stepTimer, m_queryTimer,
                            [this](int start) { selectOneCharacterAt(start); }, supports,
                            [this](const QString& ch) { showQueryResult(ch); }},
        QueryState{m_state.AnimationStop, m_state.QueryFinished, m_state.StopRequested,
                   m_state.CurrentChar, m_state.SavedSelStart});
}

void MainWindow::showQueryResult(const QString& character) {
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

// Returns when the animation has ended or been stopped; events, this query's
// own window's included, are handled meanwhile.
void MainWindow::animateCharacter(const QString& character) {
    AnimationSettings settings = animationSettingsFor(sheetSettings(), true);
    settings.fillContainer = [this] { fillDisplayWithImage(); };
    settings.playback = &m_state.Playback;
    showAnimationControls();
    const AnimationControls::Running running(m_animationControls);
    AnimateCharacter(m_displayImage, character, m_state.StrokeTypeTable->lookup(character),
                     m_state.movingDisplayFonts(), m_state.animationFlags(), settings);
}

// The empty cell now; m_stepTimer adds one stroke per tick.
void MainWindow::startStrokeSteps(const QString& character) {
    if (m_queryEdit->text().isEmpty())
        return;
    StartStrokeSteps(m_displayImage, character, m_state.StepIndex, m_state.movingDisplayFonts(),
                     sheetSettings(), MainWindowSizeReserve, m_stepTimer);
}

void MainWindow::showNextStrokeStep() {
    NextStrokeStep(m_displayImage, m_state.CurrentChar, m_state.StepIndex,
                   m_state.movingDisplayFonts(), sheetSettings(), MainWindowSizeReserve,
                   m_stepTimer);
}

// One character selected at `start`, or the caret at the end when it lies
// beyond. The query box takes the focus, unless the user is typing a size or a
// count: their next keys belong there, not over the selected character.
void MainWindow::selectOneCharacterAt(int start) {
    const QWidget* focus = QApplication::focusWidget();
    const bool typingNumber =
        focus && (m_glyphSizeBox->isAncestorOf(focus) || m_cellsPerRowBox->isAncestorOf(focus) ||
                  focus == m_glyphSizeBox || focus == m_cellsPerRowBox);
    if (!typingNumber)
        m_queryEdit->setFocus();
    selectOneCharacter(m_queryEdit, start);
}

void MainWindow::showPreviousCharacter() {
    m_factsLabel->clear();
    m_query->step(-1);
}

void MainWindow::showNextCharacter() {
    m_factsLabel->clear();
    m_query->step(+1);
}

void MainWindow::runDeferredQuery() {
    m_query->runDeferred();
}

// A size or count passes through an empty box and through sizes too small to
// draw while a new value is typed; the sheet follows once it can be drawn.
// Querying or saving with such a value still says what is wrong.
void MainWindow::numberBoxChanged() {
    const SheetSettings settings = sheetSettings();
    if (m_glyphSizeBox->currentText().isEmpty() || m_cellsPerRowBox->currentText().isEmpty() ||
        (settings.fontSize > 0 && sheetGeometry(settings, m_state.PointsPerPixel).emSize < 1))
        return;
    runQuery();
}

// The colour dialog opens on the swatch's colour. The tab is drawn again
// whether or not a colour was picked.
void MainWindow::pickColour(ColorSwatch* swatch, void (MainWindow::*redraw)()) {
    if (const std::optional<QColor> picked = dialogs().chooseColor(this, swatch->color()))
        swatch->setColor(*picked);
    (this->*redraw)();
}

// The full-screen window, for teaching with a projector. A running animation
// of this window is told to stop; it ends once the full-screen window closes.
void MainWindow::openFullScreen() {
    if (!m_fullScreenWindow)
        return;
    m_stepTimer->stop();
    if (!m_state.AnimationStop)
        m_state.AnimationStop = true;
    QCoreApplication::processEvents();
    m_fullScreenWindow->offerQuery(m_queryEdit->text());
    m_fullScreenWindow->showModal();
    m_animationControls->showPlayback(); // as the full-screen window left it
}

FullScreenLink MainWindow::fullScreenLink() {
    return m_state.fullScreenLink([this] { return sheetSettings(); });
}

void MainWindow::openAbout() {
    if (m_aboutDialog)
        m_aboutDialog->exec();
}
