// SPDX-License-Identifier: MIT
#pragma once

#include "assets/AssetLoading.h"
#include "assets/PrivateFonts.h"
#include "strokes/FontGlyphSource.h"

#include <benchmark/benchmark.h>
#include <memory>

// The embedded character list and stroke fonts, loaded once per benchmark run.
struct BenchAssets {
    CharTables tables = LoadCharTables(QStringLiteral("kt6763"));
    PrivateFonts fonts;
    std::unique_ptr<FontGlyphSource> glyphs;
    BenchAssets() {
        LoadStrokeFonts(fonts, SheetStrokeFontFamily, AnimStrokeFontFamily);
        glyphs = std::make_unique<FontGlyphSource>(fonts, SheetStrokeFontFamily);
    }
    const QString& all() const { return tables.supportedChars.text(); }
};

inline BenchAssets& assets() {
    static BenchAssets loaded;
    return loaded;
}
