// SPDX-License-Identifier: MIT
// The stroke-order tab's controls: the query row and the settings row over
// the display, with the animation controls, the animation export button and
// the writing practice.
#include "app/StrokeOrderTab.h"

#include "app/AnimationExportButton.h"
#include "app/QueryType.h"
#include "app/SharedState.h"
#include "app/WelcomeMotto.h"
#include "ui/AnimationControls.h"
#include "ui/Controls.h"
#include "ui/ElidingLabel.h"
#include "ui/ImageBox.h"
#include "ui/QueryBox.h"
#include "ui/RadioGroup.h"
#include "ui/ScrollBox.h"
#include "ui/StrokeQuery.h"
#include "windows/FullScreenWindow.h"
#include "windows/PracticeCanvas.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPicture>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

StrokeOrderTab::StrokeOrderTab(SharedState& shared, QTabWidget* tabs)
    : QWidget(tabs), m_shared(shared) {
    setObjectName(QStringLiteral("ts1"));
    tabs->addTab(this, tr("学汉字笔顺"));
}

StrokeOrderTab::~StrokeOrderTab() = default;

void StrokeOrderTab::createControls() {
    m_settingsPanel = makeControl<QFrame>(this, "pnl2");
    m_settingsPanel->setFixedHeight(150);
    auto* queryLabel = makeControl<QLabel>(m_settingsPanel, "lbl1", tr("请输入汉字："));
    m_queryEdit = makeControl<QueryBox>(m_settingsPanel, "edt1");
    m_queryEdit->setMinimumWidth(150);
    queryLabel->setBuddy(m_queryEdit);
    m_queryButton = makeButton(m_settingsPanel, "btn1", tr("查笔顺"));
    m_queryButton->setToolTip(tr("查询汉字笔顺，输入完汉字后可按回车查询"));
    m_previousButton = makeButton(m_settingsPanel, "btn78", tr("上一个"));
    m_nextButton = makeButton(m_settingsPanel, "btn79", tr("下一个"));
    m_queryTypeGroup =
        makeControl<RadioGroup>(m_settingsPanel, "rg11", tr("查询类型"),
                                QStringList{tr("查询笔顺"), tr("动画演示"), tr("逐笔显示")}, 3,
                                RadioGroup::Caption::Beside);
    m_queryTypeGroup->setItemIndex(0);
    m_fullScreenButton = makeButton(m_settingsPanel, "btn4", tr("全屏模式"));
    m_fullScreenButton->setToolTip(tr("一般用于有投影仪的多媒体教学"));
    m_batchExportButton = makeButton(m_settingsPanel, "btn69", tr("批量导出"));
    m_batchExportButton->setToolTip(tr("本功能可为开发Android或IOS以及第三方软件集成提供图片数据"));
    m_aboutButton = makeButton(m_settingsPanel, "btn70", tr("关于"));

    auto* queryRow = new QHBoxLayout;
    queryRow->setSpacing(6);
    for (QWidget* control : std::initializer_list<QWidget*>{queryLabel, m_queryEdit, m_queryButton,
                                                            m_previousButton, m_nextButton})
        queryRow->addWidget(control);
    queryRow->addSpacing(12);
    queryRow->addWidget(m_queryTypeGroup);
    queryRow->addStretch(1);
    for (QWidget* control : {m_fullScreenButton, m_batchExportButton, m_aboutButton})
        queryRow->addWidget(control);

    layOutSettingsPanel(m_settingsPanel, queryRow, createSettingsGroups(), 8);
    // Where the window has room, the facts label's column takes a share of it
    // up to what two readings need, the same whatever the label shows.
    QWidget* sizes = m_look.sizes;
    auto* settingsRow = static_cast<QBoxLayout*>(m_settingsPanel->layout()->itemAt(1)->layout());
    settingsRow->setStretchFactor(sizes, 1);
    const QFontMetrics facts(m_look.facts->font());
    sizes->setMaximumWidth(sizes->minimumSizeHint().width() +
                           facts.horizontalAdvance(tr("cháng / zhǎng · 15画")) -
                           m_look.facts->minimumSizeHint().width());

    m_displayPanel = makeControl<QFrame>(this, "pnl10");
    paintWhite(m_displayPanel);
    m_displayScroller = makeControl<ScrollBox>(m_displayPanel, "scrlbx1");
    paintWhite(m_displayScroller->viewport());
    m_displayImage = makeControl<ImageBox>(m_displayScroller->client(), "img1");
    m_displayScroller->setFillsBox(m_displayImage, true);
    createAnimationControls();

    fillWith(m_displayPanel, m_displayScroller);
    stackTopAndRest(this, m_settingsPanel, m_displayPanel);
    createPractice();

    m_stepTimer = makeControl<QTimer>(this, "tmr1");
    m_stepTimer->setInterval(800);
    m_queryTimer = makeControl<QTimer>(this, "tmr2");
    m_queryTimer->setInterval(500);
    connectControls();
}

// The look of the sheet and the picture: split mode, colours, size and
// spacing, the grid, saving and the learning aids; returned as the groups of
// the settings row.
QList<QWidget*> StrokeOrderTab::createSettingsGroups() {
    QList<QWidget*> groups = m_look.createLookGroups(m_settingsPanel);
    const SaveGroup save = makeSaveGroup(m_settingsPanel, {"grp2", "rg2", "rg3", "btn2"},
                                         tr("保存为图片"), tr("把笔顺保存为图片"));
    m_savePictureGroup = save.group;
    m_pictureTypeGroup = save.type;
    m_resolutionGroup = save.resolution;
    m_savePictureButton = save.save;
    createAnimationExportButton();
    groups << m_look.createAidsColumn(m_settingsPanel) << m_savePictureGroup;
    return groups;
}

// Under "保存", which gives up its second row for it.
void StrokeOrderTab::createAnimationExportButton() {
    m_saveAnimationButton = new AnimationExportButton(m_savePictureGroup);
    connect(m_saveAnimationButton, &QToolButton::clicked, this, &StrokeOrderTab::saveAnimation);

    auto* grid = static_cast<QGridLayout*>(m_savePictureGroup->layout());
    grid->removeWidget(m_savePictureButton);
    grid->addWidget(m_savePictureButton, 0, 1);
    grid->addWidget(m_saveAnimationButton, 1, 1);
    m_savePictureButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_saveAnimationButton->setMinimumWidth(m_savePictureButton->sizeHint().width());
}

// They float in the display's top-right corner while animation is the query
// type: the row of query controls has no room for them at the window's
// designed size, and a taller settings panel would shrink every display.
void StrokeOrderTab::createAnimationControls() {
    m_animationControls = makeControl<AnimationControls>(
        m_displayPanel, "animControls", m_display.Playback, m_display.AnimationStop,
        AnimationControls::Arrangement::FloatingBlock);
    m_animationControls->setWindow(
        [this] {
            m_queryTypeGroup->setItemIndex(int(QueryType::Animation));
            runQuery();
        },
        [this] { return QueryType(m_queryTypeGroup->itemIndex()) == QueryType::Animation; });
    showAnimationControls();
    connect(m_queryTypeGroup, &RadioGroup::clicked, this, &StrokeOrderTab::showAnimationControls);
}

void StrokeOrderTab::showAnimationControls() {
    m_animationControls->setVisible(QueryType(m_queryTypeGroup->itemIndex()) ==
                                    QueryType::Animation);
}

// Writing practice: "练习书写" turns the display into a practice cell for the
// queried character. The query row and the row under the sizes are full at
// the designed width; the button closes the aids column, whose learning aids
// it belongs with.
void StrokeOrderTab::createPractice() {
    QWidget* aids = m_look.aidsColumn;
    m_practiceButton = makeButton(aids, "btnPractice", tr("练习书写"));
    if (auto* grid = qobject_cast<QGridLayout*>(aids->layout())) {
        grid->setVerticalSpacing(0); // five rows in the panel's height
        grid->addWidget(m_practiceButton, grid->rowCount(), 0, 1, 2,
                        Qt::AlignLeft | Qt::AlignBottom);
    }
    m_practiceButton->setToolTip(tr("在田字格里一笔一笔地写，写错了会提示"));
    m_practiceCanvas = makeControl<PracticeCanvas>(m_displayPanel, "practice");
    m_practiceCanvas->attach(PracticeHost{
        m_practiceButton, m_queryEdit, [this] { runQuery(); },
        [this](int start) { selectOneCharacterAt(start); },
        [this](const QString& ch) { return supports(ch); }, [this] { return displayFonts(); },
        [this] { return sheetSettings(); }, [this] { m_stepTimer->stop(); }});
}

void StrokeOrderTab::connectControls() {
    // The query runs on this tab's own controls and displays.
    m_query = std::make_unique<StrokeQuery>(
        StrokeQuery::Window{window(), m_queryEdit, m_stepTimer, m_queryTimer,
                            [this](int start) { selectOneCharacterAt(start); },
                            [this](const QString& ch) { return supports(ch); },
                            [this](const QString& ch) { showQueryResult(ch); }},
        m_display.queryState());
    connect(m_queryButton, &QPushButton::clicked, this, &StrokeOrderTab::runQuery);
    connect(m_queryEdit, &QLineEdit::returnPressed, this,
            &StrokeOrderTab::runQuery); // edt1KeyPress: Enter
    connect(m_previousButton, &QPushButton::clicked, this, &StrokeOrderTab::showPreviousCharacter);
    connect(m_nextButton, &QPushButton::clicked, this, &StrokeOrderTab::showNextCharacter);
    connect(m_stepTimer, &QTimer::timeout, this, &StrokeOrderTab::showNextStrokeStep);
    connect(m_queryTimer, &QTimer::timeout, this, &StrokeOrderTab::runDeferredQuery);
    connect(m_savePictureButton, &QPushButton::clicked, this, &StrokeOrderTab::saveSheetPicture);
    connect(m_fullScreenButton, &QPushButton::clicked, this, &StrokeOrderTab::openFullScreen);
    connect(m_batchExportButton, &QPushButton::clicked, this, &StrokeOrderTab::openBatchExport);
    connect(m_aboutButton, &QPushButton::clicked, this, &StrokeOrderTab::openAbout);

    // Every setting shows its effect at once: it runs the query again.
    connect(m_queryTypeGroup, &RadioGroup::clicked, this, &StrokeOrderTab::runQuery);
    m_look.connectChanges(
        this, [this] { runQuery(); }, [this](ColorSwatch* swatch) { pickColour(swatch); });
    for (QComboBox* box : {m_look.glyphSize, m_look.cellsPerRow})
        connect(box, &QComboBox::editTextChanged, this, &StrokeOrderTab::numberBoxChanged);
    // An emptied box shows no character.
    connect(m_queryEdit, &QLineEdit::textChanged, m_look.facts, [this](const QString& text) {
        if (text.isEmpty())
            m_look.facts->clear();
    });
}

void StrokeOrderTab::showWelcomeMotto() {
    if (!m_shared.PrivateFonts)
        return;
    fillDisplayWithImage();
    const QSize windowSize = window()->frameGeometry().size();
    const WelcomeMottoLayout layout =
        welcomeMottoLayout(windowSize.width(), windowSize.height(), m_shared.PointsPerPixel);
    // Recorded rather than rasterised here: the motto covers most of the screen
    // and is drawn at every resize, so it is painted straight onto the window.
    QPicture motto;
    QPainter painter(&motto);
    drawWelcomeMotto(painter, *m_shared.PrivateFonts, m_shared.StrokeFontFamily, layout,
                     m_shared.PixelsPerPoint);
    painter.end();
    m_displayImage->setDrawing(motto);
}

// m_displayImage takes the whole visible display, without scroll bars.
void StrokeOrderTab::fillDisplayWithImage() {
    m_displayScroller->setFillsBox(m_displayImage, true);
    // A large sheet before may have left the scroll bars on.
    m_displayScroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_displayScroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_displayImage->setGeometry(QRect(QPoint(0, 0), m_displayScroller->maximumViewportSize()));
}

void StrokeOrderTab::redrawForSize() {
    if (m_queryEdit->text().isEmpty())
        showWelcomeMotto();
    else
        runQuery();
}

void StrokeOrderTab::stopForClosing() {
    m_display.StopRequested = true;
    m_stepTimer->stop();
    if (m_fullScreenWindow) { // an open full-screen window closes with the program
        m_fullScreenWindow->stopTimers();
        m_fullScreenWindow->hide();
    }
    if (!m_display.AnimationStop)
        m_display.AnimationStop = true;
}

bool StrokeOrderTab::scrollsWithWheel(const QWidget* widget) const {
    return widget == m_displayScroller || m_displayScroller->isAncestorOf(widget);
}
