// SPDX-License-Identifier: MIT
// The full-screen bar's animation controls: speed, pause and resume, replay,
// outline, on the playback the stroke-order tab shares.
#include "ui/AnimationControls.h"
#include "ui/Controls.h"
#include "ui/RadioGroup.h"
#include "ui/StrokeDisplayState.h"
#include "windows/FullScreenDisplay.h"
#include "windows/FullScreenWindow.h"

QWidget* FullScreenWindow::createAnimationControls() {
    m_animationControls = makeControl<AnimationControls>(
        m_queryBar, "animControls", m_link.displayState().Playback,
        m_link.displayState().AnimationStop, AnimationControls::Arrangement::Row);
    m_animationControls->setWindow(
        [this] {
            m_displayTypeGroup->setItemIndex(int(FullScreenDisplay::Animation));
            displayTypeChanged(); // also turns the stroke numbers' box off
        },
        [this] {
            return FullScreenDisplay(m_displayTypeGroup->itemIndex()) ==
                   FullScreenDisplay::Animation;
        });
    return m_animationControls;
}
