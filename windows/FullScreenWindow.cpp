// SPDX-License-Identifier: MIT
// The full-screen window: its controls, opening, closing and the Esc key.
#include "windows/FullScreenWindow.h"

#include "ui/AnimationControls.h"
#include "ui/Controls.h"
#include "ui/ImageBox.h"
#include "ui/QueryBox.h"
#include "ui/RadioGroup.h"
#include "ui/StrokeDisplayState.h"
#include "ui/StrokeQuery.h"
#include "ui/WrappingRow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>

namespace {

constexpr int BarHeight = 40;

} // namespace

FullScreenWindow::FullScreenWindow(FullScreenLink& link, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_link(link) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("全屏模式"));
    useDesignFont(this);
    paintWhite(this);
    createControls();
    connectControls();
    m_screenSize = screen()->size();
    // The form sees every key before its controls do, for Esc.
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
}

FullScreenWindow::~FullScreenWindow() {
    if (m_modalLoop)
        m_modalLoop->quit();
}

void FullScreenWindow::createControls() {
    m_displayImage = makeControl<ImageBox>(this, "img1");
    m_queryBar = makeControl<QFrame>(this, "pnl1");
    m_queryLabel = makeControl<QLabel>(m_queryBar, "lbl1", tr("请输入汉字："));
    m_queryEdit = makeControl<QueryBox>(m_queryBar, "edt1");
    m_queryEdit->setMinimumWidth(200);
    m_queryLabel->setBuddy(m_queryEdit);
    m_queryButton = makeControl<QPushButton>(m_queryBar, "btn1", tr("查笔顺"));
    m_displayTypeGroup = makeControl<RadioGroup>(
        m_queryBar, "rg1", tr("类型"), QStringList{tr("查询笔顺"), tr("动画演示"), tr("逐笔显示")},
        3, RadioGroup::Caption::Beside);
    m_displayTypeGroup->setItemIndex(0);
    m_strokeNumbersCheck = makeControl<QCheckBox>(m_queryBar, "chk1", tr("显示笔画序号"));
    m_previousButton = makeControl<QPushButton>(m_queryBar, "btn3", tr("上一个"));
    m_nextButton = makeControl<QPushButton>(m_queryBar, "btn4", tr("下一个"));
    m_leaveButton = makeControl<QPushButton>(m_queryBar, "btn2", tr("退出全屏（ESC）"));

    // One row of 40 pixels as designed; where the screen is narrower than
    // that row (a projector at 1024 pixels, a large scale factor) the spacing
    // narrows and then the bar wraps, so every control stays on the screen.
    auto* bar = new WrappingRowLayout(m_queryBar, BarHeight, {8, 8}, {4, 4});
    for (QWidget* control : std::initializer_list<QWidget*>{
             m_queryLabel, m_queryEdit, m_queryButton, m_displayTypeGroup, m_strokeNumbersCheck,
             createAnimationControls(), m_previousButton, m_nextButton, m_leaveButton})
        bar->addWidget(control);
    stackRestAndBottom(this, m_displayImage, m_queryBar);

    m_stepTimer = makeControl<QTimer>(this, "tmr1");
    m_stepTimer->setInterval(800);
    m_queryTimer = makeControl<QTimer>(this, "tmr2");
    m_queryTimer->setInterval(500);
}

void FullScreenWindow::connectControls() {
    m_query = std::make_unique<StrokeQuery>(
        StrokeQuery::Window{this, m_queryEdit, m_stepTimer, m_queryTimer,
                            [this](int start) { selectOneCharacterAt(start); },
                            [this](const QString& ch) { return m_link.supports(ch); },
                            [this](const QString& ch) { showQueryResult(ch); }},
        m_link.displayState().queryState());

    connect(m_queryButton, &QPushButton::clicked, this, &FullScreenWindow::runQuery);
    connect(m_queryEdit, &QLineEdit::returnPressed, this,
            &FullScreenWindow::runQuery); // edt1KeyPress: Enter
    connect(m_displayTypeGroup, &RadioGroup::clicked, this, &FullScreenWindow::displayTypeChanged);
    connect(m_strokeNumbersCheck, &QCheckBox::toggled, this, &FullScreenWindow::runQuery);
    connect(m_previousButton, &QPushButton::clicked, this,
            &FullScreenWindow::showPreviousCharacter);
    connect(m_nextButton, &QPushButton::clicked, this, &FullScreenWindow::showNextCharacter);
    connect(m_leaveButton, &QPushButton::clicked, this, &FullScreenWindow::leaveFullScreen);
    connect(m_stepTimer, &QTimer::timeout, this, &FullScreenWindow::showNextStrokeStep);
    connect(m_queryTimer, &QTimer::timeout, this, &FullScreenWindow::runDeferredQuery);
    createPractice();
}

void FullScreenWindow::stopTimers() {
    m_stepTimer->stop();
    m_queryTimer->stop();
}

void FullScreenWindow::offerQuery(const QString& text) {
    if (m_queryEdit->text().isEmpty() && !text.isEmpty())
        m_queryEdit->setText(text);
}

void FullScreenWindow::showModal() {
    if (isVisible())
        return;
    QEventLoop loop;
    m_modalLoop = &loop;
    setWindowModality(Qt::ApplicationModal);
    // Maximised; without a window manager the geometry says it on its own.
    setGeometry(screen()->availableGeometry());
    followMainWindowsAids();
    showMaximized();
    loop.exec(QEventLoop::DialogExec);
    m_modalLoop = nullptr;
}

// Nothing is drawn on opening: the image keeps the last drawing until a query.
void FullScreenWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_screenSize = screen()->size();
    m_closePending = false;
    m_animationControls->showPlayback(); // as the main window left it
}

void FullScreenWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (m_modalLoop)
        m_modalLoop->quit();
}

// A deferred query is dropped too: it would draw into the hidden window and
// could start an animation there behind the main window.
void FullScreenWindow::closeEvent(QCloseEvent* event) {
    m_stepTimer->stop();
    m_queryTimer->stop();
    event->accept(); // only hidden: the window is made once and kept
}

void FullScreenWindow::leaveFullScreen() {
    m_stepTimer->stop();
    m_link.displayState().AnimationStop = true;
    QCoreApplication::processEvents();
    closeWhenIdle();
}

// Esc does not stop an animation: it runs to its last piece (going on if it
// was paused), and the window closes after it.
void FullScreenWindow::typeKey(QChar key) {
    if (key != QChar(27))
        return;
    m_stepTimer->stop();
    m_animationControls->resume(); // a paused animation would never end, nor the window close
    closeWhenIdle();
}

void FullScreenWindow::closeWhenIdle() {
    if (m_displaysRunning > 0)
        m_closePending = true;
    else
        close();
}

void FullScreenWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        typeKey(QChar(27));
    else
        QWidget::keyPressEvent(event);
}

bool FullScreenWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        typeKey(QChar(27));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// The main window's "笔画序号" turns this window's stroke numbers on as it
// opens; turned off there, they stay as this window's own box says.
void FullScreenWindow::followMainWindowsAids() {
    if (!m_link.look().strokeNumbers)
        return;
    const QSignalBlocker quiet(m_strokeNumbersCheck); // nothing is drawn on opening
    m_strokeNumbersCheck->setChecked(true);
}
