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
// stroke, with its own query bar at the bottom. Its look is the stroke-order
// tab's, read through `link` at every drawing. Created once; closing only hides it,
// so its text, choices and last drawing are there when it opens again.
class FullScreenWindow : public QWidget {
    Q_OBJECT
public:
    explicit FullScreenWindow(FullScreenLink& link, QWidget* parent = nullptr);
    ~FullScreenWindow() override;

    // Shows the window maximised and modal; returns when it has closed.
    void showModal();

    // The stroke-order sheet of `ch` over the whole image.
    void ShowFullScreenSheet(const QString& ch);

    // Stops the stroke-by-stroke display's and the deferred query's timers.
    void stopTimers();
    // Takes `text` as its query when its own query box is empty.
    void offerQuery(const QString& text);
    // The screen's width times its height in pixels, taken when the window is shown.
    qint64 ScreenArea() const { return qint64(m_screenSize.width()) * m_screenSize.height(); }

public Q_SLOTS:
    void runQuery();              // the query
    void leaveFullScreen();       // "退出全屏（ESC）"
    void showPreviousCharacter(); // previous character
    void showNextCharacter();     // next character
    void displayTypeChanged();
    void showNextStrokeStep(); // the next frame of the stroke-by-stroke display
    void runDeferredQuery();   // the deferred query
    void typeKey(QChar key);

protected:
    void showEvent(QShowEvent* event) override; // FormShow
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Controls; each keeps its design name as its objectName.
    ImageBox* m_displayImage = nullptr;
    QFrame* m_queryBar = nullptr; // the bottom bar
    QLabel* m_queryLabel = nullptr;
    QueryBox* m_queryEdit = nullptr;
    QPushButton* m_queryButton = nullptr;      // "查笔顺"
    RadioGroup* m_displayTypeGroup = nullptr;  // "类型"
    QCheckBox* m_strokeNumbersCheck = nullptr; // "显示笔画序号"
    QPushButton* m_previousButton = nullptr;   // "上一个"
    QPushButton* m_nextButton = nullptr;       // "下一个"
    QPushButton* m_leaveButton = nullptr;      // "退出全屏（ESC）"
    QTimer* m_stepTimer = nullptr;             // stroke-by-stroke display, 800 ms
    QTimer* m_queryTimer = nullptr;            // deferred query, 500 ms

    // Writing practice: while "练习书写" is checked the cell covers m_displayImage.
    QPushButton* m_practiceButton = nullptr;
    PracticeCanvas* m_practiceCanvas = nullptr;
    // The animation's speed, "暂停", "重播" and "显示轮廓", in the bar
    AnimationControls* m_animationControls = nullptr;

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

    FullScreenLink& m_link;
    std::unique_ptr<StrokeQuery> m_query;
    QSize m_screenSize;
    int m_displaysRunning = 0;
    bool m_closePending = false;
    QEventLoop* m_modalLoop = nullptr;
};
