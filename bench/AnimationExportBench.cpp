// SPDX-License-Identifier: MIT
// Animation files: one character as GIF, APNG and SVG (time and size), and
// a sample of the character list as GIF through momiao-export's engine, from
// which the time for all 6,763 is estimated.
//
//   animation_export_bench --benchmark_filter=One
//   animation_export_bench --benchmark_filter=Sample
//
// Compared with a scripter's pipeline: bench/scripter_gif_pipeline.sh makes
// 400-pixel GIFs of 50 common characters (永 and 馨 among them, 315 strokes)
// the way a script would from public stroke data: hanzi-writer-data 2.0.1's
// outlines, one SVG frame per stroke rendered by ImageMagick 6.9's convert,
// the frames joined by `convert -delay 80 -loop 0`, then `gifsicle -O2`.
// momiao-export writes the same 50 with --animation gif --anim-size 400, and
// with --steps (one whole stroke per beat, what the script's frames show).
// Wall time for all 50 in two runs and file sizes (the same in both), each
// under nice -n 10 on the two-core build machine while it compiled (load 3
// to 6):
//
//   SVG frames + convert     358.6 s, 304.8 s   2,135 kB   42.7 kB a file
//   then gifsicle -O2          + 3.7 s, 3.5 s   1,122 kB   22.4 kB a file
//   momiao-export                1.1 s, 0.7 s     704 kB   14.1 kB a file
//   momiao-export --steps        0.8 s, 0.8 s     472 kB    9.4 kB a file
//
// The script needs one process per frame and stores whole frames; the export
// draws every frame in one process and stores only the rectangle that
// changed, so even the smooth animation (many more frames) is smaller.
#include "bench/BenchSupport.h"
#include "output/StrokeAnimationFile.h"
#include "output/StrokeExport.h"
#include "strokes/PieceReveal.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>
#include <benchmark/benchmark.h>
#include <chrono>
#include <sys/resource.h>

namespace {

AnimationPieceSource benchPieces() {
    AnimationPieceSource pieces;
    pieces.pieces = [](const QString& character, const CellPlacement& cell) {
        return animationPieces(assets().fonts, SheetStrokeFontFamily, AnimStrokeFontFamily,
                               character, cell);
    };
    pieces.directions = [](const QString& character) {
        return assets().tables.strokeTypeTable.lookup(character);
    };
    return pieces;
}

// One character at the tab's defaults and 400 pixels, from its glyph to the
// file's bytes (what a worker does; the file write itself is left out).
void BM_OneCharacter(benchmark::State& state, const char* character, AnimationType type) {
    const QString ch = QString::fromUtf8(character);
    const AnimationPieceSource pieces = benchPieces();
    AnimationRequest request;
    request.type = type;
    qsizetype bytes = 0;
    for (auto _ : state) {
        const AnimationClipGlyph glyph = animationClipGlyph(
            *assets().glyphs, ch, pieces.directions(ch),
            [&](const CellPlacement& cell) { return pieces.pieces(ch, cell); }, request.clip);
        const QByteArray file = encodeStrokeAnimation(glyph, request);
        bytes = file.size();
        benchmark::DoNotOptimize(file.constData());
    }
    state.counters["kB"] = double(bytes) / 1000;
}
BENCHMARK_CAPTURE(BM_OneCharacter, yong_gif, "永", AnimationType::Gif)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OneCharacter, yong_apng, "永", AnimationType::Apng)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OneCharacter, yong_svg, "永", AnimationType::Svg)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OneCharacter, xin_gif, "馨", AnimationType::Gif)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OneCharacter, xin_apng, "馨", AnimationType::Apng)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OneCharacter, xin_svg, "馨", AnimationType::Svg)
    ->Unit(benchmark::kMillisecond);

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

// Every 20th character of the list as a 400-pixel GIF through the export
// engine (thread pool, files written), with the estimate for all of them.
void BM_SampleAsGif(benchmark::State& state) {
    constexpr int Every = 20;
    QString sample;
    const QString& all = assets().all();
    for (qsizetype i = 0; i < all.size(); i += Every)
        sample += all[i];
    double wall = 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        QTemporaryDir dir;
        ExportOptions options;
        options.outputFolder = dir.path();
        options.texts = {sample};
        options.animation = AnimationRequest{};
        QString errorText;
        QTextStream errors(&errorText);
        const auto start = std::chrono::steady_clock::now();
        runStrokeExport(options, *assets().glyphs, assets().lists(), errors, benchPieces());
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        bytes = 0;
        for (const QFileInfo& file : QDir(dir.path()).entryInfoList(QDir::Files))
            bytes += file.size();
        if (!errorText.isEmpty())
            state.SkipWithError(errorText.toUtf8().constData());
    }
    const double perCharacter = wall / double(state.iterations()) / double(sample.size());
    state.counters["characters"] = double(sample.size());
    state.counters["kB_per_file"] = double(bytes) / double(sample.size()) / 1000;
    state.counters["all_6763_minutes"] = perCharacter * double(all.size()) / 60;
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_SampleAsGif)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
