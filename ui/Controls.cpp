// SPDX-License-Identifier: MIT
#include "ui/Controls.h"

#include "ui/EventHook.h"

#include <QEvent>
#include <QVBoxLayout>

void paintWhite(QWidget* panel) {
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, Qt::white);
    panel->setPalette(palette);
}

void stackTopAndRest(QWidget* container, QWidget* top, QWidget* rest) {
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(top);
    layout->addWidget(rest, 1);
}

void fillWith(QWidget* container, QWidget* child) {
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(child);
}

void stretchToRight(QWidget* control, int rightGap) {
    QWidget* parent = control->parentWidget();
    hookEvents(parent, [control, parent, rightGap](QEvent* event) {
        if (event->type() == QEvent::Resize)
            control->resize(std::max(0, parent->width() - rightGap - control->x()),
                            control->height());
        return false;
    });
}
