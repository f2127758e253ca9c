// SPDX-License-Identifier: MIT
// The stroke-order query of tab 1: the query box, previous and next, the
// deferred query and the colour swatches.
#include "app/BiShun.h"
#include "app/QueryType.h"
#include "strokes/SheetLayout.h"
#include "strokes/StrokeAnimation.h"
#include "strokes/StrokeStepping.h"
#include "ui/ColorSwatch.h"
#include "ui/ImageBox.h"
#include "ui/RadioGroup.h"
#include "ui/Seams.h"
#include "windows/about.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

void TForm1::btn1Click() {
    if (tmr1->isActive())
        tmr1->stop();
    if (edt1->text().isEmpty())
        return;
    // Without a selection the caret stands where the selection would start.
    m_state.SavedSelStart =
        edt1->hasSelectedText() ? edt1->selectionStart() : edt1->cursorPosition();
    if (!m_state.AnimationStop) {
        // An animation may be running: ask it to stop and come back when it has.
        m_state.AnimationStop = true;
        tmr2->start();
        return;
    }
    if (m_state.StopRequested)
        return;
    if (!edt1->hasSelectedText())
        selectOneCharacterAt(0);
    const QString character = edt1->selectedText().left(1);
    m_state.CurrentChar = character;
    if (!m_state.SupportedChars || !m_state.SupportedChars->contains(character)) {
        dialogs().message(this, QStringLiteral("这个汉字未被支持！"));
        return;
    }
    showQueryResult(character);
    selectOneCharacterAt(m_state.SavedSelStart);
    m_state.QueryFinished = true;
}

void TForm1::showQueryResult(const QString& character) {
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
    const SheetSettings look = sheetSettings();
    AnimationSettings settings;
    settings.gridStyle = look.gridStyle;
    settings.lineStyle = look.gridLineStyle;
    settings.holdsMainQuery = true;
    settings.fillContainer = [this] { fillDisplayWithImage(); };
    AnimateCharacter(img1, character, m_state.StrokeTypeTable->lookup(character),
                     m_state.movingDisplayFonts(), m_state.animationFlags(), settings);
}

// The empty cell now; tmr1 adds one stroke per tick.
void TForm1::startStrokeSteps(const QString& character) {
    if (edt1->text().isEmpty())
        return;
    if (tmr1->isActive())
        tmr1->stop();
    img1->freshPicture();
    m_state.StepIndex = -1;
    ShowStrokeStep(img1, character, -1, m_state.movingDisplayFonts(), sheetSettings(),
                   MainWindowSizeReserve, tmr1);
}

void TForm1::tmr1Timer() {
    ShowStrokeStep(img1, m_state.CurrentChar, m_state.StepIndex, m_state.movingDisplayFonts(),
                   sheetSettings(), MainWindowSizeReserve, tmr1);
    ++m_state.StepIndex;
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
    const int length = int(edt1->text().size());
    if (start >= length)
        edt1->setCursorPosition(length);
    else
        edt1->setSelection(std::max(start, 0), 1);
}

void TForm1::moveSelection(int step) {
    if (tmr1->isActive())
        tmr1->stop();
    if (edt1->text().isEmpty())
        return;
    if (edt1->hasSelectedText()) {
        const int start = edt1->selectionStart();
        const int last = int(edt1->text().size()) - 1;
        const int moved =
            step < 0 ? (start > 0 ? start - 1 : start) : (start < last ? start + 1 : start);
        edt1->setSelection(moved, 1);
    } else {
        selectOneCharacterAt(0);
    }
    QCoreApplication::processEvents();
    btn1Click();
}

void TForm1::btn78Click() {
    moveSelection(-1);
}

void TForm1::btn79Click() {
    moveSelection(+1);
}

void TForm1::tmr2Timer() {
    if (!m_state.QueryFinished)
        return; // the interrupted query has not returned yet
    QCoreApplication::processEvents();
    tmr2->stop();
    selectOneCharacterAt(m_state.SavedSelStart);
    btn1Click();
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

void TForm1::btn4Click() {
    // The full-screen window opens here for teaching with a projector.
}

void TForm1::btn69Click() {
    // The batch export dialog opens here.
}

void TForm1::btn70Click() {
    if (m_form6)
        m_form6->exec();
}
