// SPDX-License-Identifier: MIT
#include "app/StartupProbe.h"

#include "app/BiShun.h"
#include "ui/ImageBox.h"

#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <cstdio>

void exitAfterFirstMottoWhenAsked(TForm1& mainWindow) {
    if (!qEnvironmentVariableIsSet("MOMIAO_EXIT_AFTER_MOTTO"))
        return;
    ImageBox* image = mainWindow.img1;
    QObject::connect(image, &ImageBox::painted, image, [image] {
        if (image->isBlank())
            return;
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("motto-painted %lld\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        std::fflush(stdout);
        QObject::disconnect(image, &ImageBox::painted, nullptr, nullptr);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    });
}
