// SPDX-License-Identifier: MIT
// momiao-export: stroke-order pictures and animations from the command line,
// without a display.
#include "assets/AssetError.h"
#include "assets/AssetLoading.h"
#include "assets/PrivateFonts.h"
#include "output/HeadlessTool.h"
#include "output/StrokeExport.h"
#include "strokes/FontGlyphSource.h"
#include "strokes/PieceReveal.h"

#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (const auto status = startTool(QStringLiteral("momiao-export"), argc, argv))
        return *status;
    prepareHeadlessTool();
    QGuiApplication application(argc, argv);
    const ExportArguments arguments = parseToolCommandLine(application, parseExportArguments);
    if (const auto status =
            answerHelpOrError(QStringLiteral("momiao-export"), arguments, exportUsage()))
        return *status;

    QTextStream errors(stderr);
    try {
        const CharTables tables = LoadCharTables(QStringLiteral("kt6763"));
        PrivateFonts fonts;
        LoadStrokeFonts(fonts, SheetStrokeFontFamily, AnimStrokeFontFamily);
        LoadLetterFont(fonts); // the stroke numbers
        const FontGlyphSource glyphs(fonts, SheetStrokeFontFamily);
        AnimationPieceSource pieces;
        pieces.pieces = [&fonts](const QString& character, const CellPlacement& cell) {
            return animationPieces(fonts, SheetStrokeFontFamily, AnimStrokeFontFamily, character,
                                   cell);
        };
        pieces.directions = [&tables](const QString& character) {
            return tables.strokeTypeTable.lookup(character);
        };
        return runStrokeExport(arguments.options, glyphs,
                               {tables.supportedChars.text(), tables.supportedChars.gb2312Text()},
                               errors, pieces);
    } catch (const AssetError& error) {
        errors << "momiao-export: " << error.message() << "\n";
        return 1;
    }
}
