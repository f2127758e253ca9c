// SPDX-License-Identifier: MIT
#pragma once

#include "app/MainWindow.h"
#include "windows/FullScreenWindow.h"

#include <QTimer>
#include <functional>

// Opens the full-screen window `form2` with the main window's "全屏模式",
// runs `whileOpen` once it is shown, and returns when it has closed (closed
// here if still open).
inline void openFullScreen(MainWindow& form, FullScreenWindow& form2,
                           const std::function<void()>& whileOpen) {
    auto* watch = new QTimer(&form2);
    watch->setInterval(1);
    QObject::connect(watch, &QTimer::timeout, watch, [&form2, watch, whileOpen] {
        if (!form2.isVisible())
            return;
        watch->stop();
        watch->deleteLater();
        whileOpen();
        if (form2.isVisible())
            form2.close();
    });
    watch->start();
    form.strokeOrderTab().openFullScreen();
}
