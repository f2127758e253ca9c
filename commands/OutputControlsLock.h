// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

// Disables the output controls for as long as it lives.
class OutputControlsLock {
public:
    explicit OutputControlsLock(const QList<QWidget*>& controls) {
        for (QWidget* control : controls)
            if (control) {
                control->setEnabled(false);
                m_controls << control;
            }
    }
    ~OutputControlsLock() {
        for (const QPointer<QWidget>& control : m_controls)
            if (control)
                control->setEnabled(true);
    }
    OutputControlsLock(const OutputControlsLock&) = delete;
    OutputControlsLock& operator=(const OutputControlsLock&) = delete;

private:
    QList<QPointer<QWidget>> m_controls;
};
