// SPDX-License-Identifier: MIT
// Writing practice in the full-screen window, over its image.
#include "ui/Controls.h"
#include "ui/ImageBox.h"
#include "ui/QueryBox.h"
#include "ui/StrokeQuery.h"
#include "ui/WrappingRow.h"
#include "windows/FullScreenWindow.h"
#include "windows/PracticeCanvas.h"

#include <QFrame>
#include <QPushButton>
#include <QTimer>

// The button goes into the bar just before the exit button.
void FullScreenWindow::createPractice() {
    m_practiceButton = makeControl<QPushButton>(m_queryBar, "btnPractice", tr("练习书写"));
    if (auto* bar = dynamic_cast<WrappingRowLayout*>(m_queryBar->layout()))
        bar->insertWidget(bar->indexOf(m_leaveButton), m_practiceButton);
    m_practiceCanvas = makeControl<PracticeCanvas>(m_displayImage, "practice");
    m_practiceCanvas->attach(PracticeHost{m_practiceButton, m_queryEdit, [this] { runQuery(); },
                                          [this](int start) { selectOneCharacterAt(start); },
                                          [this](const QString& ch) { return m_link.supports(ch); },
                                          [this] { return m_link.displayFonts(); },
                                          [this] { return m_link.look(); },
                                          [this] { m_stepTimer->stop(); }});
}
