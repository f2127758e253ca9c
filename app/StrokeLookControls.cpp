// SPDX-License-Identifier: MIT
// The look controls of the stroke-order tab, and its learning aids: the
// highlighted new stroke, the stroke numbers and names and the radical's
// colour on the sheet, and the character's pinyin and stroke count.
#include "app/StrokeLookControls.h"

#include "strokes/SheetSettings.h"
#include "ui/ColorSwatch.h"
#include "ui/Controls.h"
#include "ui/ElidingLabel.h"
#include "ui/RadioGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

QList<QWidget*> StrokeLookControls::createLookGroups(QWidget* panel) {
    splitMode = makeControl<RadioGroup>(
        panel, "rg1", QCoreApplication::translate("StrokeLookControls", "拆分方式"),
        QStringList{QCoreApplication::translate("StrokeLookControls", "跟随式"),
                    QCoreApplication::translate("StrokeLookControls", "笔画式"),
                    QCoreApplication::translate("StrokeLookControls", "描红")},
        1, RadioGroup::Caption::Above);
    splitMode->setItemIndex(1);

    auto* colours = makeControl<QWidget>(panel, "colours");
    QGridLayout* colourGrid = formColumn(colours);
    auto* mainColourLabel = makeControl<QLabel>(
        colours, "lbl3", QCoreApplication::translate("StrokeLookControls", "字颜色："));
    mainColour = makeSwatch(colours, "pnl3", mainColourLabel, QColor(0x00, 0x00, 0x00),
                            QCoreApplication::translate("StrokeLookControls", "汉字的主颜色"));
    auto* tracingColourLabel = makeControl<QLabel>(
        colours, "lbl4", QCoreApplication::translate("StrokeLookControls", "描红色："));
    tracingColour = makeSwatch(
        colours, "pnl4", tracingColourLabel, QColor(0xC0, 0xC0, 0xC0),
        QCoreApplication::translate("StrokeLookControls", "描红时汉字的底色或汉字的轮廓颜色"));
    outline = makeControl<QCheckBox>(
        colours, "chk2", QCoreApplication::translate("StrokeLookControls", "显示汉字轮廓"));
    colourGrid->addWidget(mainColourLabel, 0, 0);
    colourGrid->addWidget(mainColour, 0, 1);
    colourGrid->addWidget(tracingColourLabel, 1, 0);
    colourGrid->addWidget(tracingColour, 1, 1);
    colourGrid->addWidget(outline, 2, 0, 1, 2);
    colourGrid->setRowStretch(3, 1);

    sizes = makeControl<QWidget>(panel, "sizes");
    QGridLayout* sizeGrid = formColumn(sizes);
    auto* glyphSizeLabel = makeControl<QLabel>(
        sizes, "lbl10", QCoreApplication::translate("StrokeLookControls", "字号："));
    glyphSize = makeNumberBox(sizes, "cbb5",
                              {QStringLiteral("14"), QStringLiteral("16"), QStringLiteral("22"),
                               QStringLiteral("26"), QStringLiteral("36"), QStringLiteral("50"),
                               QStringLiteral("72"), QStringLiteral("96"), QStringLiteral("120"),
                               QStringLiteral("150"), QStringLiteral("300"), QStringLiteral("500")},
                              QStringLiteral("72"));
    auto* cellsPerRowLabel = makeControl<QLabel>(
        sizes, "lbl11", QCoreApplication::translate("StrokeLookControls", "每行个数："));
    cellsPerRow =
        makeNumberBox(sizes, "cbb6", numbers(1, 10) << QStringLiteral("50"), QStringLiteral("8"));
    auto* horizontalGapLabel = makeControl<QLabel>(
        sizes, "lbl2", QCoreApplication::translate("StrokeLookControls", "字横间距："));
    horizontalGap = makeList(sizes, "cbb3", numbers(0, 10), 10);
    auto* verticalGapLabel = makeControl<QLabel>(
        sizes, "lbl6", QCoreApplication::translate("StrokeLookControls", "字竖间距："));
    verticalGap = makeList(sizes, "cbb4", numbers(0, 10), 10);
    const QList<QPair<QLabel*, QComboBox*>> rows{{glyphSizeLabel, glyphSize},
                                                 {cellsPerRowLabel, cellsPerRow}};
    const QList<QPair<QLabel*, QComboBox*>> gaps{{horizontalGapLabel, horizontalGap},
                                                 {verticalGapLabel, verticalGap}};
    for (int r = 0; r < 2; ++r) {
        rows[r].first->setBuddy(rows[r].second);
        gaps[r].first->setBuddy(gaps[r].second);
        sizeGrid->addWidget(rows[r].first, r, 0);
        sizeGrid->addWidget(rows[r].second, r, 1);
        sizeGrid->addWidget(gaps[r].first, r, 2);
        sizeGrid->addWidget(gaps[r].second, r, 3);
    }
    sizeGrid->setColumnMinimumWidth(2, 60);
    sizeGrid->addLayout(createFactsRow(sizes), 2, 0, 1, 4);
    sizeGrid->setRowStretch(2, 1);

    // Stacked, so the learning aids fit beside it at the designed width.
    grid = makeGridGroup(panel, {"grp1", "cbb1", "cbb2", "lbl5", "pnl5"}, true);
    return {splitMode, colours, sizes, grid.group};
}

// The stroke numbers and names and the character's facts, in the free row
// under the sizes, just below the query row: the top row has no room to spare
// at the designed width.
QLayout* StrokeLookControls::createFactsRow(QWidget* parent) {
    strokeNumbers = makeControl<QCheckBox>(
        parent, "chkStrokeNumbers", QCoreApplication::translate("StrokeLookControls", "笔画序号"));
    strokeNumbers->setToolTip(
        QCoreApplication::translate("StrokeLookControls", "在每格的左上角写上笔画的序号"));
    strokeNames = makeControl<QCheckBox>(
        parent, "chkStrokeNames", QCoreApplication::translate("StrokeLookControls", "笔画名称"));
    strokeNames->setToolTip(
        QCoreApplication::translate("StrokeLookControls", "在每格下面写上这一格新写的笔画的名称"));
    // Short of room, the readings give way to the stroke count.
    facts = new ElidingLabel(parent, QStringLiteral(" · "),
                             QCoreApplication::translate("StrokeLookControls", "… · 15画"));
    facts->setObjectName(QStringLiteral("lblPinyin"));
    QFont larger = facts->font();
    larger.setPointSizeF(QFontInfo(larger).pointSizeF() * 1.4);
    facts->setFont(larger);
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(strokeNumbers);
    row->addWidget(strokeNames);
    row->addWidget(facts, 1);
    return row;
}

// The aids column of the settings row, each colour under its check box, so
// that the row still fits the designed window width.
QWidget* StrokeLookControls::createAidsColumn(QWidget* panel) {
    aidsColumn = makeControl<QWidget>(panel, "grpAids");
    QGridLayout* aidsGrid = formColumn(aidsColumn);
    aidsGrid->setContentsMargins(3, 0, 3, 0);
    aidsGrid->setVerticalSpacing(2);
    highlightNewStroke =
        makeControl<QCheckBox>(aidsColumn, "chkHighlightNewStroke",
                               QCoreApplication::translate("StrokeLookControls", "突出新笔画"));
    highlightNewStroke->setToolTip(QCoreApplication::translate(
        "StrokeLookControls", "笔画式和描红时，每格新加的一笔用这个颜色显示"));
    highlightColour =
        makeControl<ColorSwatch>(aidsColumn, "pnlHighlightColor", SheetSettings().highlightColor);
    highlightColour->setToolTip(highlightNewStroke->toolTip());
    radicalColour =
        makeControl<QCheckBox>(aidsColumn, "chkRadicalColor",
                               QCoreApplication::translate("StrokeLookControls", "部首着色"));
    radicalColour->setToolTip(
        QCoreApplication::translate("StrokeLookControls", "部首的笔画用这个颜色显示"));
    radicalColourSwatch =
        makeControl<ColorSwatch>(aidsColumn, "pnlRadicalColor", SheetSettings().radicalColor);
    radicalColourSwatch->setToolTip(radicalColour->toolTip());
    int row = 0;
    for (auto [aid, swatch] : {std::pair{highlightNewStroke, highlightColour},
                               std::pair{radicalColour, radicalColourSwatch}}) {
        swatch->setFixedSize(40, 16);
        aidsGrid->addWidget(aid, row++, 0, 1, 2);
        aidsGrid->addWidget(swatch, row++, 1, Qt::AlignLeft);
    }
    aidsGrid->setColumnMinimumWidth(0, 14); // the swatch stands under its check box's text
    aidsGrid->setColumnStretch(1, 1);
    aidsGrid->setRowStretch(row, 1);
    return aidsColumn;
}

SheetSettings StrokeLookControls::settings() const {
    SheetSettings settings;
    settings.fontSize = parseCountText(glyphSize->currentText());
    settings.perRow = parseCountText(cellsPerRow->currentText());
    settings.horizontalGapIndex = horizontalGap->currentIndex();
    settings.verticalGapIndex = verticalGap->currentIndex();
    settings.splitMode = SplitMode(splitMode->itemIndex());
    settings.mainColor = mainColour->color();
    settings.traceColor = tracingColour->color();
    settings.gridColor = grid.colour->color();
    settings.gridStyle = GridStyle(grid.style->currentIndex());
    settings.gridLineStyle = GridLineStyle(grid.lineStyle->currentIndex());
    settings.showOutline = outline->isChecked();
    settings.highlightNewStroke = highlightNewStroke->isChecked();
    settings.highlightColor = highlightColour->color();
    settings.strokeNumbers = strokeNumbers->isChecked();
    settings.colorRadical = radicalColour->isChecked();
    settings.strokeNames = strokeNames->isChecked();
    settings.radicalColor = radicalColourSwatch->color();
    return settings;
}

void StrokeLookControls::connectChanges(QObject* context, const std::function<void()>& redraw,
                                        const std::function<void(ColorSwatch*)>& pick) const {
    QObject::connect(splitMode, &RadioGroup::clicked, context, redraw);
    for (QCheckBox* box : {outline, highlightNewStroke, strokeNumbers, strokeNames, radicalColour})
        QObject::connect(box, &QCheckBox::toggled, context, redraw);
    for (QComboBox* list : {grid.style, grid.lineStyle, horizontalGap, verticalGap})
        QObject::connect(list, &QComboBox::currentIndexChanged, context, redraw);
    for (ColorSwatch* swatch :
         {mainColour, tracingColour, grid.colour, highlightColour, radicalColourSwatch})
        QObject::connect(swatch, &ColorSwatch::clicked, context, [pick, swatch] { pick(swatch); });
}
