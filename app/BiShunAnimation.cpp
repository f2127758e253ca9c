// SPDX-License-Identifier: MIT
// Tab 1's animation controls: speed, pause and resume, replay, outline.
#include "app/BiShun.h"
#include "app/QueryType.h"
#include "ui/AnimationControls.h"
#include "ui/Controls.h"
#include "ui/RadioGroup.h"

// They float in the display's top-right corner while animation is the query
// type: the row of query controls has no room for them at the window's
// designed size, and a taller settings panel would shrink every display.
void TForm1::createAnimationControls() {
    animControls = makeControl<AnimationControls>(pnl10, "animControls", m_state.Playback,
                                                  m_state.AnimationStop,
                                                  AnimationControls::Arrangement::FloatingBlock);
    animControls->setWindow(
        [this] {
            rg11->setItemIndex(int(QueryType::Animation));
            btn1Click();
        },
        [this] { return QueryType(rg11->itemIndex()) == QueryType::Animation; });
    showAnimationControls();
    connect(rg11, &RadioGroup::clicked, this, &TForm1::showAnimationControls);
}

void TForm1::showAnimationControls() {
    animControls->setVisible(QueryType(rg11->itemIndex()) == QueryType::Animation);
}
