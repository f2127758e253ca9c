// SPDX-License-Identifier: MIT
// Tab ts1 "学汉字笔顺": the query and its settings over the display.
#include "app/BiShun.h"
#include "app/TabBuilding.h"
#include "ui/ColorSwatch.h"
#include "ui/Controls.h"
#include "ui/ImageBox.h"
#include "ui/QueryBox.h"
#include "ui/RadioGroup.h"
#include "ui/ScrollBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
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
    edt1 = makeControl<QueryBox>(pnl2, "edt1");
    edt1->setMinimumWidth(150);
    lbl1->setBuddy(edt1);
    btn1 = makeButton(pnl2, "btn1", QStringLiteral("查笔顺"));
    btn1->setToolTip(QStringLiteral("查询汉字笔顺，输入完汉字后可按回车查询"));
    btn78 = makeButton(pnl2, "btn78", QStringLiteral("上一个"));
    btn79 = makeButton(pnl2, "btn79", QStringLiteral("下一个"));
    rg11 =
        makeControl<RadioGroup>(pnl2, "rg11", QStringLiteral("查询类型"),
                                QStringList{QStringLiteral("查询笔顺"), QStringLiteral("动画演示"),
                                            QStringLiteral("逐笔显示")},
                                3, RadioGroup::Caption::Beside);
    rg11->setItemIndex(0);
    btn4 = makeButton(pnl2, "btn4", QStringLiteral("全屏模式"));
    btn4->setToolTip(QStringLiteral("一般用于有投影仪的多媒体教学"));
    btn69 = makeButton(pnl2, "btn69", QStringLiteral("批量导出"));
    btn69->setToolTip(QStringLiteral("本功能可为开发Android或IOS以及第三方软件集成提供图片数据"));
    btn70 = makeButton(pnl2, "btn70", QStringLiteral("关于"));

    auto* queryRow = new QHBoxLayout;
    queryRow->setSpacing(6);
    queryRow->addWidget(lbl1);
    queryRow->addWidget(edt1);
    queryRow->addWidget(btn1);
    queryRow->addWidget(btn78);
    queryRow->addWidget(btn79);
    queryRow->addSpacing(12);
    queryRow->addWidget(rg11);
    queryRow->addStretch(1);
    queryRow->addWidget(btn4);
    queryRow->addWidget(btn69);
    queryRow->addWidget(btn70);

    layOutSettingsPanel(pnl2, queryRow, createTab1Settings(), 8);

    pnl10 = makeControl<QFrame>(ts1, "pnl10");
    paintWhite(pnl10);
    scrlbx1 = makeControl<ScrollBox>(pnl10, "scrlbx1");
    paintWhite(scrlbx1->viewport());
    img1 = makeControl<ImageBox>(scrlbx1->client(), "img1");
    scrlbx1->setFillsBox(img1, true);
    createAnimationControls();

    fillWith(pnl10, scrlbx1);
    stackTopAndRest(ts1, pnl2, pnl10);
    createPractice();

    tmr1 = makeControl<QTimer>(this, "tmr1");
    tmr1->setInterval(800);
    tmr2 = makeControl<QTimer>(this, "tmr2");
    tmr2->setInterval(500);
    connectTab1();
}

// The look of the sheet and the picture: split mode, colours, size and
// spacing, the grid, and saving; returned as the groups of the settings row.
QList<QWidget*> TForm1::createTab1Settings() {
    rg1 = makeControl<RadioGroup>(
        pnl2, "rg1", QStringLiteral("拆分方式"),
        QStringList{QStringLiteral("跟随式"), QStringLiteral("笔画式"), QStringLiteral("描红")}, 1,
        RadioGroup::Caption::Above);
    rg1->setItemIndex(1);

    auto* colours = makeControl<QWidget>(pnl2, "colours");
    QGridLayout* colourGrid = formColumn(colours);
    lbl3 = makeControl<QLabel>(colours, "lbl3", QStringLiteral("字颜色："));
    pnl3 =
        makeSwatch(colours, "pnl3", lbl3, QColor(0x00, 0x00, 0x00), QStringLiteral("汉字的主颜色"));
    lbl4 = makeControl<QLabel>(colours, "lbl4", QStringLiteral("描红色："));
    pnl4 = makeSwatch(colours, "pnl4", lbl4, QColor(0xC0, 0xC0, 0xC0),
                      QStringLiteral("描红时汉字的底色或汉字的轮廓颜色"));
    chk2 = makeControl<QCheckBox>(colours, "chk2", QStringLiteral("显示汉字轮廓"));
    colourGrid->addWidget(lbl3, 0, 0);
    colourGrid->addWidget(pnl3, 0, 1);
    colourGrid->addWidget(lbl4, 1, 0);
    colourGrid->addWidget(pnl4, 1, 1);
    colourGrid->addWidget(chk2, 2, 0, 1, 2);
    colourGrid->setRowStretch(3, 1);

    auto* sizes = makeControl<QWidget>(pnl2, "sizes");
    QGridLayout* sizeGrid = formColumn(sizes);
    lbl10 = makeControl<QLabel>(sizes, "lbl10", QStringLiteral("字号："));
    cbb5 = makeNumberBox(sizes, "cbb5",
                         {QStringLiteral("14"), QStringLiteral("16"), QStringLiteral("22"),
                          QStringLiteral("26"), QStringLiteral("36"), QStringLiteral("50"),
                          QStringLiteral("72"), QStringLiteral("96"), QStringLiteral("120"),
                          QStringLiteral("150"), QStringLiteral("300"), QStringLiteral("500")},
                         QStringLiteral("72"));
    lbl11 = makeControl<QLabel>(sizes, "lbl11", QStringLiteral("每行个数："));
    cbb6 =
        makeNumberBox(sizes, "cbb6", numbers(1, 10) << QStringLiteral("50"), QStringLiteral("8"));
    lbl2 = makeControl<QLabel>(sizes, "lbl2", QStringLiteral("字横间距："));
    cbb3 = makeList(sizes, "cbb3", numbers(0, 10), 10);
    lbl6 = makeControl<QLabel>(sizes, "lbl6", QStringLiteral("字竖间距："));
    cbb4 = makeList(sizes, "cbb4", numbers(0, 10), 10);
    const QList<QPair<QLabel*, QComboBox*>> rows{{lbl10, cbb5}, {lbl11, cbb6}};
    const QList<QPair<QLabel*, QComboBox*>> gaps{{lbl2, cbb3}, {lbl6, cbb4}};
    for (int r = 0; r < 2; ++r) {
        rows[r].first->setBuddy(rows[r].second);
        gaps[r].first->setBuddy(gaps[r].second);
        sizeGrid->addWidget(rows[r].first, r, 0);
        sizeGrid->addWidget(rows[r].second, r, 1);
        sizeGrid->addWidget(gaps[r].first, r, 2);
        sizeGrid->addWidget(gaps[r].second, r, 3);
    }
    sizeGrid->setColumnMinimumWidth(2, 60);
    sizeGrid->addLayout(createTab1FactsRow(sizes), 2, 0, 1, 4);
    sizeGrid->setRowStretch(2, 1);

    // Stacked, so the learning aids fit beside it at the designed width.
    const GridGroup grid = makeGridGroup(pnl2, {"grp1", "cbb1", "cbb2", "lbl5", "pnl5"}, true);
    grp1 = grid.group;
    cbb1 = grid.style;
    cbb2 = grid.lineStyle;
    lbl5 = grid.label;
    pnl5 = grid.colour;

    const SaveGroup save =
        makeSaveGroup(pnl2, {"grp2", "rg2", "rg3", "btn2"}, QStringLiteral("保存为图片"));
    grp2 = save.group;
    rg2 = save.type;
    rg3 = save.resolution;
    btn2 = save.save;
    createAnimationExportButton();
    return {rg1, colours, sizes, grp1, createTab1Aids(), grp2};
}

void TForm1::connectTab1() {
    createQuery();
    connect(btn1, &QPushButton::clicked, this, &TForm1::btn1Click);
    connect(edt1, &QLineEdit::returnPressed, this, &TForm1::btn1Click); // edt1KeyPress: Enter
    connect(btn78, &QPushButton::clicked, this, &TForm1::btn78Click);
    connect(btn79, &QPushButton::clicked, this, &TForm1::btn79Click);
    connect(tmr1, &QTimer::timeout, this, &TForm1::tmr1Timer);
    connect(tmr2, &QTimer::timeout, this, &TForm1::tmr2Timer);
    connect(btn2, &QPushButton::clicked, this, &TForm1::btn2Click);
    connect(btn4, &QPushButton::clicked, this, &TForm1::btn4Click);
    connect(btn69, &QPushButton::clicked, this, &TForm1::btn69Click);
    connect(btn70, &QPushButton::clicked, this, &TForm1::btn70Click);

    // Every setting shows its effect at once: it runs the query again.
    connect(rg11, &RadioGroup::clicked, this, &TForm1::btn1Click);
    connect(rg1, &RadioGroup::clicked, this, &TForm1::btn1Click);
    connect(chk2, &QCheckBox::toggled, this, &TForm1::btn1Click);
    for (QComboBox* list : {cbb1, cbb2, cbb3, cbb4})
        connect(list, &QComboBox::currentIndexChanged, this, &TForm1::btn1Click);
    for (QComboBox* box : {cbb5, cbb6})
        connect(box, &QComboBox::editTextChanged, this, &TForm1::numberBoxChanged);
    for (ColorSwatch* swatch : {pnl3, pnl4, pnl5})
        connect(swatch, &ColorSwatch::clicked, this,
                [this, swatch] { pickColour(swatch, &TForm1::btn1Click); });
    connectTab1Aids();
}
