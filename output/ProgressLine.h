// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <chrono>
#include <cstdio>
#include <functional>

// Whether a command-line tool shows how far it has come: --quiet never,
// --progress always (to a pipe or a file as well), and otherwise only when
// standard error is a terminal, so that scripts read nothing but reports.
enum class ProgressChoice { Auto, Quiet, Shown };

// --quiet wins over --progress.
ProgressChoice progressChoice(bool quiet, bool progress);
bool progressShown(ProgressChoice choice);

// The bar's one line: "[########............]  1234/6763 pages  180/s  0:31 left".
// The rate and the time left are left out until a second has gone by.
QString progressLineText(int done, int total, const QString& unit, double seconds);

// A one-line progress bar on standard error, redrawn in place at most ten
// times a second and on the last item, and ended with a line break. Call
// interrupt() before writing a report of its own to the same stream.
class ProgressLine {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    ProgressLine(bool shown, QString unit, std::FILE* out = stderr,
                 Clock clock = &std::chrono::steady_clock::now);
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    void update(int done, int total);
    // Ends the line the bar is on, so that the next report starts on a line
    // of its own; the bar is drawn again on the next update.
    void interrupt();

private:
    void draw(int done, int total, std::chrono::steady_clock::time_point now);

    bool m_shown;
    QString m_unit;
    std::FILE* m_out;
    Clock m_clock;
    std::chrono::steady_clock::time_point m_start;
    std::chrono::steady_clock::time_point m_lastDrawn;
    bool m_drawnOnce = false;
    bool m_lineOpen = false;
    int m_width = 0; // of the line last drawn, so a shorter one clears it
};
