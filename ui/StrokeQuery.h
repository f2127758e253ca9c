// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <functional>

class QLineEdit;
class QTimer;
class QWidget;

// The query state that the main window and the full-screen window share:
// they live in the stroke-order tab's display state (StrokeDisplayState).
struct QueryState {
    bool& animationStop;
    bool& queryFinished;
    bool& stopRequested;
    QString& currentChar;
    int& savedSelStart;
};

// The stroke-order query as each stroke-order window runs it with its own
// query box and timers. It shows one character of the box: the first
// selected one, or the box's first without a selection. An unsupported
// character is refused with a message. While an animation may still run
// (`animationStop` clear) the query asks it to stop and defers itself to
// `deferTimer`, which carries it out once the interrupted query has returned.
class StrokeQuery {
public:
    struct Window {
        QWidget* window = nullptr;    // the messages' parent
        QLineEdit* box = nullptr;     // the query box
        QTimer* stepTimer = nullptr;  // the stroke-by-stroke display's timer
        QTimer* deferTimer = nullptr; // the deferred query's timer
        // Selects one character at `start` (the caret at the end beyond it),
        // giving the box the focus where the window wants it to have it.
        std::function<void(int start)> selectAt;
        std::function<bool(const QString& ch)> supports;
        // Shows `ch` as the window's query type asks; may run events.
        std::function<void(const QString& ch)> show;
    };

    StrokeQuery(Window window, QueryState state);

    // The query ("查笔顺", Enter, every setting).
    void run();
    // "上一个" (-1) and "下一个" (+1): the one-character selection moves one
    // place, never past either end, and the query runs.
    void step(int direction);
    // A tick of the deferral timer.
    void runDeferred();

private:
    Window m_window;
    QueryState m_state;
};

// One character selected at `start` in `box`, or the caret at the end when
// `start` lies beyond the text.
void selectOneCharacter(QLineEdit* box, int start);
