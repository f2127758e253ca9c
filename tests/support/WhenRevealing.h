// SPDX-License-Identifier: MIT
#pragma once

#include "strokes/RevealPiece.h"
#include "ui/ImageBox.h"

#include <QTimer>
#include <functional>

// Whether an animation has revealed anything in `picture` yet.
inline bool showsRevealedPixel(const QImage& picture) {
    if (picture.depth() != 32)
        return false;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if (line[x] == RevealedPixel)
                return true;
    }
    return false;
}

// Runs `action` once, from the event loop, as soon as an animation has
// revealed something in `view`: a way to act in the middle of an animation.
inline void onceRevealing(ImageBox* view, std::function<void()> action) {
    auto* watch = new QTimer(view);
    watch->setInterval(5);
    QObject::connect(watch, &QTimer::timeout, watch, [view, watch, action] {
        if (!showsRevealedPixel(view->picture()))
            return;
        watch->stop();
        watch->deleteLater();
        QTimer::singleShot(0, action); // not from inside the watch, which may go with the view
    });
    watch->start();
}
