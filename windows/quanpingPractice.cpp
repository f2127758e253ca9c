// SPDX-License-Identifier: MIT
// Writing practice in the full-screen window, over its image.
#include "ui/Controls.h"
#include "ui/ImageBox.h"
#include "ui/QueryBox.h"
#include "ui/StrokeQuery.h"
#include "ui/WrappingRow.h"
#include "windows/PracticeCanvas.h"
#include "windows/quanping.h"

#include <QFrame>
#include <QPushButton>
#include <QTimer>

// The button goes into the bar just before the exit button.
void TForm2::createPractice() {
    btnPractice = makeControl<QPushButton>(pnl1, "btnPractice", QStringLiteral("练习书写"));
    if (auto* bar = dynamic_cast<WrappingRowLayout*>(pnl1->layout()))
        bar->insertWidget(bar->indexOf(btn2), btnPractice);
    practice = makeControl<PracticeCanvas>(img1, "practice");
    practice->attach(PracticeHost{btnPractice, edt1, [this] { btn1Click(); },
                                  [this](int start) { selectOneCharacterAt(start); },
                                  m_link.supports, m_link.fonts, m_link.look,
                                  [this] { tmr1->stop(); }});
}
