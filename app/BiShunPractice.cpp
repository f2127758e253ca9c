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
#include <QGridLayout>
#include <QPushButton>
#include <QTimer>

// The query row and the row under the sizes are full at the designed width;
// the button closes the aids column, whose learning aids it belongs with.
void TForm1::createPractice() {
    btnPractice = makeButton(grpAids, "btnPractice", QStringLiteral("练习书写"));
    if (auto* grid = qobject_cast<QGridLayout*>(grpAids->layout())) {
        grid->setVerticalSpacing(0); // five rows in the panel's height
        grid->addWidget(btnPractice, grid->rowCount(), 0, 1, 2, Qt::AlignLeft | Qt::AlignBottom);
    }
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
