// SPDX-License-Identifier: MIT
#pragma once

#include "strokes/StrokeMatcher.h"

#include <QList>
#include <QPolygonF>
#include <QString>

// One go at writing a character stroke by stroke: which stroke comes next,
// how often each stroke was missed, and whether the next stroke is due for a
// hint. Strokes are taken in writing order only; an accepted stroke cannot be
// taken back, the whole character can be begun again.
class PracticeSession {
public:
    // After this many misses on one stroke the stroke is shown to the child.
    static constexpr int MissesBeforeHint = 3;

    enum class Verdict { Accepted, Missed, Finished };

    PracticeSession() = default;
    // `medians` in the matcher's units (1024 to the em), in writing order.
    explicit PracticeSession(QList<QPolygonF> medians, StrokeMatchRules rules = {});

    // Judges a drawn stroke as the next one. Finished is the verdict on the
    // last stroke accepted; once finished, every stroke is ignored (Finished).
    Verdict submit(const QPolygonF& drawn);
    void restart();
    // The matcher's leniency from the next stroke on ("宽松" or "标准").
    void setLeniency(qreal leniency) { m_rules.leniency = leniency; }
    qreal leniency() const { return m_rules.leniency; }

    const QList<QPolygonF>& medians() const { return m_medians; }
    int strokeCount() const { return int(m_medians.size()); }
    // The stroke the child writes next; the stroke count once finished.
    int nextStroke() const { return m_next; }
    bool isFinished() const { return !m_medians.isEmpty() && m_next >= strokeCount(); }
    int missesOf(int stroke) const { return m_misses.value(stroke); }
    const QList<int>& missesPerStroke() const { return m_misses; }
    int mistakes() const;
    // The stroke of the character that the last missed stroke was written as
    // (another stroke, drawn out of order); -1 when it matched none.
    int lastMissWasStroke() const { return m_lastMissWasStroke; }
    // The next stroke has been missed often enough to be shown.
    bool hintDue() const { return !isFinished() && missesOf(m_next) >= MissesBeforeHint; }

private:
    QList<QPolygonF> m_medians;
    StrokeMatchRules m_rules;
    QList<int> m_misses;
    int m_next = 0;
    int m_lastMissWasStroke = -1;
};

// What the child is told after writing another stroke of the character out
// of order: which stroke comes first, by its number from 1, followed by its
// name where there is one ("先写第3笔：横").
QString writeFirstMessage(int strokeNumber, const QString& strokeName = QString());
