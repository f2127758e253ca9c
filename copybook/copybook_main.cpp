// SPDX-License-Identifier: MIT
// momiao-copybook: copybook pages from the command line, without a display.
#include "assets/AssetError.h"
#include "assets/AssetLoading.h"
#include "assets/PrivateFonts.h"
#include "copybook/CopybookCommand.h"
#include "output/HeadlessTool.h"

#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (const auto status = startTool(QStringLiteral("momiao-copybook"), argc, argv))
        return *status;
    prepareHeadlessTool();
    QGuiApplication application(argc, argv);
    const CopybookArguments arguments = parseToolCommandLine(application, parseCopybookArguments);
    if (const auto status =
            answerHelpOrError(QStringLiteral("momiao-copybook"), arguments, copybookUsage()))
        return *status;

    QTextStream errors(stderr);
    try {
        PrivateFonts fonts;
        LoadStrokeFonts(fonts, SheetStrokeFontFamily, AnimStrokeFontFamily);
        LoadLetterFont(fonts);
        return runCopybookCommand(arguments.options, fonts, errors);
    } catch (const AssetError& error) {
        errors << "momiao-copybook: " << error.message() << "\n";
        return 1;
    }
}
