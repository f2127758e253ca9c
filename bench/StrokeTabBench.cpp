// SPDX-License-Identifier: MIT
// Drawing the stroke-order sheet, saving pictures, and exporting many of them.
#include "bench/BenchSupport.h"
#include "output/StrokeExport.h"
#include "strokes/SheetAids.h"
#include "strokes/StrokeSheet.h"

#include <QTemporaryDir>
#include <QThreadPool>
#include <benchmark/benchmark.h>
#include <future>
#include <memory>

namespace {

const PointScale At96{0.75, 96.0 / 72};

// What the stroke-order tab does for one query: lay out, build the glyph, draw.
void showSheet(const QString& character, const SheetSettings& settings) {
    const SheetGeometry geometry = sheetGeometry(settings, At96.pointsPerPixel);
    int zx = 0;
    int zy = 0;
    const int strokes = assets().glyphs->strokeCount(character, geometry.emSize, zx, zy);
    const SheetLayout layout = layoutScreenSheet(geometry, strokes, {986, 394}, At96);
    const StrokeGlyph glyph = sheetGlyph(*assets().glyphs, character, geometry.emSize,
                                         QPointF(layout.left + zx, layout.top + zy), settings);
    const QList<QPainterPath> numbers =
        sheetStrokeNumbers(*assets().glyphs, layout, glyph, settings);
    QImage image = renderSheetImage(layout, glyph, settings, At96.pixelsPerPoint, 1.0, numbers);
    benchmark::DoNotOptimize(image.constBits());
}

void BM_ShowStrokeSheet(benchmark::State& state, const QString& character) {
    for (auto _ : state)
        showSheet(character, SheetSettings());
}
BENCHMARK_CAPTURE(BM_ShowStrokeSheet, Yong5Strokes, QStringLiteral("永"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ShowStrokeSheet, Luo11StrokesBeyondGb2312, QStringLiteral("啰"))
    ->Unit(benchmark::kMillisecond);

// What start-up reads first: the character lists and direction tables of
// GB 2312 and of the characters beyond it.
void BM_LoadCharTables(benchmark::State& state) {
    for (auto _ : state) {
        const CharTables tables = LoadCharTables(QStringLiteral("kt6763"));
        benchmark::DoNotOptimize(tables.supportedChars.size());
    }
}
BENCHMARK(BM_LoadCharTables)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ShowStrokeSheet, Xin20Strokes, QStringLiteral("馨"))
    ->Unit(benchmark::kMillisecond);

// The same with every learning aid on: the highlight, the radical's colour
// and the stroke numbers.
void BM_ShowStrokeSheetWithAids(benchmark::State& state, const QString& character) {
    SheetSettings settings;
    settings.highlightNewStroke = true;
    settings.colorRadical = true;
    settings.strokeNumbers = true;
    for (auto _ : state)
        showSheet(character, settings);
}
BENCHMARK_CAPTURE(BM_ShowStrokeSheetWithAids, Xin20Strokes, QStringLiteral("馨"))
    ->Unit(benchmark::kMillisecond);

void BM_SaveStrokePicture(benchmark::State& state) {
    QTemporaryDir dir;
    PictureRequest request;
    request.type = PictureType(state.range(0));
    request.resolution = PictureResolution(state.range(1));
    const QString path = dir.filePath(QStringLiteral("pic") + pictureExtension(request.type));
    for (auto _ : state)
        saveStrokePicture(*assets().glyphs, QStringLiteral("永"), path, request);
    state.SetLabel(QStringLiteral("%1 %2 dpi")
                       .arg(pictureExtension(request.type))
                       .arg(pictureDotsPerInch(request.resolution))
                       .toStdString());
}
BENCHMARK(BM_SaveStrokePicture)->ArgsProduct({{0, 1, 2}, {0, 1, 2}})->Unit(benchmark::kMillisecond);

constexpr int ExportCount = 500;

ExportOptions exportOptions(const QTemporaryDir& dir) {
    ExportOptions options; // the tab's defaults: jpg at 300 dpi
    options.outputFolder = dir.path();
    options.texts = {assets().tables.supportedChars.text().left(ExportCount)};
    return options;
}

// momiao-export of 500 characters: glyphs, drawing and encoding.
void BM_Export500(benchmark::State& state) {
    QTemporaryDir dir;
    const ExportOptions options = exportOptions(dir);
    QString ignored;
    QTextStream errors(&ignored);
    for (auto _ : state)
        runStrokeExport(options, *assets().glyphs, assets().lists(), errors);
}
BENCHMARK(BM_Export500)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// Only the encoding of the same 500 pictures, drawn beforehand, with the same
// encoder and the same threads.
void BM_EncodeOnly500(benchmark::State& state) {
    QTemporaryDir dir;
    const ExportOptions options = exportOptions(dir);
    std::vector<QImage> pictures;
    for (const QString& character : exportCharacters(options.texts))
        pictures.push_back(renderStrokePicture(*assets().glyphs, character, options.request).image);
    for (auto _ : state) {
        std::vector<std::future<WriteResult>> written;
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            auto promise = std::make_shared<std::promise<WriteResult>>();
            written.push_back(promise->get_future());
            const QString path = dir.filePath(QString::number(i) + QStringLiteral(".jpg"));
            QThreadPool::globalInstance()->start([promise, path, &pictures, i] {
                promise->set_value(SavePictureFile(pictures[i], path, PictureType::Jpg));
            });
        }
        for (auto& result : written)
            benchmark::DoNotOptimize(result.get());
    }
}
BENCHMARK(BM_EncodeOnly500)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// Only the drawing of the same 500 pictures, on one thread: what the export
// adds to the encoding.
void BM_DrawOnly500(benchmark::State& state) {
    QTemporaryDir dir;
    const ExportOptions options = exportOptions(dir);
    std::vector<PreparedPicture> prepared;
    for (const QString& character : exportCharacters(options.texts))
        prepared.push_back(prepareStrokePicture(*assets().glyphs, character, options.request));
    for (auto _ : state)
        for (const PreparedPicture& picture : prepared)
            benchmark::DoNotOptimize(drawStrokePicture(picture, options.request).image.constBits());
}
BENCHMARK(BM_DrawOnly500)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
