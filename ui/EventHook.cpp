// SPDX-License-Identifier: MIT
#include "ui/EventHook.h"

namespace {

class EventHook final : public QObject {
public:
    EventHook(QObject* control, std::function<bool(QEvent*)> handler)
        : QObject(control), m_handler(std::move(handler)) {
        setObjectName(QStringLiteral("eventHook"));
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override { return m_handler(event); }

private:
    std::function<bool(QEvent*)> m_handler;
};

} // namespace

void hookEvents(QObject* control, std::function<bool(QEvent*)> handler) {
    control->installEventFilter(new EventHook(control, std::move(handler)));
}

void unhookEvents(QObject* control) {
    const QList<QObject*> hooks =
        control->findChildren<QObject*>(QStringLiteral("eventHook"), Qt::FindDirectChildrenOnly);
    for (QObject* hook : hooks) {
        control->removeEventFilter(hook);
        delete hook;
    }
}
