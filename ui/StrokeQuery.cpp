// SPDX-License-Identifier: MIT
#include "ui/StrokeQuery.h"

#include "ui/Seams.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>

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
    const QString character = box->selectedText().left(1);
    m_state.currentChar = character;
    if (!m_window.supports(character)) {
        dialogs().message(m_window.window, QStringLiteral("这个汉字未被支持！"));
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
        const int start = box->selectionStart();
        const int last = int(box->text().size()) - 1;
        const int moved =
            direction < 0 ? (start > 0 ? start - 1 : start) : (start < last ? start + 1 : start);
        box->setSelection(moved, 1);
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
        box->setSelection(std::max(start, 0), 1);
}
