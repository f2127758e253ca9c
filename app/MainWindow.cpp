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
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QWheelEvent>

namespace {

constexpr QSize DesignedClientSize(994, 572);

} // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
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
    m_strokeTab = new StrokeOrderTab(m_state, m_tabs);
    m_pinyinTab = new PinyinChartTab(m_tabs);
    m_copybookTab = new ChineseCopybookTab(m_state, m_tabs);
    m_letterTab = new LetterCopybookTab(m_state, m_tabs);
    m_tabs->setCurrentWidget(m_strokeTab);
    // The tabs never get smaller than their controls need, nor than the
    // designed window, whose tabs 2 and 4 place their controls themselves.
    m_tabs->setMinimumSize(m_tabs->minimumSizeHint().expandedTo(DesignedClientSize));
    connect(m_tabs, &QTabWidget::currentChanged, this, &MainWindow::tabChanged);

    loadAssets();
    qApp->installEventFilter(this);
    // Both copybook tabs show their page count and first page from the
    // start, as their page fields' first change would show them.
    m_copybookTab->pageChanged();
    m_letterTab->pageChanged();
}

MainWindow::~MainWindow() {
    qApp->removeEventFilter(this);
    releaseAssets();
}

void MainWindow::loadAssets() {
    m_state.StrokeFontFamily = SheetStrokeFontFamily;
    m_state.AnimFontFamily = AnimStrokeFontFamily;
    CharTables tables = LoadCharTables(QStringLiteral("kt6763"));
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
    if (page == m_pinyinTab)
        m_pinyinTab->layOut();
    else if (page == m_copybookTab)
        m_copybookTab->centrePreview();
    else if (page == m_letterTab)
        m_letterTab->opened();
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
