// SPDX-License-Identifier: MIT
#pragma once

#include "strokes/AnimationClip.h"

#include <QByteArray>

// The animated SVG of the clip, for browsers, without script: the empty cell
// as an embedded picture, then each stroke as a wide line along
// `glyph.centreLines[k]` clipped to the stroke's outline and drawn on with SMIL
// (stroke-dashoffset) in stroke order, each in the time the screen takes for
// its length at the chosen speed (with --steps: appearing whole, one per
// beat); each stroke's filled outline takes over when its line is done, so
// the character ends exactly as drawn. The newest stroke is highlighted
// until the next begins when chosen, its number shown while it is written.
// Strokes without a centre line appear whole when their turn comes.
QByteArray encodeAnimatedSvg(const AnimationClipGlyph& glyph,
                             const AnimationClipSettings& settings);

// When each stroke starts and ends being written, in milliseconds, and when
// the clip (with the hold on the finished character) ends.
struct SvgTimeline {
    QList<double> starts, ends;
    double duration = 0;
};
SvgTimeline svgTimeline(const AnimationClipGlyph& glyph, const AnimationClipSettings& settings);
