// SPDX-License-Identifier: MIT
#include "strokes/PracticeSession.h"

#include <numeric>

PracticeSession::PracticeSession(QList<QPolygonF> medians, StrokeMatchRules rules)
    : m_medians(std::move(medians)), m_rules(rules), m_misses(m_medians.size(), 0) {}

PracticeSession::Verdict PracticeSession::submit(const QPolygonF& drawn) {
    if (m_medians.isEmpty() || isFinished())
        return Verdict::Finished;
    if (!strokeMatches(drawn, m_medians, m_next, m_rules)) {
        ++m_misses[m_next];
        return Verdict::Missed;
    }
    ++m_next;
    return isFinished() ? Verdict::Finished : Verdict::Accepted;
}

void PracticeSession::restart() {
    m_next = 0;
    m_misses.fill(0);
}

int PracticeSession::mistakes() const {
    return std::accumulate(m_misses.cbegin(), m_misses.cend(), 0);
}
