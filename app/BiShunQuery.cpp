// SPDX-License-Identifier: MIT
// The stroke-order query of tab 1: the query box, previous and next, the
// deferred query and the colour swatches.
#include "app/BiShun.h"
#include "app/QueryType.h"
#include "strokes/SheetLayout.h"
#include "strokes/StrokeAnimation.h"
#include "strokes/StrokeStepping.h"
#include "ui/AnimationControls.h"
#include "ui/ColorSwatch.h"
#include "ui/ImageBox.h"
#include "ui/QueryBox.h"
#include "ui/RadioGroup.h"
#include "ui/Seams.h"
#include "ui/StrokeQuery.h"
#include "windows/PracticeCanvas.h"
#include "windows/about.h"
#include "windows/quanping.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

void TForm1::btn1Click() {
    lblPinyin->clear(); // until the query shows a character
    m_query->run();
}

// The query runs on tab 1's own controls and displays.
void TForm1::createQuery() {
    const auto supports = [this](const QString& ch) {
        return m_state.SupportedChars && m_state.SupportedChars->contains(ch);
    };
    m_query = std::make_unique<StrokeQuery>(
        StrokeQuery::Window{this, edt1, tmr1, tmr2,
                            [this](int start) { selectOneCharacterAt(start); }, supports,
                            [this](const QString& ch) { showQueryResult(ch); }},
        QueryState{m_state.AnimationStop, m_state.QueryFinished, m_state.StopRequested,
                   m_state.CurrentChar, m_state.SavedSelStart});
}

void TForm1::showQueryResult(const QString& character) {
    showCharacterFacts(character);
    if (practice->takesQuery(character))
        return;
    switch (QueryType(rg11->itemIndex())) {
    case QueryType::StrokeOrder:
        ShowBiShun(character);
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
void TForm1::animateCharacter(const QString& character) {
    AnimationSettings settings = animationSettingsFor(sheetSettings(), true);
    settings.fillContainer = [this] { fillDisplayWithImage(); };
    settings.playback = &m_state.Playback;
    showAnimationControls();
    const AnimationControls::Running running(animControls);
    AnimateCharacter(img1, character, m_state.StrokeTypeTable->lookup(character),
                     m_state.movingDisplayFonts(), m_state.animationFlags(), settings);
}

// The empty cell now; tmr1 adds one stroke per tick.
void TForm1::startStrokeSteps(const QString& character) {
    if (edt1->text().isEmpty())
        return;
    StartStrokeSteps(img1, character, m_state.StepIndex, m_state.movingDisplayFonts(),
                     sheetSettings(), MainWindowSizeReserve, tmr1);
}

void TForm1::tmr1Timer() {
    NextStrokeStep(img1, m_state.CurrentChar, m_state.StepIndex, m_state.movingDisplayFonts(),
                   sheetSettings(), MainWindowSizeReserve, tmr1);
}

// One character selected at `start`, or the caret at the end when it lies
// beyond. The query box takes the focus, unless the user is typing a size or a
// count: their next keys belong there, not over the selected character.
void TForm1::selectOneCharacterAt(int start) {
    const QWidget* focus = QApplication::focusWidget();
    const bool typingNumber = focus && (cbb5->isAncestorOf(focus) || cbb6->isAncestorOf(focus) ||
                                        focus == cbb5 || focus == cbb6);
    if (!typingNumber)
        edt1->setFocus();
    selectOneCharacter(edt1, start);
}

void TForm1::btn78Click() {
    lblPinyin->clear();
    m_query->step(-1);
}

void TForm1::btn79Click() {
    lblPinyin->clear();
    m_query->step(+1);
}

void TForm1::tmr2Timer() {
    m_query->runDeferred();
}

// A size or count passes through an empty box and through sizes too small to
// draw while a new value is typed; the sheet follows once it can be drawn.
// Querying or saving with such a value still says what is wrong.
void TForm1::numberBoxChanged() {
    const SheetSettings settings = sheetSettings();
    if (cbb5->currentText().isEmpty() || cbb6->currentText().isEmpty() ||
        (settings.fontSize > 0 && sheetGeometry(settings, m_state.PointsPerPixel).emSize < 1))
        return;
    btn1Click();
}

// The colour dialog opens with the colour picked last, not the swatch's. The
// tab is drawn again whether or not a colour was picked.
void TForm1::pickColour(ColorSwatch* swatch, void (TForm1::*redraw)()) {
    if (const std::optional<QColor> picked = dialogs().chooseColor(this))
        swatch->setColor(*picked);
    (this->*redraw)();
}

// The full-screen window, for teaching with a projector. A running animation
// of this window is told to stop; it ends once the full-screen window closes.
void TForm1::btn4Click() {
    if (!m_form2)
        return;
    tmr1->stop();
    if (!m_state.AnimationStop)
        m_state.AnimationStop = true;
    QCoreApplication::processEvents();
    if (m_form2->edt1->text().isEmpty() && !edt1->text().isEmpty())
        m_form2->edt1->setText(edt1->text());
    m_form2->showModal();
    animControls->showPlayback(); // as the full-screen window left it
}

FullScreenLink TForm1::fullScreenLink() {
    return m_state.fullScreenLink([this] { return sheetSettings(); });
}

void TForm1::btn70Click() {
    if (m_form6)
        m_form6->exec();
}
