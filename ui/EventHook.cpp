// SPDX-License-Identifier: MIT
#include "ui/EventHook.h"

namespace {

class EventHook final : public QObject {
public:
    EventHook(QObject* control, std::function<bool(QEvent*)> handler)
        : QObject(control), m_handler(std::move(handler)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override { return m_handler(event); }

private:
    std::function<bool(QEvent*)> m_handler;
};

} // namespace

void hookEvents(QObject* control, std::function<bool(QEvent*)> handler) {
    control->installEventFilter(new EventHook(control, std::move(handler)));
}
