// SPDX-License-Identifier: MIT
// momiao-info: the readings and strokes of Chinese characters, for scripts.
#include "assets/AssetError.h"
#include "output/HeadlessTool.h"
#include "pinyin/InfoCommand.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (const auto status = startTool(QStringLiteral("momiao-info"), argc, argv))
        return *status;
    QCoreApplication application(argc, argv);
    QTextStream errors(stderr);
    const InfoArguments arguments = parseToolCommandLine(application, parseInfoArguments);
    if (const auto status =
            answerHelpOrError(QStringLiteral("momiao-info"), arguments, infoUsage()))
        return *status;
    StandardInput input;
    StandardOutput output;
    QTextStream out(&output);
    try {
        return runInfoCommand(arguments.options, input, out, errors);
    } catch (const AssetError& error) {
        errors << "momiao-info: " << error.message() << "\n";
        return 1;
    }
}
