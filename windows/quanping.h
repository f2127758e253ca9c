// SPDX-License-Identifier: MIT
#pragma once

#include "windows/FullScreenLink.h"

#include <QSize>
#include <QWidget>
#include <memory>

class AnimationControls;
class ImageBox;
class QCheckBox;
class QEventLoop;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;
class PracticeCanvas;
class QueryBox;
class RadioGroup;
class StrokeQuery;

// The borderless full-screen stroke-order window for teaching with a
// projector: one character at a time over the whole screen, as a sheet sized
// to the screen (optionally with stroke numbers), as an animation or stroke by
// stroke, with its own query bar at the bottom. Its look is the main window's,
// read through `link` at every drawing. Created once; closing only hides it,
// so its text, choices and last drawing are there when it opens again.
class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(FullScreenLink link, QWidget* parent = nullptr);
    ~TForm2() override;

    // Shows the window maximised and modal; returns when it has closed.
    void showModal();

    // The stroke-order sheet of `ch` over the whole image.
    void ShowFullScreenSheet(const QString& ch);

    // The screen's width times its height in pixels, taken when the window is shown.
    qint64 ScreenArea() const { return qint64(m_screenSize.width()) * m_screenSize.height(); }

public Q_SLOTS:
    void btn1Click(); // the query
    void btn2Click(); // "退出全屏（ESC）"
    void btn3Click(); // previous character
    void btn4Click(); // next character
    void rg1Click();
    void tmr1Timer(); // the next frame of the stroke-by-stroke display
    void tmr2Timer(); // the deferred query
    void FormKeyPress(QChar key);

protected:
    void showEvent(QShowEvent* event) override; // FormShow
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public:
    // Controls, named as in the window's design.
    ImageBox* img1 = nullptr;
    QFrame* pnl1 = nullptr; // the bottom bar
    QLabel* lbl1 = nullptr;
    QueryBox* edt1 = nullptr;
    QPushButton* btn1 = nullptr; // "查笔顺"
    RadioGroup* rg1 = nullptr;   // "类型"
    QCheckBox* chk1 = nullptr;   // "显示笔画序号"
    QPushButton* btn3 = nullptr; // "上一个"
    QPushButton* btn4 = nullptr; // "下一个"
    QPushButton* btn2 = nullptr; // "退出全屏（ESC）"
    QTimer* tmr1 = nullptr;      // stroke-by-stroke display, 800 ms
    QTimer* tmr2 = nullptr;      // deferred query, 500 ms

    // Writing practice: while "练习书写" is checked the cell covers img1.
    QPushButton* btnPractice = nullptr;
    PracticeCanvas* practice = nullptr;
    // The animation's speed, "暂停", "重播" and "显示轮廓", in the bar
    AnimationControls* animControls = nullptr;

private:
    void createControls();
    void connectControls();
    void showQueryResult(const QString& ch);
    void createPractice();
    void animateCharacter(const QString& ch);
    QWidget* createAnimationControls();
    void selectOneCharacterAt(int start);
    void followMainWindowsAids();
    // Closes now, or once the display in progress (an animation) has ended.
    void closeWhenIdle();

    FullScreenLink m_link;
    std::unique_ptr<StrokeQuery> m_query;
    QSize m_screenSize;
    int m_displaysRunning = 0;
    bool m_closePending = false;
    QEventLoop* m_modalLoop = nullptr;
};
