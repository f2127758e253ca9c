// SPDX-License-Identifier: MIT
// Writing practice: judging a released stroke (the child waits for it) and
// repainting the cell (done at every mouse move while a stroke is drawn).
#include "assets/CharacterData.h"
#include "bench/BenchSupport.h"
#include "strokes/PracticeCell.h"
#include "strokes/StrokeMatcher.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

// The last stroke of `character`, as a mouse would report it, judged as due.
void judgeLastStroke(benchmark::State& state, char32_t character) {
    const QList<QPolygonF> medians = mediansInGlyphUnits(strokeMediansOf(character));
    const QPolygonF& last = medians.back();
    const QPolygonF drawn = resampled(last, int(polylineLength(last) / 8) + 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(strokeMatches(drawn, medians, int(medians.size()) - 1));
    state.counters["strokes"] = double(medians.size());
}

void BM_JudgeStrokeWo(benchmark::State& state) {
    judgeLastStroke(state, u'我');
}
BENCHMARK(BM_JudgeStrokeWo)->Unit(benchmark::kMicrosecond);

// One of the supported characters with the most strokes.
void BM_JudgeStrokeNang(benchmark::State& state) {
    judgeLastStroke(state, u'囔');
}
BENCHMARK(BM_JudgeStrokeNang)->Unit(benchmark::kMicrosecond);

// A full-HD practice cell of 我 half written with a stroke in progress.
void BM_PaintPracticeCell(benchmark::State& state) {
    QImage image(1904, 880, QImage::Format_ARGB32_Premultiplied);
    const PracticeCell cell = practiceCellIn(QRectF(image.rect()));
    PracticeScene scene;
    scene.strokes = assets().glyphs->glyph(QStringLiteral("我"), 1024, QPointF(0, 0)).strokes;
    scene.written = 4;
    const QList<QPolygonF> medians = mediansInGlyphUnits(strokeMediansOf(u'我'));
    scene.inkLine = resampled(medians[4], 60);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        drawPracticeCell(painter, cell, PracticeLook{}, scene);
    }
}
BENCHMARK(BM_PaintPracticeCell)->Unit(benchmark::kMillisecond);

} // namespace
