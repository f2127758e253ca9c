// SPDX-License-Identifier: MIT
#include "ui/ScrollBox.h"

#include <QChildEvent>
#include <QEvent>
#include <QScrollBar>

ScrollBox::ScrollBox(QWidget* parent) : QScrollArea(parent), m_client(new QWidget) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    m_client->installEventFilter(this);
    setWidget(m_client);
    updateClient();
}

void ScrollBox::setFillsBox(QWidget* child, bool fills) {
    if (fills)
        m_filling.insert(child);
    else
        m_filling.remove(child);
    updateClient();
}

void ScrollBox::pageUp() {
    verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
}

void ScrollBox::pageDown() {
    verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
}

void ScrollBox::pageByWheel(int delta) {
    if (delta > 0)
        pageUp();
    else
        pageDown();
}

bool ScrollBox::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ChildAdded:
        if (watched == m_client) {
            if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
                child->installEventFilter(this);
        }
        break;
    case QEvent::ChildRemoved:
        if (watched == m_client) {
            if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
                m_filling.remove(child);
            updateClient();
        }
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        if (watched != m_client)
            updateClient();
        break;
    default:
        break;
    }
    return QScrollArea::eventFilter(watched, event);
}

void ScrollBox::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    updateClient();
}

// The client reaches as far as its children; filling children take the view's size.
void ScrollBox::updateClient() {
    if (m_updating)
        return;
    m_updating = true;
    const QSize view = maximumViewportSize();
    QRect extent(0, 0, 1, 1);
    for (QObject* object : m_client->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isHidden())
            continue;
        if (m_filling.contains(child))
            child->setGeometry(QRect(QPoint(0, 0), view));
        extent |= QRect(QPoint(0, 0), child->geometry().bottomRight());
    }
    m_client->resize(extent.size());
    m_updating = false;
}
