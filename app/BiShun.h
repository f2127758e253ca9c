// SPDX-License-Identifier: MIT
#pragma once

#include "app/SharedState.h"

#include <QMainWindow>

class ImageBox;
class QFrame;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTimer;
class ScrollBox;
class PinyinChart;
class QPushButton;
class TForm2;
class TForm6;

// The main window: four tabs over the shared state. Creating it loads the
// embedded fonts and tables (throws AssetError when one is missing or damaged).
//
// Each tab's controls are built by its own createTab function (BiShunTab1.cpp
// to BiShunTab4.cpp); the life cycle (create, resize, tab change, wheel, close)
// lives in BiShun.cpp.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    SharedState& state() { return m_state; }
    const SharedState& state() const { return m_state; }

    // Stroke count of `str` in the sheet stroke font at em size `fsize`, and
    // the offsets that centre it in a cell; 0 once the fonts are released.
    int bhs(const QString& str, int fsize, int& zx, int& zy) const;

    // Shows the welcome motto in img1, which then fills its scroll box.
    void DrawWelcomeMotto();

    // The full-screen window, whose stroke timer closing stops too.
    void setFullScreenWindow(TForm2* form2) { m_form2 = form2; }
    // The About dialog that btn70 opens.
    void setAboutWindow(TForm6* form6) { m_form6 = form6; }

    void FormResize();
    void FormClose();
    void pgc1Change(int index);
    void WMMouseWheel(int delta);

public Q_SLOTS:
    // The stroke-order query.
    void btn1Click();
    // Shows the About dialog modally; returns when it closes.
    void btn70Click();

Q_SIGNALS:
    // Closing has stopped the timers and animations and is about to release
    // the fonts and tables.
    void releasingAssets();
    // The window has closed; the program ends.
    void formClosed();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public:
    // Controls, named as in the window's design.
    QTabWidget* pgc1 = nullptr;
    QWidget* ts1 = nullptr;
    QWidget* ts2 = nullptr;
    QWidget* ts3 = nullptr;
    QWidget* ts4 = nullptr;

    // ts1 "学汉字笔顺"
    QFrame* pnl2 = nullptr; // the query and its settings
    QLabel* lbl1 = nullptr;
    QLineEdit* edt1 = nullptr;
    QFrame* pnl10 = nullptr; // the display
    ScrollBox* scrlbx1 = nullptr;
    ImageBox* img1 = nullptr;
    QTimer* tmr1 = nullptr;       // stroke-by-stroke display, 800 ms
    QTimer* tmr2 = nullptr;       // deferred query, 500 ms
    QPushButton* btn70 = nullptr; // "关于"

    // ts2 "拼音字母": three bands, each with its group panel
    QFrame* pnl1 = nullptr;
    QFrame* pnl11 = nullptr;
    QFrame* pnl6 = nullptr;
    QFrame* pnl22 = nullptr;
    QFrame* pnl7 = nullptr;
    QFrame* pnl23 = nullptr;
    PinyinChart* pinyinChart = nullptr; // labels and buttons of the three groups

    // ts3 "汉字字帖"
    QFrame* pnl12 = nullptr; // settings
    QFrame* pnl13 = nullptr; // preview
    ScrollBox* scrlbx2 = nullptr;
    ImageBox* img2 = nullptr;

    // ts4 "字母/数字字帖"
    QFrame* pnl17 = nullptr; // settings
    QLabel* lbl18 = nullptr;
    QLineEdit* edt3 = nullptr;
    QFrame* pnl21 = nullptr; // preview
    ScrollBox* scrlbx3 = nullptr;
    ImageBox* img3 = nullptr;

private:
    void FormCreate();
    void createTab1();
    void createTab2();
    void createTab3();
    void createTab4();
    void alignTs2Bands();
    void releaseAssets();

    SharedState m_state;
    TForm2* m_form2 = nullptr;
    TForm6* m_form6 = nullptr;
};
