// SPDX-License-Identifier: MIT
// The letter copybook: redrawing the preview, and saving every page against
// encoding the same pictures alone.
#include "bench/BenchSupport.h"
#include "copybook/CopybookPageFiles.h"
#include "copybook/LetterPage.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <ctime>

namespace {

const QString Letters = QStringLiteral("AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz");

LetterPageSettings defaultLetters() {
    LetterPageSettings settings;
    settings.text = Letters;
    return settings;
}

// What the tab does when a setting changes: gather the page and draw it.
void BM_Preview(benchmark::State& state, LetterPageType type, const QString& text) {
    QImage picture(794, 1123, QImage::Format_ARGB32_Premultiplied);
    LetterPageSettings settings;
    settings.type = type;
    settings.text = text;
    for (auto _ : state) {
        picture.fill(Qt::white);
        const LetterPages pages(settings, assets().fonts, 0, {1});
        DrawCopybookPreview(picture, pages, 1, 0.75, 96.0 / 72.0);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK_CAPTURE(BM_Preview, Letters, LetterPageType::Letters, Letters)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Preview, Digits, LetterPageType::Digits, QStringLiteral("0123456789"))
    ->Unit(benchmark::kMillisecond);

// CPU time of the whole process, worker threads included, per iteration:
// on a loaded machine the wall time says little.
class ProcessCpu {
public:
    explicit ProcessCpu(benchmark::State& state) : m_state(state), m_start(std::clock()) {}
    ~ProcessCpu() {
        m_state.counters["process_cpu_ms"] =
            benchmark::Counter(1000.0 * double(std::clock() - m_start) / CLOCKS_PER_SEC /
                               double(m_state.iterations()));
    }

private:
    benchmark::State& m_state;
    std::clock_t m_start;
};

class NoProgress final : public PageProgress {
public:
    void setPagesDone(int, int) override {}
    bool wasCancelled() override { return false; }
};

// The 11 default letter pages saved as JPEG at 300 dpi, as "保存" does.
void BM_SaveElevenLetterPages(benchmark::State& state) {
    QTemporaryDir dir;
    const LetterPages pages(defaultLetters(), assets().fonts, PageFileGridInset);
    NoProgress progress;
    const ProcessCpu cpu(state);
    for (auto _ : state) {
        const PageFilesRun run =
            writeCopybookPageFiles(pages, dir.path() + QLatin1Char('/'), PictureType::Jpg,
                                   PictureResolution::Dpi300, progress);
        if (!run.complete())
            state.SkipWithError("a page was not written");
    }
}
BENCHMARK(BM_SaveElevenLetterPages)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same 11 pictures, drawn beforehand, only encoded and written, one
// after another.
void BM_EncodeElevenPagesAlone(benchmark::State& state) {
    QTemporaryDir dir;
    const LetterPages pages(defaultLetters(), assets().fonts, PageFileGridInset);
    QList<QImage> pictures;
    for (int page = 1; page <= pages.pageCount(); ++page)
        pictures << RenderCopybookPage(pages, page, PictureType::Jpg, PictureResolution::Dpi300);
    const ProcessCpu cpu(state);
    for (auto _ : state)
        for (int page = 1; page <= pictures.size(); ++page)
            SavePictureFile(pictures[page - 1], dir.filePath(QStringLiteral("%1.jpg").arg(page)),
                            PictureType::Jpg);
}
BENCHMARK(BM_EncodeElevenPagesAlone)->Unit(benchmark::kMillisecond)->UseRealTime();

// One page drawn on its 300-dpi bitmap, without encoding.
void BM_DrawLetterPage300(benchmark::State& state) {
    const LetterPages pages(defaultLetters(), assets().fonts, PageFileGridInset);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            RenderCopybookPage(pages, 1, PictureType::Jpg, PictureResolution::Dpi300).constBits());
}
BENCHMARK(BM_DrawLetterPage300)->Unit(benchmark::kMillisecond)->UseRealTime();

// Only the white 300-dpi bitmap that every page starts from.
void BM_BlankPage300(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(
            NewPictureBitmap(2480, 3508, PictureResolution::Dpi300, PictureType::Jpg).constBits());
}
BENCHMARK(BM_BlankPage300)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
