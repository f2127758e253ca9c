// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <functional>

class QEvent;

// Lets a window handle events of one of its controls (a key filter, a mouse
// press) without subclassing it. The handler returns true to swallow the
// event. The hook lives as long as the control.
void hookEvents(QObject* control, std::function<bool(QEvent*)> handler);

// Removes the hooks of `control`. A window whose handlers call its own members
// unhooks its controls in its destructor: the controls still receive events
// while the base classes tear them down.
void unhookEvents(QObject* control);
