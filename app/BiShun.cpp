// SPDX-License-Identifier: MIT
#include "app/BiShun.h"

#include "app/ScreenScale.h"
#include "app/WelcomeMotto.h"
#include "assets/ApplicationFont.h"
#include "assets/AssetLoading.h"
#include "strokes/GlyphModel.h"
#include "ui/Controls.h"
#include "ui/ImageBox.h"
#include "ui/ScrollBox.h"
#include "windows/quanping.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPicture>
#include <QTabWidget>
#include <QTimer>
#include <QWheelEvent>
#include <cmath>

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("墨苗汉字笔顺学习软件 v1.0"));
    // The design's 11-pixel face, in a family that holds the Chinese captions
    // itself, so no fallback font has to be looked for at start-up.
    QFont designFont = font();
    designFont.setFamilies({QStringLiteral("Noto Sans CJK SC"), designFont.family()});
    designFont.setPixelSize(11);
    setFont(designFont);
    resize(994, 572);

    pgc1 = makeControl<QTabWidget>(this, "pgc1");
    setCentralWidget(pgc1);
    createTab1();
    createTab2();
    createTab3();
    createTab4();
    pgc1->setCurrentWidget(ts1);
    connect(pgc1, &QTabWidget::currentChanged, this, &TForm1::pgc1Change);

    FormCreate();
    qApp->installEventFilter(this);
    // The copybook tab shows its page count and first page from the start,
    // as the page field's first change would show them.
    edt4Change();
}

TForm1::~TForm1() {
    qApp->removeEventFilter(this);
    releaseAssets();
}

void TForm1::FormCreate() {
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

    // Never removed: page pictures for printing are written here.
    m_state.TempPicDir = QDir::tempPath() + QStringLiteral("/zqjpic/");
    if (!QDir(m_state.TempPicDir).exists())
        QDir().mkdir(m_state.TempPicDir);
}

int TForm1::bhs(const QString& str, int fsize, int& zx, int& zy) const {
    if (!m_state.PrivateFonts) {
        const QPoint offsets = centringOffsets(fsize, QRect());
        zx = offsets.x();
        zy = offsets.y();
        return 0;
    }
    return ::bhs(*m_state.PrivateFonts, m_state.StrokeFontFamily, str, fsize, zx, zy);
}

void TForm1::DrawWelcomeMotto() {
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
    img1->setDrawing(motto);
}

// img1 takes the whole visible display, without scroll bars.
void TForm1::fillDisplayWithImage() {
    scrlbx1->setFillsBox(img1, true);
    // A large sheet before may have left the scroll bars on.
    scrlbx1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrlbx1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    img1->setGeometry(QRect(QPoint(0, 0), scrlbx1->maximumViewportSize()));
}

void TForm1::FormResize() {
    if (pgc1->currentWidget() == ts3)
        centreHorizontally(img2, pnl13);
    if (pgc1->currentWidget() == ts4)
        centreHorizontally(img3, pnl21);
    if (pgc1->currentWidget() == ts1) {
        if (edt1->text().isEmpty())
            DrawWelcomeMotto();
        else
            btn1Click();
    }
}

void TForm1::pgc1Change(int index) {
    QWidget* page = pgc1->widget(index);
    if (page == ts2) {
        pnl1->resize(pnl1->width(), static_cast<int>(std::trunc(ts2->height() * 0.367L)));
        alignTs2Bands();
        pnl11->move(pnl11->x(), (pnl1->height() - pnl11->height()) / 2);
        pnl6->resize(pnl6->width(), pnl1->height());
        alignTs2Bands();
        pnl22->move(pnl22->x(), (pnl6->height() - pnl22->height()) / 2);
        pnl23->move(pnl23->x(), (pnl7->height() - pnl23->height()) / 2);
        const int x = (pnl1->width() - pnl11->width()) / 2;
        pnl11->move(x, pnl11->y());
        pnl22->move(x, pnl22->y());
        pnl23->move(x - 23, pnl23->y());
    } else if (page == ts3) {
        centreHorizontally(img2, pnl13);
    } else if (page == ts4) {
        if (m_state.LetterText.isEmpty())
            m_state.LetterText = edt3->text();
        centreHorizontally(img3, pnl21);
    }
}

void TForm1::WMMouseWheel(int delta) {
    ScrollBox* box = nullptr;
    if (pgc1->currentWidget() == ts3)
        box = scrlbx2;
    else if (pgc1->currentWidget() == ts4)
        box = scrlbx3;
    if (!box)
        return;
    if (delta > 0)
        box->pageUp();
    else
        box->pageDown();
}

void TForm1::FormClose() {
    // Stop everything that may still run before the fonts and tables go:
    // an animation or a deferred query can run during the message pass below.
    m_state.StopRequested = true;
    tmr1->stop();
    if (m_form2)
        m_form2->tmr1->stop();
    if (!m_state.AnimationStop)
        m_state.AnimationStop = true;
    QCoreApplication::processEvents();
    Q_EMIT releasingAssets();
    releaseAssets();
}

void TForm1::releaseAssets() {
    removeApplicationFont(m_state.PinyinFontHandle, PinyinFontFamily);
    m_state.PinyinFontHandle = -1;
    m_state.PrivateFonts.reset();
    m_state.SupportedChars.reset();
    m_state.StrokeTypeTable.reset();
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FormResize();
}

// The first resize reaches the window before its controls are laid out; once
// it is shown they are, so the display is laid out again for their sizes.
void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!event->spontaneous())
        FormResize();
}

void TForm1::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
    Q_EMIT formClosed();
}

// Every vertical wheel turn inside the window goes to WMMouseWheel instead of
// the control under the mouse.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ts2 && event->type() == QEvent::Resize)
        alignTs2Bands();
    if (watched == edt2 && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
        edt2->selectAll(); // edt2MouseDown

    if (event->type() == QEvent::Wheel && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
        if (delta != 0) {
            WMMouseWheel(delta);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
