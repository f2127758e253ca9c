// SPDX-License-Identifier: MIT
#include "ui/UpDown.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QToolButton* makeArrow(QWidget* parent, Qt::ArrowType arrow, const char* name) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    button->setFixedWidth(16);
    return button;
}

} // namespace

UpDown::UpDown(QWidget* parent)
    : QWidget(parent), m_up(makeArrow(this, Qt::UpArrow, "up")),
      m_down(makeArrow(this, Qt::DownArrow, "down")) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_up);
    layout->addWidget(m_down);
    connect(m_up, &QToolButton::clicked, this, [this] { step(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { step(-1); });
}

void UpDown::setAssociate(QLineEdit* field) {
    m_field = field;
}

void UpDown::setMinimum(int minimum) {
    m_minimum = minimum;
    m_maximum = std::max(m_maximum, minimum);
}

void UpDown::setMaximum(int maximum) {
    m_maximum = std::max(maximum, m_minimum);
}

void UpDown::step(int direction) {
    if (!m_field)
        return;
    bool ok = false;
    const qint64 value = m_field->text().toLongLong(&ok);
    const qint64 stepped = ok ? value + direction : m_minimum;
    const int next = int(std::clamp<qint64>(stepped, m_minimum, m_maximum));
    if (!ok || next != value)
        m_field->setText(QString::number(next));
}
