// SPDX-License-Identifier: MIT
#include "output/HeadlessTool.h"

#include <QTextStream>
#include <QtGlobal>
#include <cstdio>

namespace {

QtMessageHandler platformHandler = nullptr;

void quietPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg && text.startsWith(QLatin1String("QStandardPaths:")))
        return;
    if (platformHandler)
        platformHandler(type, context, text);
}

} // namespace

void prepareHeadlessTool() {
    platformHandler = qInstallMessageHandler(quietPlatformNotes);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

std::optional<int> answerHelpOrError(const QString& tool, bool helpRequested, const QString& usage,
                                     const QString& error) {
    if (helpRequested) {
        QTextStream(stdout) << usage;
        return 0;
    }
    if (!error.isEmpty()) {
        QTextStream(stderr) << tool << ": " << error << "\n"
                            << "Try '" << tool << " --help'.\n";
        return 2;
    }
    return std::nullopt;
}
