// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <functional>

class QEvent;

// Lets a window handle events of one of its controls (a key filter, a mouse
// press) without subclassing it. The handler returns true to swallow the
// event. The hook lives as long as the control.
void hookEvents(QObject* control, std::function<bool(QEvent*)> handler);
