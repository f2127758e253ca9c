// SPDX-License-Identifier: MIT
#include "windows/PinyinChart.h"

#include "app/Seams.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

const char* const SoundProperty = "soundName";

// Where a push button of the designed size draws its caption.
QRect captionArea() {
    QPushButton prototype;
    prototype.resize(PinyinButtonSize);
    QStyleOptionButton option;
    option.initFrom(&prototype);
    return prototype.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &prototype);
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
    font.setFamilies({QStringLiteral("PinYinok")});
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
    const QFont buttonFont = pinyinButtonFont();
    const QFont labelFont = pinyinLabelFont();
    for (const PinyinGroupDesign& design : pinyinGroups()) {
        QWidget* panel = m_panels[int(design.group)];
        panel->setObjectName(QLatin1String(design.panelName));
        panel->resize(design.panelSize);
        auto* label = new QLabel(QString::fromUtf8(design.labelText), panel);
        label->setObjectName(QLatin1String(design.labelName));
        label->setFont(labelFont);
        label->move(design.labelPos);
        label->adjustSize();
        m_labels.append(label);
    }
    for (const PinyinKey& key : pinyinKeys()) {
        auto* button = new QPushButton(key.caption(), m_panels[int(key.group)]);
        button->setObjectName(key.buttonName());
        button->setProperty(SoundProperty, key.soundName());
        button->setFont(buttonFont);
        button->setGeometry(QRect(key.pos, PinyinButtonSize));
        connect(button, &QPushButton::clicked, this, &PinyinChart::btn5Click);
        m_buttons.append(button);
    }
}

void PinyinChart::btn5Click() {
    if (QObject* button = sender())
        soundOutput().play(button->property(SoundProperty).toString());
}
