// SPDX-License-Identifier: MIT
#include "ui/AnimationControls.h"

#include "ui/Controls.h"
#include "ui/EventHook.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>

namespace {

// The floating block's distance from its display's top and right edges,
// clear of a vertical scroll bar.
constexpr int FloatingGap = 24;
// Room beside a compact button's caption ("暂停" and "继续" are as wide).
constexpr int CompactButtonPadding = 16;

} // namespace

AnimationControls::AnimationControls(AnimationPlayback& playback, bool& animationStop,
                                     Arrangement arrangement, QWidget* parent)
    : QWidget(parent), m_playback(playback), m_animationStop(animationStop) {
    cbAnimSpeed = makeControl<QComboBox>(this, "cbAnimSpeed");
    for (const double speed : animationSpeeds())
        cbAnimSpeed->addItem(animationSpeedLabel(speed), speed);
    cbAnimSpeed->setToolTip(tr("动画速度"));
    btnPause = makeControl<QPushButton>(this, "btnPause", tr("暂停"));
    btnReplay = makeControl<QPushButton>(this, "btnReplay", tr("重播"));
    cbAnimOutline = makeControl<QCheckBox>(this, "cbAnimOutline", tr("显示轮廓"));
    cbAnimOutline->setToolTip(tr("动画下面淡淡地显示整个汉字"));
    arrange(arrangement);
    showPlayback();

    connect(cbAnimSpeed, &QComboBox::currentIndexChanged, this,
            [this] { m_playback.speed = cbAnimSpeed->currentData().toDouble(); });
    connect(btnPause, &QPushButton::clicked, this, &AnimationControls::togglePause);
    connect(btnReplay, &QPushButton::clicked, this, &AnimationControls::replay);
    connect(cbAnimOutline, &QCheckBox::toggled, this, [this](bool on) {
        if (m_playback.outline == on)
            return; // only shown, not changed
        m_playback.outline = on;
        // A running animation shows or hides it at once, at the same line
        // and paused if it was; a finished one is shown afresh.
        if (!animating() && m_showsAnimation && m_showsAnimation())
            replay();
    });
}

void AnimationControls::arrange(Arrangement arrangement) {
    if (arrangement == Arrangement::Row) {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(6);
        for (QWidget* control :
             std::initializer_list<QWidget*>{cbAnimSpeed, btnPause, btnReplay, cbAnimOutline})
            row->addWidget(control);
        // Only as wide as their captions, so the bar still fits a 1280-pixel screen.
        for (QPushButton* button : {btnPause, btnReplay})
            button->setFixedWidth(button->fontMetrics().horizontalAdvance(button->text()) +
                                  CompactButtonPadding);
        return;
    }
    auto* block = new QGridLayout(this);
    block->setContentsMargins(6, 6, 6, 6);
    block->setSpacing(6);
    block->addWidget(cbAnimSpeed, 0, 0);
    block->addWidget(cbAnimOutline, 0, 1);
    block->addWidget(btnPause, 1, 0);
    block->addWidget(btnReplay, 1, 1);
    paintWhite(this);
    // Outside the display's layout, so what the display shows keeps its size.
    QWidget* display = parentWidget();
    resize(sizeHint());
    hookEvents(display, [self = QPointer<AnimationControls>(this), display](QEvent* event) {
        if (self && event->type() == QEvent::Resize) {
            self->move(display->width() - self->width() - FloatingGap, FloatingGap);
            self->raise();
        }
        return false;
    });
}

void AnimationControls::setWindow(std::function<void()> showAnimation,
                                  std::function<bool()> showsAnimation) {
    m_showAnimation = std::move(showAnimation);
    m_showsAnimation = std::move(showsAnimation);
}

void AnimationControls::replay() {
    if (!m_showAnimation)
        return;
    if (!animating())
        m_animationStop = true;
    m_showAnimation();
}

void AnimationControls::showPlayback() {
    const int speed = int(animationSpeeds().indexOf(m_playback.speed));
    cbAnimSpeed->setCurrentIndex(speed >= 0 ? speed : NormalAnimationSpeedIndex);
    cbAnimOutline->setChecked(m_playback.outline);
    btnPause->setEnabled(animating());
    btnPause->setText(m_playback.paused && animating() ? tr("继续") : tr("暂停"));
}

void AnimationControls::togglePause() {
    if (animating())
        setPaused(!m_playback.paused);
}

void AnimationControls::setPaused(bool paused) {
    m_playback.paused = paused;
    btnPause->setText(paused ? tr("继续") : tr("暂停"));
}

AnimationControls::Running::Running(AnimationControls* controls) : m_controls(controls) {
    ++m_controls->m_running;
    m_controls->setPaused(false);
    m_controls->btnPause->setEnabled(true);
}

// A pause never outlives the animation: the next one starts at once.
AnimationControls::Running::~Running() {
    if (!m_controls || --m_controls->m_running > 0)
        return;
    m_controls->setPaused(false);
    m_controls->btnPause->setEnabled(false);
}
