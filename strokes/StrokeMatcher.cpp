// SPDX-License-Identifier: MIT
#include "strokes/StrokeMatcher.h"

#include <QLineF>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// How many evenly spaced points stand for a line when it is measured: enough
// for the bends of a hook, few enough that a shaky hand averages out.
constexpr int SamplePoints = 24;
constexpr int DirectionPieces = 8;

qreal distanceToSegment(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const qreal lengthSquared = QPointF::dotProduct(ab, ab);
    qreal t = lengthSquared > 0 ? QPointF::dotProduct(p - a, ab) / lengthSquared : 0;
    t = std::clamp<qreal>(t, 0, 1);
    return QLineF(p, a + t * ab).length();
}

qreal distanceToLine(QPointF p, const QPolygonF& line) {
    if (line.size() == 1)
        return QLineF(p, line.front()).length();
    qreal best = std::numeric_limits<qreal>::max();
    for (qsizetype i = 1; i < line.size(); ++i)
        best = std::min(best, distanceToSegment(p, line[i - 1], line[i]));
    return best;
}

// The nearest segment of `line` to `p` (its index, from 1).
qsizetype nearestSegment(QPointF p, const QPolygonF& line) {
    qsizetype nearest = 1;
    qreal best = std::numeric_limits<qreal>::max();
    for (qsizetype i = 1; i < line.size(); ++i) {
        const qreal distance = distanceToSegment(p, line[i - 1], line[i]);
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}

// The mean cosine between each piece of the drawn line and the part of the
// median nearest to it. Compared with the nearest part rather than the
// piece of the same number, a hook or a bend drawn backwards runs against
// the median everywhere, even where its two legs look alike.
qreal directionCosine(const QPolygonF& drawn, const QPolygonF& median) {
    const QPolygonF pieces = resampled(drawn, DirectionPieces + 1);
    qreal sum = 0;
    for (int i = 0; i < DirectionPieces; ++i) {
        const QPointF along = pieces[i + 1] - pieces[i];
        const qsizetype s = nearestSegment((pieces[i] + pieces[i + 1]) / 2, median);
        const QPointF medianAlong = median[s] - median[s - 1];
        const qreal norms =
            std::hypot(along.x(), along.y()) * std::hypot(medianAlong.x(), medianAlong.y());
        if (norms > 0)
            sum += QPointF::dotProduct(along, medianAlong) / norms;
    }
    return sum / DirectionPieces;
}

} // namespace

qreal polylineLength(const QPolygonF& line) {
    qreal length = 0;
    for (qsizetype i = 1; i < line.size(); ++i)
        length += QLineF(line[i - 1], line[i]).length();
    return length;
}

QPolygonF resampled(const QPolygonF& line, int count) {
    QPolygonF points;
    if (line.isEmpty() || count < 2)
        return points;
    const qreal total = polylineLength(line);
    if (total <= 0)
        return QPolygonF(QList<QPointF>(count, line.front()));
    points.reserve(count);
    points.append(line.front());
    qsizetype segment = 1;
    qreal walked = 0; // length of the line before `segment`
    for (int i = 1; i < count - 1; ++i) {
        const qreal target = total * i / (count - 1);
        qreal length = QLineF(line[segment - 1], line[segment]).length();
        while (walked + length < target && segment + 1 < line.size()) {
            walked += length;
            ++segment;
            length = QLineF(line[segment - 1], line[segment]).length();
        }
        const qreal t = length > 0 ? std::clamp<qreal>((target - walked) / length, 0, 1) : 0;
        points.append(line[segment - 1] + t * (line[segment] - line[segment - 1]));
    }
    points.append(line.back());
    return points;
}

StrokeFit measureFit(const QPolygonF& drawn, const QPolygonF& median,
                     const StrokeMatchRules& rules) {
    StrokeFit fit;
    if (drawn.isEmpty() || median.isEmpty())
        return {std::numeric_limits<qreal>::max(),
                std::numeric_limits<qreal>::max(),
                std::numeric_limits<qreal>::max(),
                std::numeric_limits<qreal>::max(),
                -1,
                0};
    // Both ways round, so a stroke that covers only half of the median, or
    // runs on past it, is as far off as one beside it.
    const QPolygonF drawnSamples = resampled(drawn, SamplePoints);
    const QPolygonF medianSamples = resampled(median, SamplePoints);
    qreal sum = 0;
    for (QPointF p : drawnSamples)
        sum += distanceToLine(p, median);
    for (QPointF p : medianSamples)
        sum += distanceToLine(p, drawn);
    fit.averageDistance = sum / (2 * SamplePoints);
    fit.startDistance = QLineF(drawn.front(), median.front()).length();
    fit.endDistance = QLineF(drawn.back(), median.back()).length();
    // The start as placed from the end: the whole stroke moved aside keeps
    // it, half a stroke is off by half the median.
    const QPointF drawnChord = drawn.front() - drawn.back();
    const QPointF medianChord = median.front() - median.back();
    fit.startFromEnd = QLineF(drawnChord, medianChord).length();
    const qreal medianLength = polylineLength(median);
    if (medianLength >= rules.minDirectional)
        fit.directionCosine = directionCosine(drawn, median);
    fit.lengthRatio =
        (polylineLength(drawn) + rules.lengthSlack) / (medianLength + rules.lengthSlack);
    return fit;
}

bool fitPasses(const StrokeFit& fit, const QPolygonF& median, const StrokeMatchRules& rules) {
    const qreal scale = rules.leniency;
    const bool directional = polylineLength(median) >= rules.minDirectional;
    const qreal maxRatio = rules.maxLengthRatio * scale;
    const qreal startFromEndLimit =
        std::max(rules.startFromEndFloor, rules.startFromEndShare * polylineLength(median));
    return fit.averageDistance <= rules.averageDistance * scale &&
           fit.startDistance <= rules.endDistance * scale &&
           fit.endDistance <= rules.endDistance * scale &&
           fit.startFromEnd <= startFromEndLimit * scale &&
           (!directional || fit.directionCosine >= rules.minDirectionCosine / scale) &&
           fit.lengthRatio <= maxRatio && fit.lengthRatio >= 1 / maxRatio;
}

QList<StrokeFit> fitsToEachStroke(const QPolygonF& drawn, const QList<QPolygonF>& medians,
                                  const StrokeMatchRules& rules) {
    QList<StrokeFit> fits;
    fits.reserve(medians.size());
    for (const QPolygonF& median : medians)
        fits.append(measureFit(drawn, median, rules));
    return fits;
}

bool verdictOnFits(const QList<StrokeFit>& fits, const QList<QPolygonF>& medians, int expected,
                   const StrokeMatchRules& rules) {
    if (expected < 0 || expected >= medians.size() || fits.size() != medians.size())
        return false;
    const StrokeFit& fit = fits[expected];
    if (!fitPasses(fit, medians[expected], rules))
        return false;
    for (qsizetype i = 0; i < medians.size(); ++i) {
        if (i != expected && fitPasses(fits[i], medians[i], rules) &&
            fits[i].averageDistance + rules.betterFitMargin < fit.averageDistance)
            return false;
    }
    return true;
}

bool strokeMatches(const QPolygonF& drawn, const QList<QPolygonF>& medians, int expected,
                   const StrokeMatchRules& rules) {
    if (expected < 0 || expected >= medians.size() || drawn.isEmpty())
        return false;
    return verdictOnFits(fitsToEachStroke(drawn, medians, rules), medians, expected, rules);
}
