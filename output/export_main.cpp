// SPDX-License-Identifier: MIT
// momiao-export: stroke-order pictures from the command line, without a display.
#include "assets/AssetError.h"
#include "assets/AssetLoading.h"
#include "assets/PrivateFonts.h"
#include "output/StrokeExport.h"
#include "strokes/FontGlyphSource.h"

#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>

namespace {

// Scripts read standard error: keep it to this tool's own reports, without
// the platform's notes about a session that a headless run never has.
QtMessageHandler platformHandler = nullptr;

void quietPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg && text.startsWith(QLatin1String("QStandardPaths:")))
        return;
    if (platformHandler)
        platformHandler(type, context, text);
}

} // namespace

int main(int argc, char* argv[]) {
    platformHandler = qInstallMessageHandler(quietPlatformNotes);
    // Fonts and painting need a GUI application, but never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QTextStream out(stdout);
    QTextStream errors(stderr);

    const ExportArguments arguments = parseExportArguments(application.arguments().mid(1));
    if (arguments.helpRequested) {
        out << exportUsage();
        return 0;
    }
    if (!arguments.error.isEmpty()) {
        errors << "momiao-export: " << arguments.error << "\n"
               << "Try 'momiao-export --help'.\n";
        return 2;
    }

    try {
        const CharTables tables = LoadCharTables(QStringLiteral("kt6763"));
        PrivateFonts fonts;
        LoadStrokeFonts(fonts, SheetStrokeFontFamily, AnimStrokeFontFamily);
        LoadLetterFont(fonts); // the stroke numbers
        const FontGlyphSource glyphs(fonts, SheetStrokeFontFamily);
        return runStrokeExport(arguments.options, glyphs, tables.supportedChars.text(), errors);
    } catch (const AssetError& error) {
        errors << "momiao-export: " << error.message() << "\n";
        return 1;
    }
}
