// SPDX-License-Identifier: MIT
#include "app/MainWindow.h"

#include "app/ScreenScale.h"
#include "app/WelcomeMotto.h"
#include "assets/ApplicationFont.h"
#include "assets/AssetLoading.h"
#include "output/TempPicFolder.h"
#include "strokes/GlyphModel.h"
#include "ui/Controls.h"
#include "ui/EventHook.h"
#include "ui/ImageBox.h"
#include "ui/ScrollBox.h"
#include "ui/StrokeQuery.h"
#include "windows/FullScreenWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPicture>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QWheelEvent>
#include <cmath>
#include <future>

namespace {

constexpr QSize DesignedClientSize(994, 572);

} // namespace

MainWindow::MainWindow(QWidget* parent) : MainWindow(HiddenTabs::BuiltAtOnce, parent) {}

MainWindow::MainWindow(HiddenTabs hiddenTabs, QWidget* parent) : QMainWindow(parent) {
    // The character tables are read while the controls are made.
    std::future<CharTables> tables =
        std::async(std::launch::async, LoadCharTables, QStringLiteral("kt6763"));
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("墨苗汉字笔顺学习软件 v1.0"));
    useDesignFont(this);
    resize(DesignedClientSize);

    m_tabScroller = makeControl<QScrollArea>(this, "tabScroller");
    m_tabScroller->setFrameShape(QFrame::NoFrame);
    m_tabScroller->setWidgetResizable(true);
    m_tabs = makeControl<QTabWidget>(m_tabScroller, "pgc1");
    m_tabScroller->setWidget(m_tabs);
    setCentralWidget(m_tabScroller);
    createTabPages();
    createStrokeTab();
    if (hiddenTabs == HiddenTabs::BuiltAtOnce)
        createHiddenTabs();
    m_tabs->setCurrentWidget(m_strokeTab);
    fitTabsToTheirControls();
    connect(m_tabs, &QTabWidget::currentChanged, this, &MainWindow::tabChanged);

    FormCreate(tables);
    qApp->installEventFilter(this);
    if (hiddenTabs == HiddenTabs::BuiltAtOnce)
        countCopybookPages();
}

// The four pages with their captions; each tab's create…Tab fills its page.
void MainWindow::createTabPages() {
    const struct {
        QWidget** page;
        const char* name;
        const char* caption;
    } pages[] = {{&m_strokeTab, "ts1", "学汉字笔顺"},
                 {&m_pinyinTab, "ts2", "拼音字母"},
                 {&m_copybookTab, "ts3", "汉字字帖"},
                 {&m_letterTab, "ts4", "字母/数字字帖"}};
    for (const auto& page : pages) {
        *page.page = makeControl<QWidget>(m_tabs, page.name);
        m_tabs->addTab(*page.page, QString::fromUtf8(page.caption));
    }
}

void MainWindow::createHiddenTabs() {
    createPinyinTab();
    createCopybookTab();
    createLetterTab();
    m_hiddenTabsBuilt = true;
}

// The tabs never get smaller than their controls need, nor than the
// designed window, whose tabs 2 and 4 place their controls themselves.
void MainWindow::fitTabsToTheirControls() {
    m_tabs->setMinimumSize(m_tabs->minimumSizeHint().expandedTo(DesignedClientSize));
}

// Both copybook tabs show their page count from the start, as their page
// fields' first change would. Their first pages, hidden behind tab 1, are
// drawn once the window has painted its first frame, or as soon as their
// tab is opened, so that the window shows without waiting for them.
void MainWindow::countCopybookPages() {
    UpdateCopybookPageCount();
    CountLetterPages();
}

void MainWindow::buildHiddenTabs() {
    if (m_hiddenTabsBuilt)
        return;
    // Controls made inside a page that is on screen would stay hidden, so
    // an opened page is taken off the screen while its controls are made.
    QWidget* opened = m_tabs->currentWidget();
    const bool takenOff = opened != m_strokeTab && opened->isVisible();
    if (takenOff)
        opened->hide();
    createHiddenTabs();
    countCopybookPages();
    fitTabsToTheirControls();
    if (isVisible())
        fitMinimumSizeToScreen();
    if (takenOff)
        opened->show();
}

MainWindow::~MainWindow() {
    qApp->removeEventFilter(this);
    if (m_hiddenTabsBuilt) {
        unhookEvents(m_letterTextEdit);
        unhookEvents(m_letterPageEdit);
    }
    releaseAssets();
}

void MainWindow::FormCreate(std::future<CharTables>& loadingTables) {
    m_state.StrokeFontFamily = SheetStrokeFontFamily;
    m_state.AnimFontFamily = AnimStrokeFontFamily;
    CharTables tables = loadingTables.get();
    m_state.SupportedChars = std::make_unique<SupportedChars>(std::move(tables.supportedChars));
    m_state.StrokeTypeTable = std::make_unique<StrokeTypeTable>(std::move(tables.strokeTypeTable));
    m_state.PrivateFonts = std::make_unique<PrivateFonts>();
    LoadStrokeFonts(*m_state.PrivateFonts, m_state.StrokeFontFamily, m_state.AnimFontFamily);
    LoadLetterFont(*m_state.PrivateFonts);
    m_state.PinyinFontHandle = LoadPinyinFont();

    const ScreenScale scale = screenScaleForDpi(screenPixelsPerInch(screen()));
    m_state.PointsPerPixel = scale.PointsPerPixel;
    m_state.PixelsPerPoint = scale.PixelsPerPoint;

    // Never removed: page pictures for printing are written here. When no
    // folder can be made, printing says why.
    const TempPicFolder pageFolder = makeTempPicFolder(tempPicPlaces());
    m_state.TempPicDir = pageFolder.path;
    m_state.TempPicDirProblem = pageFolder.result.message;
}

int MainWindow::countStrokes(const QString& str, int fsize, int& zx, int& zy) const {
    if (!m_state.PrivateFonts) {
        const QPoint offsets = centringOffsets(fsize, QRect());
        zx = offsets.x();
        zy = offsets.y();
        return 0;
    }
    return ::countStrokes(*m_state.PrivateFonts, m_state.StrokeFontFamily, str, fsize, zx, zy);
}

void MainWindow::DrawWelcomeMotto() {
    if (!m_state.PrivateFonts)
        return;
    fillDisplayWithImage();
    const QSize window = frameGeometry().size();
    const WelcomeMottoLayout layout =
        welcomeMottoLayout(window.width(), window.height(), m_state.PointsPerPixel);
    // Recorded rather than rasterised here: the motto covers most of the screen
    // and is drawn at every resize, so it is painted straight onto the window.
    QPicture motto;
    QPainter painter(&motto);
    drawWelcomeMotto(painter, *m_state.PrivateFonts, m_state.StrokeFontFamily, layout,
                     m_state.PixelsPerPoint);
    painter.end();
    m_displayImage->setDrawing(motto);
}

// m_displayImage takes the whole visible display, without scroll bars.
void MainWindow::fillDisplayWithImage() {
    m_displayScroller->setFillsBox(m_displayImage, true);
    // A large sheet before may have left the scroll bars on.
    m_displayScroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_displayScroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_displayImage->setGeometry(QRect(QPoint(0, 0), m_displayScroller->maximumViewportSize()));
}

void MainWindow::FormResize() {
    // The visible tab is laid out again, as switching to it does.
    if (m_tabs->currentWidget() == m_pinyinTab)
        layOutPinyinTab();
    if (m_tabs->currentWidget() == m_copybookTab)
        centreHorizontally(m_copybookPreviewImage, m_copybookPreviewPanel);
    if (m_tabs->currentWidget() == m_letterTab)
        centreHorizontally(m_letterPreviewImage, m_letterPreviewPanel);
    if (m_tabs->currentWidget() == m_strokeTab) {
        if (m_queryEdit->text().isEmpty())
            DrawWelcomeMotto();
        else
            runQuery();
    }
}

void MainWindow::tabChanged(int index) {
    QWidget* page = m_tabs->widget(index);
    if (page != m_strokeTab)
        buildHiddenTabs();
    if (page == m_pinyinTab) {
        layOutPinyinTab();
    } else if (page == m_copybookTab) {
        drawFirstPreviewOf(m_copybookTab);
        centreHorizontally(m_copybookPreviewImage, m_copybookPreviewPanel);
    } else if (page == m_letterTab) {
        if (m_state.LetterText.isEmpty())
            m_state.LetterText = m_letterTextEdit->text();
        drawFirstPreviewOf(m_letterTab);
        centreHorizontally(m_letterPreviewImage, m_letterPreviewPanel);
    }
}

// Each copybook tab's first page is drawn once, by whichever comes first:
// opening the tab or the pass after the first frame.
void MainWindow::drawFirstPreviewOf(QWidget* tab) {
    if (tab == m_copybookTab && m_copybookPreviewPending) {
        m_copybookPreviewPending = false;
        previewCopybook();
    } else if (tab == m_letterTab && m_letterPreviewPending) {
        m_letterPreviewPending = false;
        previewLetterPage();
    }
}

void MainWindow::finishStartup() {
    Q_EMIT firstFrameShown();
    buildHiddenTabs();
    drawFirstPreviewOf(m_copybookTab);
    drawFirstPreviewOf(m_letterTab);
}

// The three groups of the pinyin chart placed in their bands for the tab's size.
void MainWindow::layOutPinyinTab() {
    m_initialsBand->resize(m_initialsBand->width(),
                           static_cast<int>(std::trunc(m_pinyinTab->height() * 0.367L)));
    alignPinyinBands();
    m_initialsPanel->move(m_initialsPanel->x(),
                          (m_initialsBand->height() - m_initialsPanel->height()) / 2);
    m_finalsBand->resize(m_finalsBand->width(), m_initialsBand->height());
    alignPinyinBands();
    m_finalsPanel->move(m_finalsPanel->x(), (m_finalsBand->height() - m_finalsPanel->height()) / 2);
    m_syllablesPanel->move(m_syllablesPanel->x(),
                           (m_syllablesBand->height() - m_syllablesPanel->height()) / 2);
    const int x = (m_initialsBand->width() - m_initialsPanel->width()) / 2;
    m_initialsPanel->move(x, m_initialsPanel->y());
    m_finalsPanel->move(x, m_finalsPanel->y());
    m_syllablesPanel->move(x - 23, m_syllablesPanel->y());
}

void MainWindow::mouseWheelTurned(int delta) {
    ScrollBox* box = nullptr;
    if (m_tabs->currentWidget() == m_copybookTab)
        box = m_copybookPreviewScroller;
    else if (m_tabs->currentWidget() == m_letterTab)
        box = m_letterPreviewScroller;
    if (!box)
        return;
    if (delta > 0)
        box->pageUp();
    else
        box->pageDown();
}

void MainWindow::FormClose() {
    // Stop everything that may still run before the fonts and tables go:
    // an animation or a deferred query can run during the message pass below.
    m_state.StopRequested = true;
    m_stepTimer->stop();
    if (m_fullScreenWindow) { // an open full-screen window closes with the program
        m_fullScreenWindow->stopTimers();
        m_fullScreenWindow->hide();
    }
    if (!m_state.AnimationStop)
        m_state.AnimationStop = true;
    QCoreApplication::processEvents();
    Q_EMIT releasingAssets();
    releaseAssets();
}

void MainWindow::releaseAssets() {
    removeApplicationFont(m_state.PinyinFontHandle, PinyinFontFamily);
    m_state.PinyinFontHandle = -1;
    m_state.PrivateFonts.reset();
    m_state.SupportedChars.reset();
    m_state.StrokeTypeTable.reset();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FormResize();
}

// The first resize reaches the window before its controls are laid out; once
// it is shown they are, so the display is laid out again for their sizes.
void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    fitMinimumSizeToScreen();
    if (!event->spontaneous())
        FormResize();
}

// As small as the tabs allow; on a smaller screen the window fits the screen
// and the tabs scroll instead.
void MainWindow::fitMinimumSizeToScreen() {
    const QSize frame = frameGeometry().size() - size();
    setMinimumSize(m_tabs->minimumSize().boundedTo(screen()->availableGeometry().size() - frame));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
    Q_EMIT formClosed();
}

// Every vertical wheel turn inside the window goes to mouseWheelTurned instead of
// the control under the mouse, except over the stroke-order sheet, which
// scrolls as any scroll area does.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // The tabs are painted with the window's first frame; what the first
    // frame does not show is done once that frame is out.
    if (watched == m_tabs && event->type() == QEvent::Paint && !m_firstFramePainted) {
        m_firstFramePainted = true;
        QMetaObject::invokeMethod(this, &MainWindow::finishStartup, Qt::QueuedConnection);
    }
    if (watched == m_pinyinTab && event->type() == QEvent::Resize && m_hiddenTabsBuilt)
        alignPinyinBands();
    if (watched == m_copybookTextEdit && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
        m_copybookTextEdit->selectAll(); // edt2MouseDown

    const auto* widget = watched->isWidgetType() ? static_cast<QWidget*>(watched) : nullptr;
    if (event->type() == QEvent::Wheel && widget && widget->window() == this &&
        widget != m_displayScroller && !m_displayScroller->isAncestorOf(widget)) {
        const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
        if (delta != 0) {
            mouseWheelTurned(delta);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
