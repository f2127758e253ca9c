// SPDX-License-Identifier: MIT
#pragma once

#include <QProcess>
#include <QStringList>

// momiao-export run as a process, as a script would run it.
struct ExportRun {
    int exitCode = -1;
    QString standardError;
    QString standardOutput;
};

// Runs the tool with no display at all: no X server, no platform chosen.
inline ExportRun runExport(const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(MOMIAO_EXPORT_PATH), arguments);
    process.waitForFinished(120000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError()),
            QString::fromUtf8(process.readAllStandardOutput())};
}
