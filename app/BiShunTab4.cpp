// SPDX-License-Identifier: MIT
// Tab ts4 "字母/数字字帖": letter and digit copybook settings over the page preview.
#include "app/BiShun.h"
#include "ui/Controls.h"
#include "ui/PagePreview.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

void TForm1::createTab4() {
    ts4 = makeControl<QWidget>(pgc1, "ts4");
    pgc1->addTab(ts4, QStringLiteral("字母/数字字帖"));

    pnl17 = makeControl<QFrame>(ts4, "pnl17");
    pnl17->setFixedHeight(129);
    lbl18 = makeControl<QLabel>(pnl17, "lbl18", QStringLiteral("请输入字母或数字："));
    lbl18->move(10, 16);
    edt3 = makeControl<QLineEdit>(
        pnl17, "edt3", QStringLiteral("AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz"));
    edt3->setGeometry(114, 13, 863, 21);

    const PagePreview preview = makePagePreview(ts4, "pnl21", "scrlbx3", "img3");
    pnl21 = preview.panel;
    scrlbx3 = preview.box;
    img3 = preview.image;
    stackTopAndRest(ts4, pnl17, pnl21);
}
