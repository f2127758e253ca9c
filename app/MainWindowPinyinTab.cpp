// SPDX-License-Identifier: MIT
// Tab 2 "拼音字母": three bands, each holding one group of pinyin buttons.
#include "app/MainWindow.h"
#include "ui/Controls.h"
#include "windows/PinyinChart.h"

#include <QEvent>
#include <QFrame>

void MainWindow::createPinyinTab() {
    m_initialsBand = makeControl<QFrame>(m_pinyinTab, "pnl1");
    m_initialsBand->resize(m_initialsBand->width(), 200);
    m_initialsPanel = makeControl<QFrame>(m_initialsBand, "pnl11");
    m_initialsPanel->resize(769, 186);

    m_finalsBand = makeControl<QFrame>(m_pinyinTab, "pnl6");
    m_finalsBand->resize(m_finalsBand->width(), 200);
    paintWhite(m_finalsBand);
    m_finalsPanel = makeControl<QFrame>(m_finalsBand, "pnl22");
    m_finalsPanel->resize(769, 186);

    m_syllablesBand = makeControl<QFrame>(m_pinyinTab, "pnl7");
    m_syllablesPanel = makeControl<QFrame>(m_syllablesBand, "pnl23");
    m_syllablesPanel->resize(785, 131);
    m_pinyinChart = new PinyinChart(m_initialsPanel, m_finalsPanel, m_syllablesPanel);
    m_pinyinChart->setObjectName(QStringLiteral("pinyinChart"));

    m_pinyinTab->installEventFilter(this);
    alignPinyinBands();
}

// The two upper bands keep their heights at the top; the third takes the rest.
void MainWindow::alignPinyinBands() {
    const int width = m_pinyinTab->width();
    m_initialsBand->setGeometry(0, 0, width, m_initialsBand->height());
    m_finalsBand->setGeometry(0, m_initialsBand->height(), width, m_finalsBand->height());
    const int top = m_initialsBand->height() + m_finalsBand->height();
    m_syllablesBand->setGeometry(0, top, width, qMax(0, m_pinyinTab->height() - top));
}
