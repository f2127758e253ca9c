// SPDX-License-Identifier: MIT
#include "strokes/PracticeSession.h"

#include <QCoreApplication>
#include <numeric>

PracticeSession::PracticeSession(QList<QPolygonF> medians, StrokeMatchRules rules)
    : m_medians(std::move(medians)), m_rules(rules), m_misses(m_medians.size(), 0) {}

PracticeSession::Verdict PracticeSession::submit(const QPolygonF& drawn) {
    if (m_medians.isEmpty() || isFinished())
        return Verdict::Finished;
    m_lastMissWasStroke = -1;
    const QList<StrokeFit> fits = fitsToEachStroke(drawn, m_medians, m_rules);
    if (drawn.isEmpty() || !verdictOnFits(fits, m_medians, m_next, m_rules)) {
        ++m_misses[m_next];
        for (int other = 0; other < strokeCount() && !drawn.isEmpty(); ++other)
            if (other != m_next && verdictOnFits(fits, m_medians, other, m_rules)) {
                m_lastMissWasStroke = other;
                break;
            }
        return Verdict::Missed;
    }
    ++m_next;
    return isFinished() ? Verdict::Finished : Verdict::Accepted;
}

void PracticeSession::restart() {
    m_next = 0;
    m_lastMissWasStroke = -1;
    m_misses.fill(0);
}

int PracticeSession::mistakes() const {
    return std::accumulate(m_misses.cbegin(), m_misses.cend(), 0);
}

QString writeFirstMessage(int strokeNumber, const QString& strokeName) {
    QString message =
        QCoreApplication::translate("PracticeSession", "先写第%1笔").arg(strokeNumber);
    if (!strokeName.isEmpty())
        message += QCoreApplication::translate("PracticeSession", "：") + strokeName;
    return message;
}
