// SPDX-License-Identifier: MIT
// The full-screen bar's animation controls: speed, pause and resume, replay,
// outline, on the playback the main window shares.
#include "ui/AnimationControls.h"
#include "ui/Controls.h"
#include "ui/RadioGroup.h"
#include "windows/FullScreenDisplay.h"
#include "windows/quanping.h"

QWidget* TForm2::createAnimationControls() {
    animControls = makeControl<AnimationControls>(pnl1, "animControls", m_link.playback,
                                                  m_link.flags.animationStop,
                                                  AnimationControls::Arrangement::Row);
    animControls->setWindow(
        [this] {
            rg1->setItemIndex(int(FullScreenDisplay::Animation));
            rg1Click(); // also turns the stroke numbers' box off
        },
        [this] { return FullScreenDisplay(rg1->itemIndex()) == FullScreenDisplay::Animation; });
    return animControls;
}
