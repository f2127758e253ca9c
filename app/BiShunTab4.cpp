// SPDX-License-Identifier: MIT
// Tab ts4 "字母/数字字帖": letter and digit copybook settings over the page preview.
#include "app/BiShun.h"
#include "app/TabBuilding.h"
#include "copybook/CopybookTexts.h"
#include "ui/ColorSwatch.h"
#include "ui/Controls.h"
#include "ui/PagePreview.h"
#include "ui/RadioGroup.h"
#include "ui/UpDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The text box keeps this gap to the panel's right edge as the window grows.
constexpr int Edt3RightGap = 9;

QLabel* placeLabel(QWidget* parent, const char* name, const QString& caption, int x, int y) {
    auto* label = makeControl<QLabel>(parent, name, caption);
    label->adjustSize();
    label->move(x, y);
    return label;
}

QComboBox* placeList(QWidget* parent, const char* name, QLabel* label, const QStringList& items,
                     int index, const QRect& place) {
    QComboBox* list = makeList(parent, name, items, index);
    list->setGeometry(place);
    label->setBuddy(list);
    return list;
}

RadioGroup* placeRadioGroup(QWidget* parent, const char* name, const QString& caption,
                            const QStringList& items, int columns, int index, const QRect& place) {
    auto* group =
        makeControl<RadioGroup>(parent, name, caption, items, columns, RadioGroup::Caption::Above);
    group->setGeometry(place);
    group->setItemIndex(index);
    group->packTightly();
    return group;
}

ColorSwatch* placeSwatch(QWidget* parent, const char* name, QLabel* label, const QColor& colour,
                         const QRect& place, const QString& hint = {}) {
    ColorSwatch* swatch = makeSwatch(parent, name, label, colour, hint);
    swatch->setGeometry(place);
    return swatch;
}

} // namespace

void TForm1::createTab4() {
    ts4 = makeControl<QWidget>(pgc1, "ts4");
    pgc1->addTab(ts4, QStringLiteral("字母/数字字帖"));

    pnl17 = makeControl<QFrame>(ts4, "pnl17");
    pnl17->setFixedHeight(129);
    lbl18 = placeLabel(pnl17, "lbl18", QStringLiteral("请输入字母或数字："), 10, 16);
    edt3 = makeControl<QLineEdit>(pnl17, "edt3", letterCopybookSampleText(LetterPageType::Letters));
    edt3->setGeometry(114, 13, 863, 21);
    lbl18->setBuddy(edt3);

    rg8 = placeRadioGroup(pnl17, "rg8", QStringLiteral("字帖类型"),
                          {QStringLiteral("英文字母"), QStringLiteral("数字")}, 1, 0,
                          QRect(10, 43, 78, 73));

    lbl19 = placeLabel(pnl17, "lbl19", QStringLiteral("字颜色："), 114, 43);
    pnl18 = placeSwatch(pnl17, "pnl18", lbl19, Qt::black, QRect(168, 40, 40, 20),
                        QStringLiteral("首字字范的颜色"));
    lbl20 = placeLabel(pnl17, "lbl20", QStringLiteral("描红色："), 114, 73);
    pnl19 = placeSwatch(pnl17, "pnl19", lbl20, QColor(0xC0, 0xC0, 0xC0), QRect(168, 69, 40, 20),
                        QStringLiteral("描红文字的颜色"));
    lbl23 = placeLabel(pnl17, "lbl23", QStringLiteral("线颜色："), 114, 103);
    pnl20 = placeSwatch(pnl17, "pnl20", lbl23, QColor(0x80, 0x80, 0x00), QRect(168, 99, 40, 20));

    lbl21 = placeLabel(pnl17, "lbl21", QStringLiteral("每个字："), 241, 43);
    cbb11 = placeList(pnl17, "cbb11", lbl21, numbers(1, 15, QStringLiteral("行")), 2,
                      QRect(295, 39, 49, 21));
    lbl22 = placeLabel(pnl17, "lbl22", QStringLiteral("描红："), 241, 72);
    cbb12 = placeList(pnl17, "cbb12", lbl22, numbers(0, 15, QStringLiteral("行")), 1,
                      QRect(295, 68, 49, 21));

    chk6 = makeControl<QCheckBox>(pnl17, "chk6", QStringLiteral("首字范"));
    chk6->setChecked(true);
    chk6->setGeometry(370, 41, 58, 17);
    chk7 = makeControl<QCheckBox>(pnl17, "chk7", QStringLiteral("显示页码"));
    chk7->setChecked(true);
    chk7->setGeometry(370, 70, 73, 17);

    rgLetterHollowTracing = makeHollowTracingGroup(pnl17, "rgLetterHollowTracing");
    rgLetterHollowTracing->setGeometry(241, 95, 178, 24);

    lbl27 = makeControl<QLabel>(pnl17, "lbl27");
    lbl27->setGeometry(424, 97, 73, 13);
    lbl28 = placeLabel(pnl17, "lbl28", QStringLiteral("第"), 511, 97);
    edt5 = makeControl<QLineEdit>(pnl17, "edt5", QStringLiteral("1"));
    edt5->setGeometry(531, 93, 45, 21);
    ud2 = makeControl<UpDown>(pnl17, "ud2");
    ud2->setGeometry(576, 93, 16, 21);
    ud2->setMinimum(1);
    ud2->setAssociate(edt5);
    lbl29 = placeLabel(pnl17, "lbl29", QStringLiteral("页"), 599, 97);

    btn75 = makeControl<QPushButton>(pnl17, "btn75", QStringLiteral("打印"));
    QFont printFont = btn75->font();
    printFont.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"),
                           QStringLiteral("Noto Sans CJK SC")});
    printFont.setPixelSize(19);
    btn75->setFont(printFont);
    btn75->setGeometry(511, 40, 100, 37);

    grp5 = makeControl<QGroupBox>(pnl17, "grp5", QStringLiteral("保存"));
    grp5->setGeometry(642, 34, 185, 93);
    rg9 = placeRadioGroup(grp5, "rg9", QStringLiteral("图片类型"), {"bmp", "jpg", "png"}, 3, 1,
                          QRect(3, 15, 126, 37));
    rg10 = placeRadioGroup(grp5, "rg10", QStringLiteral("分辨率dpi"), {"96", "300", "600"}, 3, 1,
                           QRect(3, 53, 126, 37));
    btn74 = makeControl<QPushButton>(grp5, "btn74", QStringLiteral("保存"));
    btn74->setGeometry(135, 25, 40, 50);

    btnLetterPdf = makeControl<QPushButton>(pnl17, "btnLetterPdf", QStringLiteral("导出PDF"));
    btnLetterPdf->setToolTip(QStringLiteral("把全部页面保存为一个PDF文件"));
    btnLetterPdf->setGeometry(840, 40, 100, 37);

    btn73 = makeControl<QPushButton>(pnl17, "btn73", QStringLiteral("预览"));
    btn73->hide();

    const PagePreview preview = makePagePreview(ts4, "pnl21", "scrlbx3", "img3");
    pnl21 = preview.panel;
    scrlbx3 = preview.box;
    img3 = preview.image;
    stackTopAndRest(ts4, pnl17, pnl21);
    stretchToRight(edt3, Edt3RightGap);
    connectTab4();
}
