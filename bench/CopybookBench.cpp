// SPDX-License-Identifier: MIT
// The Chinese copybook: redrawing the preview, and saving its pages beside
// encoding the same page pictures alone. Peak memory of a run is reported as
// the counter peak_rss_MB (the process's high-water mark so far); run one
// benchmark per process to read it for that benchmark alone, e.g.
//   /usr/bin/time -v copybook_bench --benchmark_filter=SavePages/2/1
#include "bench/BenchSupport.h"
#include "copybook/ChineseCopybookPages.h"
#include "copybook/CopybookPageFiles.h"
#include "copybook/CopybookPdf.h"
#include "copybook/CopybookTexts.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <sys/resource.h>

namespace {

const QString DefaultText = chineseCopybookSampleText();

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

class NoProgress final : public PageProgress {
public:
    void setPagesDone(int, int) override {}
    bool wasCancelled() override { return false; }
};

// A setting changed: the tab gathers page 1's glyphs and redraws the preview.
// Argument: the extras a teacher may turn on, 0 none, 1 the pinyin band, 2
// the stroke-order line, 3 hollow tracing, 4 all three.
void BM_CopybookPreview(benchmark::State& state) {
    ChineseCopybookSettings settings;
    settings.pinyinGrid = state.range(0) == 1 || state.range(0) == 4;
    settings.strokeOrderLine = state.range(0) == 2 || state.range(0) == 4;
    settings.hollowTracing = state.range(0) >= 3;
    QImage image(794, 1123, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        const ChineseCopybookPages pages(*assets().glyphs, assets().pageNumbers, DefaultText,
                                         settings, 0.75, 1, 1);
        benchmark::DoNotOptimize(DrawCopybookPreview(image, pages, 1, 0.75, 96.0 / 72));
    }
}
BENCHMARK(BM_CopybookPreview)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// The page count with the stroke-order line, which takes the stroke count of
// every distinct character of the text: the first 1000 or all 6763 supported
// characters, as when a teacher pastes a long text.
void BM_StrokeLinePageCount(benchmark::State& state) {
    ChineseCopybookSettings settings;
    settings.strokeOrderLine = true;
    const QString text = assets().all().left(state.range(0));
    for (auto _ : state) {
        const ChineseCopybookPages pages(*assets().glyphs, assets().pageNumbers, text, settings,
                                         0.75, 1, 0);
        benchmark::DoNotOptimize(pages.pageCount());
    }
}
BENCHMARK(BM_StrokeLinePageCount)->Arg(1000)->Arg(6763)->Unit(benchmark::kMillisecond);

// "保存" of the default text's 7 pages: glyphs, drawing and encoding, on the
// worker threads. Arguments: resolution, picture type (1 JPEG, 2 PNG).
void BM_SavePages(benchmark::State& state) {
    const auto resolution = PictureResolution(state.range(0));
    const auto type = PictureType(state.range(1));
    QTemporaryDir dir;
    NoProgress progress;
    for (auto _ : state) {
        const ChineseCopybookPages pages(*assets().glyphs, assets().pageNumbers, DefaultText,
                                         ChineseCopybookSettings(), 0.75);
        const PageFilesRun run = writeCopybookPageFiles(pages, dir.path() + QLatin1Char('/'), type,
                                                        resolution, progress);
        if (!run.complete())
            state.SkipWithError("a page was not written");
    }
    state.counters["peak_rss_MB"] = peakMegabytes();
}
BENCHMARK(BM_SavePages)
    ->Args({1, 1})
    ->Args({2, 1})
    ->Args({2, 2})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

// Only the encoding of the same 7 page pictures, drawn beforehand, one after
// another on one thread.
void BM_EncodeOnly(benchmark::State& state) {
    const auto resolution = PictureResolution(state.range(0));
    QTemporaryDir dir;
    const ChineseCopybookPages pages(*assets().glyphs, assets().pageNumbers, DefaultText,
                                     ChineseCopybookSettings(), 0.75);
    std::vector<QImage> pictures;
    for (int page = 1; page <= pages.pageCount(); ++page)
        pictures.push_back(RenderCopybookPage(pages, page, PictureType::Jpg, resolution));
    for (auto _ : state)
        for (std::size_t i = 0; i < pictures.size(); ++i)
            benchmark::DoNotOptimize(SavePictureFile(
                pictures[i], dir.filePath(QStringLiteral("%1.jpg").arg(i + 1)), PictureType::Jpg));
}
BENCHMARK(BM_EncodeOnly)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Only the drawing of the same 7 pages, one after another on one thread.
void BM_DrawOnly(benchmark::State& state) {
    const auto resolution = PictureResolution(state.range(0));
    ChineseCopybookSettings settings;
    if (state.range(1) == 1)
        settings.gridStyle = GridStyle::None;
    if (state.range(1) == 2)
        settings.gridLineStyle = GridLineStyle::SolidOuterSolidInner;
    if (state.range(1) >= 3) {
        settings.tracingRows = 0;
        settings.modelCopy = false;
    }
    if (state.range(1) == 4) {
        settings.gridStyle = GridStyle::None;
        settings.pageNumbers = false;
    }
    const ChineseCopybookPages pages(*assets().glyphs, assets().pageNumbers, DefaultText, settings,
                                     0.75);
    QImage bitmap;
    for (auto _ : state)
        for (int page = 1; page <= pages.pageCount(); ++page) {
            bitmap =
                RenderCopybookPage(pages, page, PictureType::Jpg, resolution, std::move(bitmap));
            benchmark::DoNotOptimize(bitmap.constBits());
        }
}
BENCHMARK(BM_DrawOnly)
    ->ArgsProduct({{1}, {0, 1, 2, 3, 4}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_BitmapOnly(benchmark::State& state) {
    for (auto _ : state)
        for (int page = 1; page <= 7; ++page)
            benchmark::DoNotOptimize(
                NewPictureBitmap(2480, 3508, PictureResolution::Dpi300, PictureType::Jpg)
                    .constBits());
}
BENCHMARK(BM_BitmapOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

// 150 characters of three rows each: 30 pages.
QString thirtyPagesOfText() {
    return DefaultText.repeated(5).left(150);
}

// "导出PDF" of 30 pages: glyphs, vector drawing and the PDF file, on one
// thread. Compare with DrawThirtyPages96: the same pages on 96-dpi images.
// Most of the difference is Qt's zlib at its fixed default level
// compressing the page contents (perf: about 57 % of the run).
void BM_PdfThirtyPages(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("30.pdf"));
    NoProgress progress;
    for (auto _ : state) {
        const ChineseCopybookPages pages(*assets().glyphs, assets().pageNumbers,
                                         thirtyPagesOfText(), ChineseCopybookSettings(), 0.75);
        if (!writeCopybookPdf(pages, path, QStringLiteral("语文汉字字帖"), progress).complete())
            state.SkipWithError("the PDF was not written");
    }
    state.counters["pdf_kB"] = QFileInfo(path).size() / 1024.0;
}
// The pages are drawn on the thread pool: CPU is the whole process's.
BENCHMARK(BM_PdfThirtyPages)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// The same "导出PDF" of 30 pages with 拼音格 and 笔顺, without (0) and with
// (1) "笔画名称": the text is cut to the first 30 pages. Compare with
// PdfThirtyPages, today's plain pages.
void BM_PdfThirtyPagesWithExtras(benchmark::State& state) {
    ChineseCopybookSettings settings;
    settings.pinyinGrid = true;
    settings.strokeOrderLine = true;
    settings.strokeNames = state.range(0) == 1;
    QString text = thirtyPagesOfText();
    while (ChineseCopybookPages(*assets().glyphs, assets().pageNumbers, text, settings, 0.75)
               .pageCount() > 30)
        text.chop(1);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("30.pdf"));
    NoProgress progress;
    for (auto _ : state) {
        const ChineseCopybookPages pages(*assets().glyphs, assets().pageNumbers, text, settings,
                                         0.75);
        if (!writeCopybookPdf(pages, path, QStringLiteral("语文汉字字帖"), progress).complete())
            state.SkipWithError("the PDF was not written");
    }
    state.counters["characters"] = double(text.size());
    state.counters["pdf_kB"] = QFileInfo(path).size() / 1024.0;
}
BENCHMARK(BM_PdfThirtyPagesWithExtras)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// "导出PDF" of every character with the stroke-order line, hollow tracing
// and the pinyin band (2,256 pages), and of 10,000 pages of one character:
// the file is written as the pages are made, so memory grows with the
// distinct outlines only. Run each in a process of its own to read its
// peak_rss_MB, e.g. --benchmark_filter=PdfLarge/0.
void BM_PdfLarge(benchmark::State& state) {
    const bool allCharacters = state.range(0) == 0;
    ChineseCopybookSettings settings;
    if (allCharacters) {
        settings.strokeOrderLine = true;
        settings.hollowTracing = true;
        settings.pinyinGrid = true;
    }
    const QString text = allCharacters ? assets().all() : QStringLiteral("永").repeated(50'000);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.pdf"));
    NoProgress progress;
    int pageCount = 0;
    for (auto _ : state) {
        const ChineseCopybookPages pages(*assets().glyphs, assets().pageNumbers, text, settings,
                                         0.75);
        pageCount = pages.pageCount();
        if (!writeCopybookPdf(pages, path, QStringLiteral("语文汉字字帖"), progress).complete())
            state.SkipWithError("the PDF was not written");
    }
    state.counters["pages"] = pageCount;
    state.counters["ms_per_page"] =
        benchmark::Counter(double(pageCount) * double(state.iterations()) / 1000.0,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["pdf_MB"] = QFileInfo(path).size() / 1048576.0;
    state.counters["peak_rss_MB"] = peakMegabytes();
}
BENCHMARK(BM_PdfLarge)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// "导出PDF" and momiao-copybook with every option (拼音格, 笔顺, 笔画名称, 空心)
// for 1,000, all 6,967 and 10,000 characters (the supported characters, then
// again from the first), as single characters (0), words (1) or a 看拼音写词语
// worksheet with answer pages (2); the glyphs gathered beforehand as the tab
// gathers them (0) or fetched by each page as it is drawn, as momiao-copybook
// does (1). Run each in a process of its own to read its peak_rss_MB, and
// with MOMIAO_THREADS=1 for one thread, e.g.
//   MOMIAO_THREADS=1 copybook_bench --benchmark_filter='PdfEveryOption/6967/0/1'
void BM_PdfEveryOption(benchmark::State& state) {
    const QString supported = assets().tables.supportedChars.text();
    const auto count = qsizetype(state.range(0));
    QString text = supported.repeated(int(count / supported.size()) + 1).left(count);
    ChineseCopybookSettings settings;
    settings.pinyinGrid = true;
    settings.strokeOrderLine = true;
    settings.strokeNames = true;
    settings.hollowTracing = true;
    if (state.range(1) > 0) {
        QStringList words;
        for (qsizetype i = 0; i < text.size(); i += 2)
            words << text.mid(i, 2);
        text = words.join(QLatin1Char(' '));
        settings.content =
            state.range(1) == 1 ? CopybookContent::Words : CopybookContent::PinyinToWords;
        settings.answerPages = true;
    }
    const bool streamed = state.range(2) == 1;
    // Not owned: the assets outlive the run.
    const std::shared_ptr<const GlyphSource> glyphs(assets().glyphs.get(), [](const auto*) {});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("every.pdf"));
    NoProgress progress;
    int pageCount = 0;
    for (auto _ : state) {
        const std::unique_ptr<ChineseCopybookPages> pages =
            streamed ? std::make_unique<ChineseCopybookPages>(glyphs, assets().pageNumbers, text,
                                                              settings, 0.75)
                     : std::make_unique<ChineseCopybookPages>(*glyphs, assets().pageNumbers, text,
                                                              settings, 0.75);
        pageCount = pages->pageCount();
        if (!writeCopybookPdf(*pages, path, QStringLiteral("语文汉字字帖"), progress).complete())
            state.SkipWithError("the PDF was not written");
    }
    state.counters["pages"] = pageCount;
    state.counters["pdf_MB"] = QFileInfo(path).size() / 1048576.0;
    state.counters["peak_rss_MB"] = peakMegabytes();
}
BENCHMARK(BM_PdfEveryOption)
    ->ArgsProduct({{1000, 6967, 10000}, {0, 1, 2}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The same 30 pages with their glyphs, drawn one after another on a 96-dpi
// page bitmap each.
void BM_DrawThirtyPages96(benchmark::State& state) {
    QImage bitmap;
    for (auto _ : state) {
        const ChineseCopybookPages pages(*assets().glyphs, assets().pageNumbers,
                                         thirtyPagesOfText(), ChineseCopybookSettings(), 0.75);
        for (int page = 1; page <= pages.pageCount(); ++page) {
            bitmap = RenderCopybookPage(pages, page, PictureType::Jpg, PictureResolution::Dpi96,
                                        std::move(bitmap));
            benchmark::DoNotOptimize(bitmap.constBits());
        }
    }
}
BENCHMARK(BM_DrawThirtyPages96)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The word copybook a teacher makes for a term: two-character words of the
// sample text, with 拼音格 and 笔顺, as many as make 30 pages.
ChineseCopybookSettings wordSettings() {
    ChineseCopybookSettings settings;
    settings.content = CopybookContent::Words;
    settings.pinyinGrid = true;
    settings.strokeOrderLine = true;
    return settings;
}

QString thirtyPagesOfWords() {
    static const QString words = [] {
        const QString characters = DefaultText.repeated(20);
        QStringList all;
        for (qsizetype i = 0; i + 1 < characters.size(); i += 2)
            all << characters.mid(i, 2);
        const auto pagesOf = [&all](qsizetype count) {
            return ChineseCopybookPages(*assets().glyphs, assets().pageNumbers,
                                        all.first(count).join(QLatin1Char(' ')), wordSettings(),
                                        0.75, 1, 0)
                .pageCount();
        };
        // The most words that still fit on 30 pages.
        qsizetype low = 1;
        qsizetype high = all.size();
        while (low < high) {
            const qsizetype middle = (low + high + 1) / 2;
            if (pagesOf(middle) <= 30)
                low = middle;
            else
                high = middle - 1;
        }
        return all.first(low).join(QLatin1Char(' '));
    }();
    return words;
}

// "导出PDF" of the 30-page word copybook: compare with PdfThirtyPages.
void BM_PdfThirtyWordPages(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("words.pdf"));
    NoProgress progress;
    const QString text = thirtyPagesOfWords();
    int pageCount = 0;
    for (auto _ : state) {
        const ChineseCopybookPages pages(*assets().glyphs, assets().pageNumbers, text,
                                         wordSettings(), 0.75);
        pageCount = pages.pageCount();
        if (!writeCopybookPdf(pages, path, QStringLiteral("语文汉字字帖"), progress).complete())
            state.SkipWithError("the PDF was not written");
    }
    state.counters["pages"] = pageCount;
    state.counters["pdf_kB"] = QFileInfo(path).size() / 1024.0;
}
BENCHMARK(BM_PdfThirtyWordPages)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// A setting changed on a word copybook or a worksheet: page 1 gathered and
// redrawn. Argument: 1 词语 with 拼音格 and 笔顺, 2 看拼音写词语 with its
// answer page (the answer page drawn).
void BM_WordPreview(benchmark::State& state) {
    ChineseCopybookSettings settings = wordSettings();
    int page = 1;
    if (state.range(0) == 2) {
        settings.content = CopybookContent::PinyinToWords;
        settings.answerPages = true;
        page = 2;
    }
    const QString text = thirtyPagesOfWords();
    QImage image(794, 1123, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        const ChineseCopybookPages pages(*assets().glyphs, assets().pageNumbers, text, settings,
                                         0.75, page, page);
        benchmark::DoNotOptimize(DrawCopybookPreview(image, pages, page, 0.75, 96.0 / 72));
    }
}
BENCHMARK(BM_WordPreview)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
