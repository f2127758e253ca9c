// SPDX-License-Identifier: MIT
// Picture export: PNG encoding against Qt's writer at its defaults, and
// exports of all characters from momiao-export's engine and from the dialog.
//
// Run one group at a time for clean peak-memory figures, e.g.
//   picture_export_bench --benchmark_filter=Png
//   picture_export_bench --benchmark_filter=ExportAll
#include "bench/BenchSupport.h"
#include "output/StrokeExport.h"
#include "tests/support/ScriptedDialogs.h"
#include "ui/Controls.h"
#include "ui/Seams.h"
#include "windows/BatchExportDialog.h"

#include <QApplication>
#include <QDir>
#include <QImageWriter>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThreadPool>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <sys/resource.h>

namespace {

// ---- PNG: today's writer against ours, on the same pictures ----

constexpr int PngCount = 200; // the first 200 characters, as a new user tried

// How PNG pictures were written before: Qt's writer at its defaults (zlib
// level 6, libpng's adaptive filters, premultiplied rows converted one by one).
QString writeWithQtDefaults(const QImage& image, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    QImageWriter writer(&file, "png");
    if (!writer.write(image))
        return writer.errorString();
    return file.commit() ? QString() : file.errorString();
}

QString writeWithOurs(const QImage& image, const QString& path) {
    return SavePictureFile(image, path, PictureType::Png).message;
}

using Writer = QString (*)(const QImage&, const QString&);
const Writer Writers[] = {writeWithQtDefaults, writeWithOurs};
const char* const WriterNames[] = {"qt_defaults", "ours"};

PictureRequest pngAt300() {
    PictureRequest request; // the tab's defaults
    request.type = PictureType::Png;
    request.resolution = PictureResolution::Dpi300;
    return request;
}

// Runs `work(i)` for i in [0, count) on the global pool, both threads busy,
// a bounded number in flight as in the export.
template <typename Work> void onPool(int count, const Work& work) {
    // Shared, so no task touches it after this function has returned.
    auto slots = std::make_shared<QSemaphore>(maxPicturesInFlight());
    for (int i = 0; i < count; ++i) {
        slots->acquire();
        QThreadPool::globalInstance()->start([slots, &work, i] {
            work(i);
            slots->release();
        });
    }
    slots->acquire(maxPicturesInFlight());
}

qint64 folderBytes(const QString& folder) {
    qint64 bytes = 0;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files))
        bytes += file.size();
    return bytes;
}

void reportPng(benchmark::State& state, const QString& folder) {
    state.SetItemsProcessed(state.iterations() * PngCount);
    state.counters["kB_per_picture"] = double(folderBytes(folder)) / PngCount / 1000;
    state.SetLabel(WriterNames[state.range(0)]);
}

// Encoding and writing only, of pictures drawn beforehand.
void BM_PngEncode200(benchmark::State& state) {
    const Writer write = Writers[state.range(0)];
    const PictureRequest request = pngAt300();
    std::vector<QImage> pictures;
    for (const QChar character : assets().all().left(PngCount))
        pictures.push_back(
            renderStrokePicture(*assets().glyphs, QString(character), request).image);
    QTemporaryDir dir;
    for (auto _ : state)
        onPool(PngCount, [&](int i) {
            write(pictures[i], dir.filePath(QString::number(i) + QStringLiteral(".png")));
        });
    reportPng(state, dir.path());
}
BENCHMARK(BM_PngEncode200)
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The whole export of 200 pictures: glyph, drawing, encoding and writing.
void BM_PngExport200(benchmark::State& state) {
    const Writer write = Writers[state.range(0)];
    const PictureRequest request = pngAt300();
    const QString characters = assets().all().left(PngCount);
    QTemporaryDir dir;
    for (auto _ : state) {
        std::vector<std::shared_ptr<const PreparedPicture>> prepared;
        for (const QChar character : characters)
            prepared.push_back(std::make_shared<const PreparedPicture>(
                prepareStrokePicture(*assets().glyphs, QString(character), request)));
        onPool(PngCount, [&](int i) {
            write(drawStrokePicture(*prepared[i], request).image,
                  dir.filePath(QString::number(i) + QStringLiteral(".png")));
        });
    }
    reportPng(state, dir.path());
}
BENCHMARK(BM_PngExport200)
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// ---- All 6763 characters as JPEG at 300 dpi ----

double processSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

// Runs `exportAll` once per iteration and reports pictures per second, the
// process's CPU time per wall time (2 when both cores are busy) and its peak
// resident memory.
template <typename Export> void measureExportAll(benchmark::State& state, Export exportAll) {
    double cpu = 0;
    double wall = 0;
    for (auto _ : state) {
        QTemporaryDir dir;
        const double cpuBefore = processSeconds();
        const auto start = std::chrono::steady_clock::now();
        exportAll(dir.path());
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpu += processSeconds() - cpuBefore;
        state.counters["files"] = double(QDir(dir.path()).entryList(QDir::Files).size());
    }
    state.SetItemsProcessed(state.iterations() * assets().all().size());
    state.counters["cpu_per_wall"] = cpu / wall;
    state.counters["peak_MB"] = peakMegabytes();
}

void BM_ExportAllJpeg300_Engine(benchmark::State& state) {
    measureExportAll(state, [](const QString& folder) {
        ExportOptions options; // the tab's defaults: jpg at 300 dpi
        options.outputFolder = folder;
        options.allCharacters = AllCharacters::Gb2312;
        QString ignored;
        QTextStream errors(&ignored);
        runStrokeExport(options, *assets().glyphs, assets().lists(), errors);
    });
}
BENCHMARK(BM_ExportAllJpeg300_Engine)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The dialog's "导出" with "全部汉字", the same settings and engine.
void BM_ExportAllJpeg300_Dialog(benchmark::State& state) {
    ScriptedDialogs answers;
    setDialogs(&answers);
    BatchExportDialog form;
    form.setSource({assets().glyphs.get(),
                    assets().lists(),
                    [] { return PictureRequest(); },
                    nullptr,
                    {},
                    {}});
    findControl<QRadioButton>(form, "rb2")->click();
    measureExportAll(state, [&](const QString& folder) {
        findControl<QLineEdit>(form, "edt1")->setText(folder + QLatin1Char('/'));
        findControl<QPushButton>(form, "btn2")->click();
    });
    setDialogs(nullptr);
}
BENCHMARK(BM_ExportAllJpeg300_Dialog)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

} // namespace
