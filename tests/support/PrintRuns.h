// SPDX-License-Identifier: MIT
#pragma once

#include "commands/CopybookPrintRun.h"

#include <QSignalSpy>
#include <optional>

// Lets the print run that a click on "打印" started under `window` go to
// its end: whether it printed every sheet, or nothing when no run started.
inline std::optional<bool> finishPrintRun(QObject& window) {
    auto* run = window.findChild<CopybookPrintRun*>();
    if (!run)
        return std::nullopt;
    QSignalSpy finished(run, &CopybookPrintRun::finished);
    if (!finished.wait(300000))
        return std::nullopt;
    return finished.first().first().toBool();
}
