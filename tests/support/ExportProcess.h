// SPDX-License-Identifier: MIT
#pragma once

#include "tests/support/HeadlessProcess.h"

// momiao-export run as a process, as a script would run it.
using ExportRun = HeadlessRun;

// Runs the tool with no display at all: no X server, no platform chosen.
inline ExportRun runExport(const QStringList& arguments) {
    return runHeadless(QStringLiteral(MOMIAO_EXPORT_PATH), arguments);
}
