// SPDX-License-Identifier: MIT
// How long the animation of a character takes in the main window's usual view.
// The pace is a time budget per group of lines, so this should not depend on
// the machine: 永 in 982 × 390 pixels is meant to take 3 to 6 seconds.
#include "app/SharedState.h"
#include "assets/AssetLoading.h"
#include "bench/BenchSupport.h"
#include "strokes/StrokeAnimation.h"
#include "ui/ImageBox.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

void AnimateInMainView(benchmark::State& run, const QString& ch) {
    SharedState state;
    state.StrokeFontFamily = QStringLiteral("ZQJ_KaiTi_GB2312");
    state.AnimFontFamily = QStringLiteral("ZQJ_KaiTi_DH");
    state.PrivateFonts = std::make_unique<PrivateFonts>();
    LoadStrokeFonts(*state.PrivateFonts, state.StrokeFontFamily, state.AnimFontFamily);
    const CharTables tables = LoadCharTables(QStringLiteral("kt6763"));
    const QString directions = tables.strokeTypeTable.lookup(ch);

    ImageBox view;
    view.resize(982, 390);
    view.show();
    for (auto _ : run)
        AnimateCharacter(&view, ch, directions, state.movingDisplayFonts(), state.animationFlags(),
                         AnimationSettings{});
    run.counters["pieces"] = static_cast<double>(directions.size());
}

} // namespace

BENCHMARK_CAPTURE(AnimateInMainView, yong, QStringLiteral("永"))
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AnimateInMainView, wo, QStringLiteral("我"))
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return runBenchmarks<QApplication>(argc, argv);
}
