// SPDX-License-Identifier: MIT
// Tab ts3 "汉字字帖": copybook settings over the page preview.
#include "app/BiShun.h"
#include "ui/Controls.h"
#include "ui/PagePreview.h"

#include <QFrame>
#include <QTabWidget>

void TForm1::createTab3() {
    ts3 = makeControl<QWidget>(pgc1, "ts3");
    pgc1->addTab(ts3, QStringLiteral("汉字字帖"));

    pnl12 = makeControl<QFrame>(ts3, "pnl12");
    pnl12->setFixedHeight(129);
    const PagePreview preview = makePagePreview(ts3, "pnl13", "scrlbx2", "img2");
    pnl13 = preview.panel;
    scrlbx2 = preview.box;
    img2 = preview.image;
    stackTopAndRest(ts3, pnl12, pnl13);
}
