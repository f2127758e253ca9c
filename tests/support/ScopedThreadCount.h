// SPDX-License-Identifier: MIT
#pragma once

#include <QThreadPool>

// Pins the global thread pool to `threads` for a test and restores it after,
// so that a test can show its case on one worker and on many, whatever the
// machine has.
class ScopedThreadCount {
public:
    explicit ScopedThreadCount(int threads)
        : m_before(QThreadPool::globalInstance()->maxThreadCount()) {
        QThreadPool::globalInstance()->setMaxThreadCount(threads);
    }
    ~ScopedThreadCount() {
        QThreadPool::globalInstance()->waitForDone();
        QThreadPool::globalInstance()->setMaxThreadCount(m_before);
    }
    ScopedThreadCount(const ScopedThreadCount&) = delete;
    ScopedThreadCount& operator=(const ScopedThreadCount&) = delete;

private:
    int m_before;
};
