// SPDX-License-Identifier: MIT
#include "app/MainWindow.h"

#include "app/ScreenScale.h"
#include "assets/ApplicationFont.h"
#include "assets/AssetLoading.h"
#include "output/TempPicFolder.h"
#include "ui/Controls.h"
#include "windows/FullScreenWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QWheelEvent>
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
    setWindowTitle(tr("墨苗汉字笔顺学习软件 v1.0"));
    useDesignFont(this);
    resize(DesignedClientSize);

    m_tabScroller = makeControl<QScrollArea>(this, "tabScroller");
    m_tabScroller->setFrameShape(QFrame::NoFrame);
    m_tabScroller->setWidgetResizable(true);
    m_tabs = makeControl<QTabWidget>(m_tabScroller, "pgc1");
    m_tabScroller->setWidget(m_tabs);
    setCentralWidget(m_tabScroller);
    // The four pages with their captions; each tab makes its controls later.
    m_strokeTab = new StrokeOrderTab(m_state, m_tabs);
    m_pinyinTab = new PinyinChartTab(m_tabs);
    m_copybookTab = new ChineseCopybookTab(m_state, m_tabs);
    m_letterTab = new LetterCopybookTab(m_state, m_tabs);
    m_strokeTab->createControls();
    if (hiddenTabs == HiddenTabs::BuiltAtOnce)
        createHiddenTabs();
    m_tabs->setCurrentWidget(m_strokeTab);
    fitTabsToTheirControls();
    connect(m_tabs, &QTabWidget::currentChanged, this, &MainWindow::tabChanged);

    loadAssets(tables);
    qApp->installEventFilter(this);
    if (hiddenTabs == HiddenTabs::BuiltAtOnce)
        countCopybookPages();
}

void MainWindow::createHiddenTabs() {
    m_pinyinTab->createControls();
    m_copybookTab->createControls();
    m_letterTab->createControls();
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
    m_copybookTab->countPages();
    m_letterTab->countPages();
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
    releaseAssets();
}

void MainWindow::loadAssets(std::future<CharTables>& loadingTables) {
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

void MainWindow::setFullScreenWindow(FullScreenWindow* fullScreenWindow) {
    m_strokeTab->setFullScreenWindow(fullScreenWindow);
}

FullScreenLink& MainWindow::fullScreenLink() {
    return *m_strokeTab;
}

void MainWindow::setBatchExportWindow(BatchExportDialog* batchExportDialog) {
    m_strokeTab->setBatchExportDialog(batchExportDialog);
}

void MainWindow::setAboutWindow(AboutDialog* aboutDialog) {
    m_strokeTab->setAboutDialog(aboutDialog);
}

void MainWindow::FormResize() {
    // The visible tab is laid out again, as switching to it does.
    if (m_tabs->currentWidget() == m_pinyinTab)
        m_pinyinTab->layOut();
    if (m_tabs->currentWidget() == m_copybookTab)
        m_copybookTab->centrePreview();
    if (m_tabs->currentWidget() == m_letterTab)
        m_letterTab->centrePreview();
    if (m_tabs->currentWidget() == m_strokeTab)
        m_strokeTab->redrawForSize();
}

void MainWindow::tabChanged(int index) {
    QWidget* page = m_tabs->widget(index);
    if (page != m_strokeTab)
        buildHiddenTabs();
    if (page == m_pinyinTab) {
        m_pinyinTab->layOut();
    } else if (page == m_copybookTab) {
        m_copybookTab->drawFirstPreview();
        m_copybookTab->centrePreview();
    } else if (page == m_letterTab) {
        m_letterTab->opened();
    }
}

void MainWindow::finishStartup() {
    Q_EMIT firstFrameShown();
    buildHiddenTabs();
    m_copybookTab->drawFirstPreview();
    m_letterTab->drawFirstPreview();
}

void MainWindow::mouseWheelTurned(int delta) {
    if (m_tabs->currentWidget() == m_copybookTab)
        m_copybookTab->turnWheel(delta);
    else if (m_tabs->currentWidget() == m_letterTab)
        m_letterTab->turnWheel(delta);
}

void MainWindow::FormClose() {
    // Stop everything that may still run before the fonts and tables go:
    // an animation or a deferred query can run during the message pass below.
    m_strokeTab->stopForClosing();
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
    const auto* widget = watched->isWidgetType() ? static_cast<QWidget*>(watched) : nullptr;
    if (event->type() == QEvent::Wheel && widget && widget->window() == this &&
        !m_strokeTab->scrollsWithWheel(widget)) {
        const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
        if (delta != 0) {
            mouseWheelTurned(delta);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
