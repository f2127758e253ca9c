// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QPolygonF>

// Judges a stroke drawn by hand against the centre line ("median") of the
// stroke that should come next. Both are in the units of the medians, 1024 to
// the em, so every tolerance grows and shrinks with the cell the child writes
// in. The drawn points are judged as they were recorded, never smoothed.
//
// A stroke passes when, with every distance limit multiplied by `leniency`:
// - its points lie on average close to the median (position and shape),
// - it starts near the median's start and ends near its end,
// - it starts where the median starts as seen from its end, so that half a
//   stroke (its first or its second half) is refused while the whole stroke
//   drawn a little to one side still passes,
// - it runs the median's way (for medians long enough to have a direction),
// - its length is within a factor of the median's,
// - and no other stroke of the character fits it clearly better.
struct StrokeMatchRules {
    qreal leniency = 1.0;
    qreal averageDistance = 180;    // mean distance between the two lines, both ways
    qreal endDistance = 250;        // from the median's first and last points
    qreal minDirectional = 110;     // shorter medians (dots) have no direction to check
    qreal minDirectionCosine = 0.3; // mean cosine of the drawn pieces with the median nearby
    qreal lengthSlack = 60;         // added to both lengths, so dots are not judged by a pixel
    qreal maxLengthRatio = 2.0;     // either way round
    qreal betterFitMargin = 30;     // how much closer another stroke must fit to win
    // The start seen from the end may be off by this share of the median's
    // length, or by the floor for the shortest strokes, whichever is more.
    qreal startFromEndShare = 0.35;
    qreal startFromEndFloor = 30;
};

// The measures a verdict rests on, for tests and for tuning.
struct StrokeFit {
    qreal averageDistance = 0;
    qreal startDistance = 0;
    qreal endDistance = 0;
    // How far the drawn start lies from where it should be, seen from the drawn end.
    qreal startFromEnd = 0;
    qreal directionCosine = 1; // 1 when the median is too short to have a direction
    qreal lengthRatio = 1;     // drawn to median, with the slack added to both
};

qreal polylineLength(const QPolygonF& line);
// `count` points (at least 2) evenly spaced along the line, its ends included.
QPolygonF resampled(const QPolygonF& line, int count);

StrokeFit measureFit(const QPolygonF& drawn, const QPolygonF& median,
                     const StrokeMatchRules& rules = {});
// Whether the fit is within the rules, the other strokes left aside.
bool fitPasses(const StrokeFit& fit, const QPolygonF& median, const StrokeMatchRules& rules = {});

// The verdict on `drawn` as stroke `expected` of a character whose strokes'
// medians are `medians`: it must fit the expected stroke, and no other stroke
// may fit it more closely by more than the margin. Two strokes whose medians
// lie closer than that margin cannot be told apart, and the expected one wins.
bool strokeMatches(const QPolygonF& drawn, const QList<QPolygonF>& medians, int expected,
                   const StrokeMatchRules& rules = {});

// The same verdict in two steps, for callers that judge one drawn stroke as
// several strokes in turn: its fit to every median, then the verdict.
QList<StrokeFit> fitsToEachStroke(const QPolygonF& drawn, const QList<QPolygonF>& medians,
                                  const StrokeMatchRules& rules = {});
bool verdictOnFits(const QList<StrokeFit>& fits, const QList<QPolygonF>& medians, int expected,
                   const StrokeMatchRules& rules = {});
