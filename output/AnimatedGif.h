// SPDX-License-Identifier: MIT
#pragma once

#include "strokes/AnimationClip.h"

#include <QByteArray>
#include <QColor>
#include <QList>

// The colours a clip is drawn in: the grid, the main colour and those of
// the options in use (tracing, highlight, radical), white not counted.
QList<QColor> clipKeyColours(const SheetSettings& look);

// A palette of at most 256 colours for `keyColours` on `background`: the
// background first, then for each colour a ramp from the background to it,
// which holds the anti-aliased edges.
QList<QRgb> clipPalette(const QList<QColor>& keyColours, const QColor& background);

// The animated GIF of `clip` (GIF89a, giflib): one global palette from
// `keyColours`, each frame its changed rectangle drawn over the frames
// before (disposal "do not dispose"), its delay in hundredths of a second
// rounded so that the delays add up to the clip's, and the loop extension
// when the clip loops. Empty when giflib fails.
QByteArray encodeAnimatedGif(const AnimationClip& clip, const QList<QColor>& keyColours);
