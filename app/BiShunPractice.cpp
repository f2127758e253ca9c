// SPDX-License-Identifier: MIT
// Writing practice on tab 1: "练习书写" turns the display into a practice cell
// for the queried character.
#include "app/BiShun.h"
#include "app/TabBuilding.h"
#include "ui/Controls.h"
#include "ui/QueryBox.h"
#include "ui/StrokeQuery.h"
#include "windows/PracticeCanvas.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>

// The query row is full at the designed width; the button goes into the row
// under the size settings, beside "笔画序号".
void TForm1::createPractice() {
    auto* sizes = pnl2->findChild<QWidget*>(QStringLiteral("sizes"));
    btnPractice = makeButton(sizes, "btnPractice", QStringLiteral("练习书写"));
    if (auto* row = sizes->findChild<QHBoxLayout*>(QStringLiteral("factsRow")))
        row->insertWidget(1, btnPractice);
    btnPractice->setToolTip(QStringLiteral("在田字格里一笔一笔地写，写错了会提示"));
    practice = makeControl<PracticeCanvas>(pnl10, "practice");
    practice->attach(PracticeHost{btnPractice, edt1, [this] { btn1Click(); },
                                  [this](int start) { selectOneCharacterAt(start); },
                                  [this](const QString& ch) {
                                      return m_state.SupportedChars &&
                                             m_state.SupportedChars->contains(ch);
                                  },
                                  [this] { return m_state.movingDisplayFonts(); },
                                  [this] { return sheetSettings(); }, [this] { tmr1->stop(); }});
}
