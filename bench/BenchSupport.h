// SPDX-License-Identifier: MIT
#pragma once

#include "assets/AssetLoading.h"
#include "assets/PrivateFonts.h"
#include "copybook/ChineseCopybookPages.h"
#include "output/StrokeExport.h"
#include "strokes/FontGlyphSource.h"
#include "strokes/GlyphModel.h"

#include <benchmark/benchmark.h>
#include <memory>

// The embedded character list, stroke fonts and letter font, loaded once per
// benchmark run.
struct BenchAssets {
    CharTables tables = LoadCharTables(QStringLiteral("kt6763"));
    PrivateFonts fonts;
    std::unique_ptr<FontGlyphSource> glyphs;
    // Copybook page numbers in the letter font at 14 points, as the tabs draw them.
    PageNumberOutline pageNumbers;
    BenchAssets() {
        LoadStrokeFonts(fonts, SheetStrokeFontFamily, AnimStrokeFontFamily);
        LoadLetterFont(fonts);
        glyphs = std::make_unique<FontGlyphSource>(fonts, SheetStrokeFontFamily);
        pageNumbers = [this](const QString& text, QPointF origin) {
            return glyphOutline(fonts, LetterFontFamily, text, 14, origin);
        };
    }
    // The 6763 characters of GB 2312, what "全部汉字" and --all write.
    const QString& all() const { return tables.supportedChars.gb2312Text(); }
    ExportCharacterLists lists() const {
        return {tables.supportedChars.text(), tables.supportedChars.gb2312Text()};
    }
};

inline BenchAssets& assets() {
    static BenchAssets loaded;
    return loaded;
}
