// SPDX-License-Identifier: MIT
#include "output/ProgressLine.h"

#include <algorithm>
#include <cmath>
#include <unistd.h>

namespace {

// Decides whether progress is shown, and draws a bar that is written over itself on one line of a
// stream. update() drops calls that come too soon after the last drawing and hands the others to
// draw(), which has progressLineText() build the text and then records the time, the width and
// that a line is open. interrupt() closes that line, and the destructor calls it, so an open bar
// ends with a line break.
constexpr int BarWidth = 24;
constexpr auto RedrawInterval = std::chrono::milliseconds(100);

QString duration(double seconds) {
    const long whole = std::lround(seconds);
    if (whole >= 3600)
        return QStringLiteral("%1:%2:%3")
            .arg(whole / 3600)
            .arg(whole / 60 % 60, 2, 10, QLatin1Char('0'))
            .arg(whole % 60, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

ProgressChoice progressChoice(bool quiet, bool progress) {
    return quiet ? ProgressChoice::Quiet : progress ? ProgressChoice::Shown : ProgressChoice::Auto;
}

bool progressShown(ProgressChoice choice) {
    switch (choice) {
    case ProgressChoice::Quiet:
        return false;
    case ProgressChoice::Shown:
        return true;
    case ProgressChoice::Auto:
        break;
    }
    return isatty(STDERR_FILENO) == 1;
}

QString progressLineText(int done, int total, const QString& unit, double seconds) {
    // Widened before multiplying so a large count cannot overflow: 1234 of 6763 gives 29616 / 6763
    // = 4 marks. A total of zero gives an empty bar.
    const int filled = total > 0 ? int(qint64(BarWidth) * std::clamp(done, 0, total) / total) : 0;
    QString line = QLatin1Char('[') + QString(filled, QLatin1Char('#')) +
                   QString(BarWidth - filled, QLatin1Char('.')) + QStringLiteral("]  ");
    line += QStringLiteral("%1/%2 %3").arg(done).arg(total).arg(unit);
    if (seconds >= 1 && done > 0) {
        const double rate = done / seconds;
        line += QStringLiteral("  %1/s").arg(rate >= 10 ? QString::number(std::lround(rate))
                                                        : QString::number(rate, 'f', 1));
        // 50 of 200 after 10 s is 5.0/s, so the other 150 show as "0:30 left"; once done, the time
        // taken stands here instead.
        if (done < total)
            line += QStringLiteral("  %1 left").arg(duration((total - done) / rate));
        else
            line += QStringLiteral("  %1").arg(duration(seconds));
    }
    return line;
}

// m_start calls m_clock, so m_clock must stay declared before it.
ProgressLine::ProgressLine(bool shown, QString unit, std::FILE* out, Clock clock)
    : m_shown(shown), m_unit(std::move(unit)), m_out(out), m_clock(std::move(clock)),
      m_start(m_clock()) {}

ProgressLine::~ProgressLine() {
    interrupt();
}

void ProgressLine::update(int done, int total) {
    if (!m_shown)
        return;
    const auto now = m_clock();
    if (done < total && m_drawnOnce && now - m_lastDrawn < RedrawInterval)
        return;
    draw(done, total, now);
}

void ProgressLine::draw(int done, int total, std::chrono::steady_clock::time_point now) {
    const double seconds = std::chrono::duration<double>(now - m_start).count();
    const QByteArray line = progressLineText(done, total, m_unit, seconds).toUtf8();
    // Counted on the text, not its UTF-8 bytes, to match what the line shows. The padding below is
    // kept from going negative, which printf would take as left-justified blanks.
    const int width = int(QString::fromUtf8(line).size());
    // Back to the line's start, and blanks over what a longer line left.
    std::fprintf(m_out, "\r%s%*s", line.constData(), std::max(0, m_width - width), "");
    std::fflush(m_out);
    m_width = width;
    m_lastDrawn = now;
    m_drawnOnce = true;
    m_lineOpen = true;
}

void ProgressLine::interrupt() {
    if (!m_lineOpen)
        return;
    std::fputc('\n', m_out);
    std::fflush(m_out);
    m_lineOpen = false;
    // The new line is empty, with nothing to blank out.
    m_width = 0;
}
