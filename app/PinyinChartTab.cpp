// SPDX-License-Identifier: MIT
#include "app/PinyinChartTab.h"

#include "ui/Controls.h"
#include "windows/PinyinChart.h"

#include <QFrame>
#include <QTabWidget>
#include <cmath>

PinyinChartTab::PinyinChartTab(QTabWidget* tabs) : QWidget(tabs) {
    setObjectName(QStringLiteral("ts2"));
    tabs->addTab(this, tr("拼音字母"));
}

void PinyinChartTab::createControls() {
    m_initialsBand = makeControl<QFrame>(this, "pnl1");
    m_initialsBand->resize(m_initialsBand->width(), 200);
    m_initialsPanel = makeControl<QFrame>(m_initialsBand, "pnl11");
    m_initialsPanel->resize(769, 186);

    m_finalsBand = makeControl<QFrame>(this, "pnl6");
    m_finalsBand->resize(m_finalsBand->width(), 200);
    paintWhite(m_finalsBand);
    m_finalsPanel = makeControl<QFrame>(m_finalsBand, "pnl22");
    m_finalsPanel->resize(769, 186);

    m_syllablesBand = makeControl<QFrame>(this, "pnl7");
    m_syllablesPanel = makeControl<QFrame>(m_syllablesBand, "pnl23");
    m_syllablesPanel->resize(785, 131);
    m_chart = new PinyinChart(m_initialsPanel, m_finalsPanel, m_syllablesPanel);
    m_chart->setObjectName(QStringLiteral("pinyinChart"));
    alignBands();
}

void PinyinChartTab::layOut() {
    m_initialsBand->resize(m_initialsBand->width(),
                           static_cast<int>(std::trunc(height() * 0.367L)));
    alignBands();
    m_initialsPanel->move(m_initialsPanel->x(),
                          (m_initialsBand->height() - m_initialsPanel->height()) / 2);
    m_finalsBand->resize(m_finalsBand->width(), m_initialsBand->height());
    alignBands();
    m_finalsPanel->move(m_finalsPanel->x(), (m_finalsBand->height() - m_finalsPanel->height()) / 2);
    m_syllablesPanel->move(m_syllablesPanel->x(),
                           (m_syllablesBand->height() - m_syllablesPanel->height()) / 2);
    const int x = (m_initialsBand->width() - m_initialsPanel->width()) / 2;
    m_initialsPanel->move(x, m_initialsPanel->y());
    m_finalsPanel->move(x, m_finalsPanel->y());
    m_syllablesPanel->move(x - 23, m_syllablesPanel->y());
}

// The bands, once made, follow every resize of the tab, shown or not.
void PinyinChartTab::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_chart)
        alignBands();
}

// The two upper bands keep their heights at the top; the third takes the rest.
void PinyinChartTab::alignBands() {
    const int width = this->width();
    m_initialsBand->setGeometry(0, 0, width, m_initialsBand->height());
    m_finalsBand->setGeometry(0, m_initialsBand->height(), width, m_finalsBand->height());
    const int top = m_initialsBand->height() + m_finalsBand->height();
    m_syllablesBand->setGeometry(0, top, width, qMax(0, height() - top));
}
