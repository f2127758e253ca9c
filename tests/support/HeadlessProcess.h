// SPDX-License-Identifier: MIT
#pragma once

#include <QProcess>
#include <QStringList>

// A command-line tool of the program run as a process, as a script would run it.
struct HeadlessRun {
    int exitCode = -1;
    QString standardError;
    QString standardOutput;
};

// Runs `program` with no display and `input` on its standard input.
inline HeadlessRun runHeadlessWithInput(const QString& program, const QStringList& arguments,
                                        const QByteArray& input) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(300000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError()),
            QString::fromUtf8(process.readAllStandardOutput())};
}

// Runs `program` with no display at all: no X server, no platform chosen.
inline HeadlessRun runHeadless(const QString& program, const QStringList& arguments) {
    return runHeadlessWithInput(program, arguments, {});
}
