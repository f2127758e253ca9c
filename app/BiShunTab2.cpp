// SPDX-License-Identifier: MIT
// Tab ts2 "拼音字母": three bands, each holding one group of pinyin buttons.
#include "app/BiShun.h"
#include "ui/Controls.h"
#include "windows/PinyinChart.h"

#include <QEvent>
#include <QFrame>
#include <QTabWidget>

void TForm1::createTab2() {
    ts2 = makeControl<QWidget>(pgc1, "ts2");
    pgc1->addTab(ts2, QStringLiteral("拼音字母"));

    pnl1 = makeControl<QFrame>(ts2, "pnl1");
    pnl1->resize(pnl1->width(), 200);
    pnl11 = makeControl<QFrame>(pnl1, "pnl11");
    pnl11->resize(769, 186);

    pnl6 = makeControl<QFrame>(ts2, "pnl6");
    pnl6->resize(pnl6->width(), 200);
    paintWhite(pnl6);
    pnl22 = makeControl<QFrame>(pnl6, "pnl22");
    pnl22->resize(769, 186);

    pnl7 = makeControl<QFrame>(ts2, "pnl7");
    pnl23 = makeControl<QFrame>(pnl7, "pnl23");
    pnl23->resize(785, 131);
    pinyinChart = new PinyinChart(pnl11, pnl22, pnl23);

    ts2->installEventFilter(this);
    alignTs2Bands();
}

// The two upper bands keep their heights at the top; the third takes the rest.
void TForm1::alignTs2Bands() {
    const int width = ts2->width();
    pnl1->setGeometry(0, 0, width, pnl1->height());
    pnl6->setGeometry(0, pnl1->height(), width, pnl6->height());
    const int top = pnl1->height() + pnl6->height();
    pnl7->setGeometry(0, top, width, qMax(0, ts2->height() - top));
}
