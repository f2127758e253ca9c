// SPDX-License-Identifier: MIT
#include "ui/RadioGroup.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, int columns, Caption place,
                       QWidget* parent)
    : QGroupBox(place == Caption::Above ? caption : QString(), parent), m_caption(caption),
      m_buttons(new QButtonGroup(this)) {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(6, 0, 6, 0);
    layout->setHorizontalSpacing(8);
    layout->setVerticalSpacing(0);
    int firstColumn = 0;
    if (place == Caption::Beside) {
        setFlat(true);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new QLabel(tr("%1：").arg(caption), this), 0, 0);
        firstColumn = 1;
    }
    const int rows = (int(items.size()) + columns - 1) / columns;
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        m_buttons->addButton(button, i);
        // Filled column by column, as a radio group lays out its items.
        layout->addWidget(button, i % rows, firstColumn + i / rows);
    }
    connect(m_buttons, &QButtonGroup::idClicked, this, &RadioGroup::clicked);
}

int RadioGroup::itemIndex() const {
    return m_buttons->checkedId();
}

void RadioGroup::setItemIndex(int index) {
    if (QAbstractButton* button = m_buttons->button(index))
        button->setChecked(true);
}

QStringList RadioGroup::items() const {
    QStringList texts;
    for (QAbstractButton* button : m_buttons->buttons())
        texts << button->text();
    return texts;
}

void RadioGroup::packTightly() {
    auto* grid = static_cast<QGridLayout*>(layout());
    grid->setContentsMargins(2, 0, 0, 0);
    grid->setHorizontalSpacing(0);
    // Less room between each circle and its caption, so short captions
    // such as "bmp" keep clear of the next item.
    setStyleSheet(QStringLiteral("QRadioButton { spacing: 2px; }"));
}
