// SPDX-License-Identifier: MIT
#include "output/WorkInFlight.h"

#include <QThreadPool>

int workerThreadCount() {
    return std::max(1, QThreadPool::globalInstance()->maxThreadCount());
}

void applyThreadCountSetting() {
    bool isNumber = false;
    const int threads = qEnvironmentVariableIntValue("MOMIAO_THREADS", &isNumber);
    if (isNumber && threads >= 1 && threads <= 256)
        QThreadPool::globalInstance()->setMaxThreadCount(threads);
}
