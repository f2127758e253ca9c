// SPDX-License-Identifier: MIT
#include "ui/StrokeQuery.h"

#include "assets/TextCharacters.h"
#include "ui/Seams.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>

namespace {

// Where the character before the one at `index` starts.
int previousCharacterStart(const QString& text, int index) {
    if (index <= 0)
        return 0;
    return index >= 2 && text[index - 1].isLowSurrogate() && text[index - 2].isHighSurrogate()
               ? index - 2
               : index - 1;
}

} // namespace

StrokeQuery::StrokeQuery(Window window, QueryState state)
    : m_window(std::move(window)), m_state(state) {}

void StrokeQuery::run() {
    QLineEdit* box = m_window.box;
    if (m_window.stepTimer->isActive())
        m_window.stepTimer->stop();
    if (box->text().isEmpty())
        return;
    // Without a selection the caret stands where the selection would start.
    m_state.savedSelStart = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
    if (!m_state.animationStop) {
        // An animation may be running: ask it to stop and come back when it has.
        m_state.animationStop = true;
        m_window.deferTimer->start();
        return;
    }
    if (m_state.stopRequested)
        return;
    if (!box->hasSelectedText())
        m_window.selectAt(0);
    const QString selected = box->selectedText();
    const QString character = selected.left(characterLengthAt(selected, 0));
    m_state.currentChar = character;
    if (!m_window.supports(character)) {
        dialogs().message(m_window.window,
                          QCoreApplication::translate("StrokeQuery", "这个汉字未被支持！"));
        return;
    }
    m_window.show(character);
    m_window.selectAt(m_state.savedSelStart);
    m_state.queryFinished = true;
}

void StrokeQuery::step(int direction) {
    QLineEdit* box = m_window.box;
    if (m_window.stepTimer->isActive())
        m_window.stepTimer->stop();
    if (box->text().isEmpty())
        return;
    if (box->hasSelectedText()) {
        const QString text = box->text();
        const int start = box->selectionStart();
        const int next = start + characterLengthAt(text, start);
        const int moved = direction < 0 ? previousCharacterStart(text, start)
                                        : (next < text.size() ? next : start);
        box->setSelection(moved, characterLengthAt(text, moved));
    } else {
        m_window.selectAt(0);
    }
    QCoreApplication::processEvents();
    run();
}

void StrokeQuery::runDeferred() {
    if (!m_state.queryFinished)
        return; // the interrupted query has not returned yet
    QCoreApplication::processEvents();
    m_window.deferTimer->stop();
    m_window.selectAt(m_state.savedSelStart);
    run();
}

void selectOneCharacter(QLineEdit* box, int start) {
    const int length = int(box->text().size());
    if (start >= length)
        box->setCursorPosition(length);
    else
        box->setSelection(std::max(start, 0), characterLengthAt(box->text(), std::max(start, 0)));
}
