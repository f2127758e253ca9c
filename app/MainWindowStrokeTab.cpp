// SPDX-License-Identifier: MIT
// Tab 1 "学汉字笔顺": the query and its settings over the display.
#include "app/MainWindow.h"
#include "app/TabBuilding.h"
#include "ui/ColorSwatch.h"
#include "ui/Controls.h"
#include "ui/ElidingLabel.h"
#include "ui/ImageBox.h"
#include "ui/QueryBox.h"
#include "ui/RadioGroup.h"
#include "ui/ScrollBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

void MainWindow::createStrokeTab() {
    m_querySettingsPanel = makeControl<QFrame>(m_strokeTab, "pnl2");
    m_querySettingsPanel->setFixedHeight(150);
    m_queryLabel =
        makeControl<QLabel>(m_querySettingsPanel, "lbl1", QStringLiteral("请输入汉字："));
    m_queryEdit = makeControl<QueryBox>(m_querySettingsPanel, "edt1");
    m_queryEdit->setMinimumWidth(150);
    m_queryLabel->setBuddy(m_queryEdit);
    m_queryButton = makeButton(m_querySettingsPanel, "btn1", QStringLiteral("查笔顺"));
    m_queryButton->setToolTip(QStringLiteral("查询汉字笔顺，输入完汉字后可按回车查询"));
    m_previousButton = makeButton(m_querySettingsPanel, "btn78", QStringLiteral("上一个"));
    m_nextButton = makeButton(m_querySettingsPanel, "btn79", QStringLiteral("下一个"));
    m_queryTypeGroup =
        makeControl<RadioGroup>(m_querySettingsPanel, "rg11", QStringLiteral("查询类型"),
                                QStringList{QStringLiteral("查询笔顺"), QStringLiteral("动画演示"),
                                            QStringLiteral("逐笔显示")},
                                3, RadioGroup::Caption::Beside);
    m_queryTypeGroup->setItemIndex(0);
    m_fullScreenButton = makeButton(m_querySettingsPanel, "btn4", QStringLiteral("全屏模式"));
    m_fullScreenButton->setToolTip(QStringLiteral("一般用于有投影仪的多媒体教学"));
    m_batchExportButton = makeButton(m_querySettingsPanel, "btn69", QStringLiteral("批量导出"));
    m_batchExportButton->setToolTip(
        QStringLiteral("本功能可为开发Android或IOS以及第三方软件集成提供图片数据"));
    m_aboutButton = makeButton(m_querySettingsPanel, "btn70", QStringLiteral("关于"));

    auto* queryRow = new QHBoxLayout;
    queryRow->setSpacing(6);
    queryRow->addWidget(m_queryLabel);
    queryRow->addWidget(m_queryEdit);
    queryRow->addWidget(m_queryButton);
    queryRow->addWidget(m_previousButton);
    queryRow->addWidget(m_nextButton);
    queryRow->addSpacing(12);
    queryRow->addWidget(m_queryTypeGroup);
    queryRow->addStretch(1);
    queryRow->addWidget(m_fullScreenButton);
    queryRow->addWidget(m_batchExportButton);
    queryRow->addWidget(m_aboutButton);

    layOutSettingsPanel(m_querySettingsPanel, queryRow, createStrokeTabSettings(), 8);
    // Where the window has room, the facts label's column takes a share of it
    // up to what two readings need, the same whatever the label shows.
    auto* sizes = m_querySettingsPanel->findChild<QWidget*>(QStringLiteral("sizes"));
    auto* settingsRow =
        static_cast<QBoxLayout*>(m_querySettingsPanel->layout()->itemAt(1)->layout());
    settingsRow->setStretchFactor(sizes, 1);
    const QFontMetrics facts(m_factsLabel->font());
    sizes->setMaximumWidth(sizes->minimumSizeHint().width() +
                           facts.horizontalAdvance(QStringLiteral("cháng / zhǎng · 15画")) -
                           m_factsLabel->minimumSizeHint().width());

    m_displayPanel = makeControl<QFrame>(m_strokeTab, "pnl10");
    paintWhite(m_displayPanel);
    m_displayScroller = makeControl<ScrollBox>(m_displayPanel, "scrlbx1");
    paintWhite(m_displayScroller->viewport());
    m_displayImage = makeControl<ImageBox>(m_displayScroller->client(), "img1");
    m_displayScroller->setFillsBox(m_displayImage, true);
    createAnimationControls();

    fillWith(m_displayPanel, m_displayScroller);
    stackTopAndRest(m_strokeTab, m_querySettingsPanel, m_displayPanel);
    createPractice();

    m_stepTimer = makeControl<QTimer>(this, "tmr1");
    m_stepTimer->setInterval(800);
    m_queryTimer = makeControl<QTimer>(this, "tmr2");
    m_queryTimer->setInterval(500);
    connectStrokeTab();
}

// The look of the sheet and the picture: split mode, colours, size and
// spacing, the grid, and saving; returned as the groups of the settings row.
QList<QWidget*> MainWindow::createStrokeTabSettings() {
    m_splitModeGroup = makeControl<RadioGroup>(
        m_querySettingsPanel, "rg1", QStringLiteral("拆分方式"),
        QStringList{QStringLiteral("跟随式"), QStringLiteral("笔画式"), QStringLiteral("描红")}, 1,
        RadioGroup::Caption::Above);
    m_splitModeGroup->setItemIndex(1);

    auto* colours = makeControl<QWidget>(m_querySettingsPanel, "colours");
    QGridLayout* colourGrid = formColumn(colours);
    m_mainColourLabel = makeControl<QLabel>(colours, "lbl3", QStringLiteral("字颜色："));
    m_mainColourSwatch = makeSwatch(colours, "pnl3", m_mainColourLabel, QColor(0x00, 0x00, 0x00),
                                    QStringLiteral("汉字的主颜色"));
    m_tracingColourLabel = makeControl<QLabel>(colours, "lbl4", QStringLiteral("描红色："));
    m_tracingColourSwatch =
        makeSwatch(colours, "pnl4", m_tracingColourLabel, QColor(0xC0, 0xC0, 0xC0),
                   QStringLiteral("描红时汉字的底色或汉字的轮廓颜色"));
    m_outlineCheck = makeControl<QCheckBox>(colours, "chk2", QStringLiteral("显示汉字轮廓"));
    colourGrid->addWidget(m_mainColourLabel, 0, 0);
    colourGrid->addWidget(m_mainColourSwatch, 0, 1);
    colourGrid->addWidget(m_tracingColourLabel, 1, 0);
    colourGrid->addWidget(m_tracingColourSwatch, 1, 1);
    colourGrid->addWidget(m_outlineCheck, 2, 0, 1, 2);
    colourGrid->setRowStretch(3, 1);

    auto* sizes = makeControl<QWidget>(m_querySettingsPanel, "sizes");
    QGridLayout* sizeGrid = formColumn(sizes);
    m_glyphSizeLabel = makeControl<QLabel>(sizes, "lbl10", QStringLiteral("字号："));
    m_glyphSizeBox =
        makeNumberBox(sizes, "cbb5",
                      {QStringLiteral("14"), QStringLiteral("16"), QStringLiteral("22"),
                       QStringLiteral("26"), QStringLiteral("36"), QStringLiteral("50"),
                       QStringLiteral("72"), QStringLiteral("96"), QStringLiteral("120"),
                       QStringLiteral("150"), QStringLiteral("300"), QStringLiteral("500")},
                      QStringLiteral("72"));
    m_cellsPerRowLabel = makeControl<QLabel>(sizes, "lbl11", QStringLiteral("每行个数："));
    m_cellsPerRowBox =
        makeNumberBox(sizes, "cbb6", numbers(1, 10) << QStringLiteral("50"), QStringLiteral("8"));
    m_horizontalGapLabel = makeControl<QLabel>(sizes, "lbl2", QStringLiteral("字横间距："));
    m_horizontalGapBox = makeList(sizes, "cbb3", numbers(0, 10), 10);
    m_verticalGapLabel = makeControl<QLabel>(sizes, "lbl6", QStringLiteral("字竖间距："));
    m_verticalGapBox = makeList(sizes, "cbb4", numbers(0, 10), 10);
    const QList<QPair<QLabel*, QComboBox*>> rows{{m_glyphSizeLabel, m_glyphSizeBox},
                                                 {m_cellsPerRowLabel, m_cellsPerRowBox}};
    const QList<QPair<QLabel*, QComboBox*>> gaps{{m_horizontalGapLabel, m_horizontalGapBox},
                                                 {m_verticalGapLabel, m_verticalGapBox}};
    for (int r = 0; r < 2; ++r) {
        rows[r].first->setBuddy(rows[r].second);
        gaps[r].first->setBuddy(gaps[r].second);
        sizeGrid->addWidget(rows[r].first, r, 0);
        sizeGrid->addWidget(rows[r].second, r, 1);
        sizeGrid->addWidget(gaps[r].first, r, 2);
        sizeGrid->addWidget(gaps[r].second, r, 3);
    }
    sizeGrid->setColumnMinimumWidth(2, 60);
    sizeGrid->addLayout(createStrokeTabFactsRow(sizes), 2, 0, 1, 4);
    sizeGrid->setRowStretch(2, 1);

    // Stacked, so the learning aids fit beside it at the designed width.
    const GridGroup grid =
        makeGridGroup(m_querySettingsPanel, {"grp1", "cbb1", "cbb2", "lbl5", "pnl5"}, true);
    m_gridGroup = grid.group;
    m_gridStyleList = grid.style;
    m_gridLineStyleList = grid.lineStyle;
    m_gridColourLabel = grid.label;
    m_gridColourSwatch = grid.colour;

    const SaveGroup save = makeSaveGroup(m_querySettingsPanel, {"grp2", "rg2", "rg3", "btn2"},
                                         QStringLiteral("保存为图片"));
    m_savePictureGroup = save.group;
    m_pictureTypeGroup = save.type;
    m_resolutionGroup = save.resolution;
    m_savePictureButton = save.save;
    createAnimationExportButton();
    return {m_splitModeGroup,      colours,           sizes, m_gridGroup,
            createStrokeTabAids(), m_savePictureGroup};
}

void MainWindow::connectStrokeTab() {
    createQuery();
    connect(m_queryButton, &QPushButton::clicked, this, &MainWindow::runQuery);
    connect(m_queryEdit, &QLineEdit::returnPressed, this,
            &MainWindow::runQuery); // edt1KeyPress: Enter
    connect(m_previousButton, &QPushButton::clicked, this, &MainWindow::showPreviousCharacter);
    connect(m_nextButton, &QPushButton::clicked, this, &MainWindow::showNextCharacter);
    connect(m_stepTimer, &QTimer::timeout, this, &MainWindow::showNextStrokeStep);
    connect(m_queryTimer, &QTimer::timeout, this, &MainWindow::runDeferredQuery);
    connect(m_savePictureButton, &QPushButton::clicked, this, &MainWindow::saveSheetPicture);
    connect(m_fullScreenButton, &QPushButton::clicked, this, &MainWindow::openFullScreen);
    connect(m_batchExportButton, &QPushButton::clicked, this, &MainWindow::openBatchExport);
    connect(m_aboutButton, &QPushButton::clicked, this, &MainWindow::openAbout);

    // Every setting shows its effect at once: it runs the query again.
    connect(m_queryTypeGroup, &RadioGroup::clicked, this, &MainWindow::runQuery);
    connect(m_splitModeGroup, &RadioGroup::clicked, this, &MainWindow::runQuery);
    connect(m_outlineCheck, &QCheckBox::toggled, this, &MainWindow::runQuery);
    for (QComboBox* list :
         {m_gridStyleList, m_gridLineStyleList, m_horizontalGapBox, m_verticalGapBox})
        connect(list, &QComboBox::currentIndexChanged, this, &MainWindow::runQuery);
    for (QComboBox* box : {m_glyphSizeBox, m_cellsPerRowBox})
        connect(box, &QComboBox::editTextChanged, this, &MainWindow::numberBoxChanged);
    for (ColorSwatch* swatch : {m_mainColourSwatch, m_tracingColourSwatch, m_gridColourSwatch})
        connect(swatch, &ColorSwatch::clicked, this,
                [this, swatch] { pickColour(swatch, &MainWindow::runQuery); });
    connectStrokeTabAids();
}
