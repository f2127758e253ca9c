// SPDX-License-Identifier: MIT
#include "app/TabBuilding.h"

#include "ui/ColorSwatch.h"
#include "ui/Controls.h"
#include "ui/RadioGroup.h"
#include "ui/Seams.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>

QStringList numbers(int from, int to) {
    QStringList items;
    for (int i = from; i <= to; ++i)
        items << QString::number(i);
    return items;
}

QStringList rowCounts(int from, int to) {
    QStringList items;
    for (int i = from; i <= to; ++i)
        items << QCoreApplication::translate("TabBuilding", "%n行", nullptr, i);
    return items;
}

QComboBox* makeList(QWidget* parent, const char* name, const QStringList& items, int index) {
    auto* list = makeControl<QComboBox>(parent, name);
    list->addItems(items);
    list->setCurrentIndex(index);
    return list;
}

QComboBox* makeNumberBox(QWidget* parent, const char* name, const QStringList& items,
                         const QString& text) {
    QComboBox* box = makeList(parent, name, items, int(items.indexOf(text)));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), box));
    box->setMinimumContentsLength(3);
    // No inline completion: typing 3 must not become the item 300. The
    // drop-down still offers the items.
    box->setCompleter(nullptr);
    return box;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = makeControl<QPushButton>(parent, name, caption);
    button->setFixedWidth(button->fontMetrics().horizontalAdvance(caption) + 28);
    return button;
}

ColorSwatch* makeSwatch(QWidget* parent, const char* name, QLabel* label, const QColor& color,
                        const QString& hint) {
    auto* swatch = makeControl<ColorSwatch>(parent, name, color);
    label->setBuddy(swatch);
    swatch->setToolTip(hint);
    label->setToolTip(hint);
    return swatch;
}

QGroupBox* makeGroup(QWidget* parent, const char* name, const QString& caption) {
    return makeControl<QGroupBox>(parent, name, caption);
}

void pickSwatchColour(QWidget* parent, ColorSwatch* swatch) {
    if (const std::optional<QColor> picked = dialogs().chooseColor(parent, swatch->color()))
        swatch->setColor(*picked);
}

void layOutSettingsPanel(QWidget* panel, QBoxLayout* topRow, const QList<QWidget*>& groups,
                         int spacing) {
    auto* settingsRow = new QHBoxLayout;
    settingsRow->setSpacing(spacing);
    for (QWidget* group : groups)
        settingsRow->addWidget(group);
    settingsRow->addStretch(1);

    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(8, 4, 8, 4);
    panelLayout->setSpacing(2);
    panelLayout->addLayout(topRow);
    panelLayout->addLayout(settingsRow, 1);
}

QGridLayout* formColumn(QWidget* owner) {
    auto* grid = new QGridLayout(owner);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(6);
    return grid;
}

GridGroup makeGridGroup(QWidget* parent, const GridGroupNames& names, bool stacked) {
    GridGroup made;
    made.group =
        makeGroup(parent, names.group, QCoreApplication::translate("TabBuilding", "装饰边框"));
    QGridLayout* grid = formColumn(made.group);
    made.style = makeList(made.group, names.style,
                          {QCoreApplication::translate("TabBuilding", "无"),
                           QCoreApplication::translate("TabBuilding", "田字格"),
                           QCoreApplication::translate("TabBuilding", "米字格"),
                           QCoreApplication::translate("TabBuilding", "方格"),
                           QCoreApplication::translate("TabBuilding", "回宫格"),
                           QCoreApplication::translate("TabBuilding", "九宫格")},
                          1);
    made.lineStyle = makeList(made.group, names.lineStyle,
                              {QCoreApplication::translate("TabBuilding", "外实里虚"),
                               QCoreApplication::translate("TabBuilding", "外实里实"),
                               QCoreApplication::translate("TabBuilding", "外虚里虚")},
                              0);
    made.label = makeControl<QLabel>(made.group, names.label,
                                     QCoreApplication::translate("TabBuilding", "框颜色："));
    made.colour = makeSwatch(made.group, names.colour, made.label, QColor(0x80, 0x80, 0x00));
    const int colourRow = stacked ? 2 : 1;
    if (stacked) {
        grid->setContentsMargins(6, 0, 6, 2);
        grid->setVerticalSpacing(2);
        grid->addWidget(made.style, 0, 0, 1, 2);
        grid->addWidget(made.lineStyle, 1, 0, 1, 2);
    } else {
        grid->addWidget(made.style, 0, 0);
        grid->addWidget(made.lineStyle, 0, 1);
    }
    grid->addWidget(made.label, colourRow, 0, Qt::AlignRight);
    grid->addWidget(made.colour, colourRow, 1);
    grid->setRowStretch(colourRow + 1, 1);
    return made;
}

SaveGroup makeSaveGroup(QWidget* parent, const SaveGroupNames& names, const QString& caption,
                        const QString& hint) {
    SaveGroup made;
    made.group = makeGroup(parent, names.group, caption);
    QGridLayout* grid = formColumn(made.group);
    made.type = makeControl<RadioGroup>(
        made.group, names.type, QCoreApplication::translate("TabBuilding", "图片类型"),
        QStringList{QStringLiteral("bmp"), QStringLiteral("jpg"), QStringLiteral("png")}, 3,
        RadioGroup::Caption::Beside);
    made.type->setItemIndex(1);
    made.resolution = makeControl<RadioGroup>(
        made.group, names.resolution, QCoreApplication::translate("TabBuilding", "分辨率dpi"),
        QStringList{QStringLiteral("96"), QStringLiteral("300"), QStringLiteral("600")}, 3,
        RadioGroup::Caption::Beside);
    made.resolution->setItemIndex(1);
    made.save = makeControl<QPushButton>(made.group, names.save,
                                         QCoreApplication::translate("TabBuilding", "保存"));
    made.save->setToolTip(hint);
    made.save->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    grid->setContentsMargins(4, 0, 4, 2);
    grid->addWidget(made.type, 0, 0);
    grid->addWidget(made.resolution, 1, 0);
    grid->addWidget(made.save, 0, 1, 2, 1);
    return made;
}

RadioGroup* makeHollowTracingGroup(QWidget* parent, const char* name) {
    auto* group = makeControl<RadioGroup>(
        parent, name, QCoreApplication::translate("TabBuilding", "描红样式"),
        QStringList{QCoreApplication::translate("TabBuilding", "实心"),
                    QCoreApplication::translate("TabBuilding", "空心")},
        2, RadioGroup::Caption::Beside);
    group->setItemIndex(0);
    // No frame and no room kept for a title: the items get the group's whole
    // height, so they are not cut in a row of a fixed height.
    group->setStyleSheet(QStringLiteral("RadioGroup { border: none; margin: 0px; padding: 0px; }"));
    return group;
}
