// SPDX-License-Identifier: MIT
#include "windows/PinyinChart.h"

#include "assets/AssetLoading.h"
#include "ui/Seams.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

namespace {

const char* const SoundProperty = "soundName";

// Where a push button of the designed size draws its caption, kept a pixel
// clear of the frame so no letter touches it.
QRect captionArea() {
    QPushButton prototype;
    prototype.resize(PinyinButtonSize);
    QStyleOptionButton option;
    option.initFrom(&prototype);
    return prototype.style()
        ->subElementRect(QStyle::SE_PushButtonContents, &option, &prototype)
        .adjusted(1, 1, -1, -1);
}

// The style centres the caption's line box in the area; the ink of every
// caption has to stay inside it.
bool captionsFit(const QFont& font, const QRect& area) {
    const QFontMetrics metrics(font);
    const int baseline = area.top() + (area.height() - metrics.height()) / 2 + metrics.ascent();
    for (const PinyinKey& key : pinyinKeys()) {
        const QRect ink = metrics.tightBoundingRect(key.caption());
        if (ink.width() > area.width() || baseline + ink.top() < area.top() ||
            baseline + ink.bottom() > area.bottom())
            return false;
    }
    return true;
}

} // namespace

QFont pinyinButtonFont() {
    QFont font;
    font.setFamilies({PinyinFontFamily});
    const QRect area = captionArea();
    int pixels = PinyinButtonFontHeight;
    for (font.setPixelSize(pixels); pixels > 8 && !captionsFit(font, area);)
        font.setPixelSize(--pixels);
    return font;
}

QFont pinyinLabelFont() {
    QFont font;
    font.setFamilies({QStringLiteral("黑体"), QStringLiteral("SimHei"),
                      QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Zen Hei")});
    font.setPixelSize(PinyinLabelFontHeight);
    return font;
}

PinyinChart::PinyinChart(QWidget* pnl11, QWidget* pnl22, QWidget* pnl23)
    : QObject(pnl11), m_panels{pnl11, pnl22, pnl23} {
    const QFont labelFont = pinyinLabelFont();
    for (const PinyinGroupDesign& design : pinyinGroups()) {
        QWidget* panel = m_panels[int(design.group)];
        panel->setObjectName(QLatin1String(design.panelName));
        panel->resize(design.panelSize);
        auto* label = new QLabel(tr(design.labelText), panel);
        label->setObjectName(QLatin1String(design.labelName));
        label->setFont(labelFont);
        label->adjustSize();
        // A caption of more lines (the English "Whole syllables" is two)
        // keeps the designed one-line caption's middle.
        const int lineHeight = QFontMetrics(labelFont).height();
        label->move(design.labelPos.x(),
                    design.labelPos.y() + std::min(0, (lineHeight - label->height()) / 2));
    }
    for (const PinyinKey& key : pinyinKeys()) {
        auto* button = new QPushButton(key.caption(), m_panels[int(key.group)]);
        button->setObjectName(key.buttonName());
        button->setProperty(SoundProperty, key.soundName());
        button->setGeometry(QRect(key.pos, PinyinButtonSize));
        connect(button, &QPushButton::clicked, this, &PinyinChart::playButtonSound);
        m_buttons.append(button);
    }
    fitButtonFont();
    pnl11->installEventFilter(this);
}

bool PinyinChart::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_panels[0] && event->type() == QEvent::Show)
        fitButtonFont();
    return QObject::eventFilter(watched, event);
}

void PinyinChart::fitButtonFont() {
    const QFont font = pinyinButtonFont();
    for (QPushButton* button : std::as_const(m_buttons))
        button->setFont(font);
}

void PinyinChart::playButtonSound() {
    if (QObject* button = sender())
        soundOutput().play(button->property(SoundProperty).toString());
}
