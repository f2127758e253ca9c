// SPDX-License-Identifier: MIT
#include "windows/quanping.h"

#include "ui/Controls.h"

#include <QTimer>

TForm2::TForm2(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("全屏模式"));
    tmr1 = makeControl<QTimer>(this, "tmr1");
    tmr1->setInterval(800);
    tmr2 = makeControl<QTimer>(this, "tmr2");
    tmr2->setInterval(500);
}
