// SPDX-License-Identifier: MIT
// Tab ts1 "学汉字笔顺": the query box over the display.
#include "app/BiShun.h"
#include "app/Controls.h"
#include "app/ImageBox.h"
#include "app/ScrollBox.h"
#include "windows/about.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

void TForm1::createTab1() {
    ts1 = makeControl<QWidget>(pgc1, "ts1");
    pgc1->addTab(ts1, QStringLiteral("学汉字笔顺"));

    pnl2 = makeControl<QFrame>(ts1, "pnl2");
    pnl2->setFixedHeight(150);
    lbl1 = makeControl<QLabel>(pnl2, "lbl1", QStringLiteral("请输入汉字："));
    lbl1->move(10, 14);
    edt1 = makeControl<QLineEdit>(pnl2, "edt1");
    edt1->setGeometry(90, 10, 200, 24);
    btn70 = makeControl<QPushButton>(pnl2, "btn70", QStringLiteral("关于"));
    btn70->setGeometry(300, 10, 75, 25);
    connect(btn70, &QPushButton::clicked, this, &TForm1::btn70Click);

    pnl10 = makeControl<QFrame>(ts1, "pnl10");
    paintWhite(pnl10);
    scrlbx1 = makeControl<ScrollBox>(pnl10, "scrlbx1");
    paintWhite(scrlbx1->viewport());
    img1 = makeControl<ImageBox>(scrlbx1->client(), "img1");
    scrlbx1->setFillsBox(img1, true);

    fillWith(pnl10, scrlbx1);
    stackTopAndRest(ts1, pnl2, pnl10);

    tmr1 = makeControl<QTimer>(this, "tmr1");
    tmr1->setInterval(800);
    tmr2 = makeControl<QTimer>(this, "tmr2");
    tmr2->setInterval(500);
}

void TForm1::btn1Click() {
    if (m_state.StopRequested || edt1->text().isEmpty())
        return;
}

void TForm1::btn70Click() {
    if (m_form6)
        m_form6->exec();
}
