// SPDX-License-Identifier: MIT
#pragma once

#include "strokes/AnimationPlayback.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QPushButton;

// The animation's controls, the same on tab 1 and in the full-screen bar:
// the speed ("0.5×" … "3×"), one button that pauses ("暂停") and resumes
// ("继续") the animation in progress, "重播", and "显示轮廓" for the faint
// outline under it. They work on the playback both windows share; the
// window says when its animation starts and ends.
class AnimationControls : public QWidget {
    Q_OBJECT
public:
    // In a row (a window's bar), or in a block of two rows floating in the
    // top-right corner of the display `parent`, above whatever it shows.
    enum class Arrangement { Row, FloatingBlock };

    AnimationControls(AnimationPlayback& playback, bool& animationStop, Arrangement arrangement,
                      QWidget* parent = nullptr);

    // How the window shows the current character's animation (choosing that
    // display and running its query), and whether animation is its display.
    // "重播" shows it afresh, and so does "显示轮廓" while animation is shown.
    void setWindow(std::function<void()> showAnimation, std::function<bool()> showsAnimation);
    // The current character's animation from its start. A running one is
    // asked to stop and the replay waits for it, as any query does; with none
    // running there is nothing to wait for.
    void replay();

    // Shows the shared playback, as the other window may have changed it.
    void showPlayback();

    // Brackets a window's animation: it starts unpaused, and pausing is
    // offered only while it runs.
    class Running {
    public:
        explicit Running(AnimationControls* controls);
        ~Running();
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;

    private:
        QPointer<AnimationControls> m_controls; // the window may go first
    };
    bool animating() const { return m_running > 0; }
    // Lets a paused animation go on.
    void resume() { setPaused(false); }

    QComboBox* cbAnimSpeed = nullptr;
    QPushButton* btnPause = nullptr;
    QPushButton* btnReplay = nullptr;
    QCheckBox* cbAnimOutline = nullptr;

private:
    void arrange(Arrangement arrangement);
    void togglePause();
    void setPaused(bool paused);

    AnimationPlayback& m_playback;
    bool& m_animationStop;
    std::function<void()> m_showAnimation;
    std::function<bool()> m_showsAnimation;
    int m_running = 0; // animations of this window on the stack
};
