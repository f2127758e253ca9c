// SPDX-License-Identifier: MIT
// The full-screen window: its controls, opening, closing and the Esc key.
#include "windows/quanping.h"

#include "ui/AnimationControls.h"
#include "ui/Controls.h"
#include "ui/ImageBox.h"
#include "ui/QueryBox.h"
#include "ui/RadioGroup.h"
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

TForm2::TForm2(FullScreenLink link, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_link(std::move(link)) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("全屏模式"));
    useDesignFont(this);
    paintWhite(this);
    createControls();
    connectControls();
    m_screenSize = screen()->size();
    // The form sees every key before its controls do, for Esc.
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
}

TForm2::~TForm2() {
    if (m_modalLoop)
        m_modalLoop->quit();
}

void TForm2::createControls() {
    img1 = makeControl<ImageBox>(this, "img1");
    pnl1 = makeControl<QFrame>(this, "pnl1");
    lbl1 = makeControl<QLabel>(pnl1, "lbl1", QStringLiteral("请输入汉字："));
    edt1 = makeControl<QueryBox>(pnl1, "edt1");
    edt1->setMinimumWidth(200);
    lbl1->setBuddy(edt1);
    btn1 = makeControl<QPushButton>(pnl1, "btn1", QStringLiteral("查笔顺"));
    rg1 =
        makeControl<RadioGroup>(pnl1, "rg1", QStringLiteral("类型"),
                                QStringList{QStringLiteral("查询笔顺"), QStringLiteral("动画演示"),
                                            QStringLiteral("逐笔显示")},
                                3, RadioGroup::Caption::Beside);
    rg1->setItemIndex(0);
    chk1 = makeControl<QCheckBox>(pnl1, "chk1", QStringLiteral("显示笔画序号"));
    btn3 = makeControl<QPushButton>(pnl1, "btn3", QStringLiteral("上一个"));
    btn4 = makeControl<QPushButton>(pnl1, "btn4", QStringLiteral("下一个"));
    btn2 = makeControl<QPushButton>(pnl1, "btn2", QStringLiteral("退出全屏（ESC）"));

    // One row of 40 pixels as designed; where the screen is narrower than
    // that row (a projector at 1024 pixels, a large scale factor) the spacing
    // narrows and then the bar wraps, so every control stays on the screen.
    auto* bar = new WrappingRowLayout(pnl1, BarHeight, {8, 8}, {4, 4});
    for (QWidget* control : std::initializer_list<QWidget*>{
             lbl1, edt1, btn1, rg1, chk1, createAnimationControls(), btn3, btn4, btn2})
        bar->addWidget(control);
    stackRestAndBottom(this, img1, pnl1);

    tmr1 = makeControl<QTimer>(this, "tmr1");
    tmr1->setInterval(800);
    tmr2 = makeControl<QTimer>(this, "tmr2");
    tmr2->setInterval(500);
}

void TForm2::connectControls() {
    const FullScreenLink& l = m_link;
    m_query = std::make_unique<StrokeQuery>(
        StrokeQuery::Window{this, edt1, tmr1, tmr2,
                            [this](int start) { selectOneCharacterAt(start); }, l.supports,
                            [this](const QString& ch) { showQueryResult(ch); }},
        QueryState{l.flags.animationStop, l.flags.queryFinished, l.stopRequested, l.currentChar,
                   l.savedSelStart});

    connect(btn1, &QPushButton::clicked, this, &TForm2::btn1Click);
    connect(edt1, &QLineEdit::returnPressed, this, &TForm2::btn1Click); // edt1KeyPress: Enter
    connect(rg1, &RadioGroup::clicked, this, &TForm2::rg1Click);
    connect(chk1, &QCheckBox::toggled, this, &TForm2::btn1Click);
    connect(btn3, &QPushButton::clicked, this, &TForm2::btn3Click);
    connect(btn4, &QPushButton::clicked, this, &TForm2::btn4Click);
    connect(btn2, &QPushButton::clicked, this, &TForm2::btn2Click);
    connect(tmr1, &QTimer::timeout, this, &TForm2::tmr1Timer);
    connect(tmr2, &QTimer::timeout, this, &TForm2::tmr2Timer);
    createPractice();
}

void TForm2::showModal() {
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
void TForm2::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_screenSize = screen()->size();
    m_closePending = false;
    animControls->showPlayback(); // as the main window left it
}

void TForm2::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (m_modalLoop)
        m_modalLoop->quit();
}

// A deferred query is dropped too: it would draw into the hidden window and
// could start an animation there behind the main window.
void TForm2::closeEvent(QCloseEvent* event) {
    tmr1->stop();
    tmr2->stop();
    event->accept(); // only hidden: the window is made once and kept
}

void TForm2::btn2Click() {
    tmr1->stop();
    m_link.flags.animationStop = true;
    QCoreApplication::processEvents();
    closeWhenIdle();
}

// Esc does not stop an animation: it runs to its last piece (going on if it
// was paused), and the window closes after it.
void TForm2::FormKeyPress(QChar key) {
    if (key != QChar(27))
        return;
    tmr1->stop();
    animControls->resume(); // a paused animation would never end, nor the window close
    closeWhenIdle();
}

void TForm2::closeWhenIdle() {
    if (m_displaysRunning > 0)
        m_closePending = true;
    else
        close();
}

void TForm2::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        FormKeyPress(QChar(27));
    else
        QWidget::keyPressEvent(event);
}

bool TForm2::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        FormKeyPress(QChar(27));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// The main window's "笔画序号" turns this window's stroke numbers on as it
// opens; turned off there, they stay as this window's own box says.
void TForm2::followMainWindowsAids() {
    if (!m_link.look().strokeNumbers)
        return;
    const QSignalBlocker quiet(chk1); // nothing is drawn on opening
    chk1->setChecked(true);
}
