// SPDX-License-Identifier: MIT
#pragma once

#include "output/StrokeExport.h"

class TForm1;
struct SharedState;

// What tab 1's "导出动画" and the batch export's animations are made from:
// the tab's look and query type, the size and loop of the button's menu and
// the animation's speed.
AnimationClipSettings tabAnimationSettings(const TForm1& form, const SharedState& state);

// The animation font's pieces and their directions from the loaded assets.
AnimationPieceSource animationPieceSource(const SharedState& state);
