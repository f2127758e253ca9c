// SPDX-License-Identifier: MIT
#include "windows/WritingPad.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTabletEvent>
#include <QTouchEvent>

WritingPad::WritingPad(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_AcceptTouchEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
}

PracticeCell WritingPad::cell() const {
    return practiceCellIn(QRectF(rect()));
}

void WritingPad::cancelStroke() {
    m_drawing = false;
    m_scene.inkLine.clear();
    update();
}

void WritingPad::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    drawPracticeCell(painter, cell(), m_look ? m_look() : PracticeLook{}, m_scene);
}

void WritingPad::begin(QPointF at) {
    m_drawing = true;
    m_scene.inkLine = QPolygonF{cell().toGlyphUnits(at)};
    update();
}

void WritingPad::extend(QPointF at) {
    if (!m_drawing)
        return;
    const QPointF point = cell().toGlyphUnits(at);
    if (point != m_scene.inkLine.back())
        m_scene.inkLine.append(point);
    update();
}

void WritingPad::finish(QPointF at) {
    if (!m_drawing)
        return;
    extend(at);
    m_drawing = false;
    const QPolygonF stroke = m_scene.inkLine;
    m_scene.inkLine.clear();
    update();
    Q_EMIT strokeDrawn(stroke);
}

void WritingPad::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        begin(event->position());
}

void WritingPad::mouseMoveEvent(QMouseEvent* event) {
    extend(event->position());
}

void WritingPad::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        finish(event->position());
}

// Taken here rather than as the mouse events Qt would make of it, so a pen
// that lifts between samples never leaves a stroke open.
void WritingPad::tabletEvent(QTabletEvent* event) {
    switch (event->type()) {
    case QEvent::TabletPress:
        begin(event->position());
        break;
    case QEvent::TabletMove:
        extend(event->position());
        break;
    case QEvent::TabletRelease:
        finish(event->position());
        break;
    default:
        break;
    }
    event->accept();
}

// One finger writes; a second one is ignored.
bool WritingPad::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
        auto* touch = static_cast<QTouchEvent*>(event);
        if (touch->points().isEmpty())
            return true;
        const QPointF at = touch->points().front().position();
        if (event->type() == QEvent::TouchBegin)
            begin(at);
        else if (event->type() == QEvent::TouchUpdate)
            extend(at);
        else
            finish(at);
        event->accept();
        return true;
    }
    case QEvent::TouchCancel:
        cancelStroke();
        return true;
    default:
        return QWidget::event(event);
    }
}
