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

// A benchmark program's main: the Qt application (QGuiApplication, or
// QApplication where widgets are measured) on the offscreen platform unless
// another is asked for, then the registered benchmarks.
template <typename Application> int runBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
