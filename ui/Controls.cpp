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

namespace {

// Stacks `widgets` from top to bottom without gaps; the one with stretch 1
// takes the height the others leave.
void stack(QWidget* container, std::initializer_list<std::pair<QWidget*, int>> widgets) {
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const auto& [widget, stretch] : widgets)
        layout->addWidget(widget, stretch);
}

} // namespace

void stackTopAndRest(QWidget* container, QWidget* top, QWidget* rest) {
    stack(container, {{top, 0}, {rest, 1}});
}

void stackRestAndBottom(QWidget* container, QWidget* rest, QWidget* bottom) {
    stack(container, {{rest, 1}, {bottom, 0}});
}

void useDesignFont(QWidget* window) {
    QFont designFont = window->font();
    designFont.setFamilies({QStringLiteral("Noto Sans CJK SC"), designFont.family()});
    designFont.setPixelSize(11);
    window->setFont(designFont);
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
