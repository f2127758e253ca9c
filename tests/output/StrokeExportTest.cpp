// SPDX-License-Identifier: MIT
#include "output/StrokeExport.h"

#include "output/HexCodeName.h"
#include "output/WorkInFlight.h"
#include "tests/support/FakeGlyphSource.h"
#include "tests/support/FakeSheetPixels.h"
#include "tests/support/FileContents.h"
#include "tests/support/ScopedThreadCount.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>

namespace {

const QString Gb2312 = QStringLiteral("一永远秦");
const QString Supported = QStringLiteral("㬎一啰永远秦"); // with two beyond GB 2312

struct ExportRun {
    int status = -1;
    QString errors;
};

ExportRun run(const ExportOptions& options) {
    FakeGlyphSource glyphs;
    glyphs.counts.insert(QStringLiteral("㬎"), 3);
    glyphs.counts.insert(QStringLiteral("啰"), 3);
    ExportRun result;
    QTextStream errors(&result.errors);
    result.status = runStrokeExport(options, glyphs, {Supported, Gb2312}, errors);
    return result;
}

ExportOptions pngInto(const QTemporaryDir& dir, QStringList texts) {
    ExportOptions options;
    options.outputFolder = dir.path();
    options.request.type = PictureType::Png;
    options.texts = std::move(texts);
    return options;
}

QStringList files(const QTemporaryDir& dir) {
    return QDir(dir.path()).entryList(QDir::Files, QDir::Name);
}

} // namespace

TEST(HexCodeName, UpperCaseDigitsPerCodePoint) {
    EXPECT_EQ(HexCodeName(QStringLiteral("永")), QStringLiteral("6C38"));
    EXPECT_EQ(HexCodeName(QStringLiteral("一")), QStringLiteral("4E00"));
    EXPECT_EQ(HexCodeName(QString::fromUcs4(U"\U00020000")), QStringLiteral("20000"));
}

TEST(StrokeExport, CharactersSkipWhiteSpaceAndKeepRepeats) {
    EXPECT_EQ(exportCharacters({QStringLiteral(" 永\n远\t永"), QStringLiteral("A")}),
              (QStringList{QStringLiteral("永"), QStringLiteral("远"), QStringLiteral("永"),
                           QStringLiteral("A")}));
    EXPECT_EQ(exportCharacters({QString::fromUcs4(U"\U00020000一")}).size(), 2);
}

TEST(StrokeExport, WritesExactlyWhatSaveStrokePictureWrites) {
    QTemporaryDir dir;
    const ExportRun result = run(pngInto(dir, {QStringLiteral("永 远")}));
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.errors, QString());
    EXPECT_EQ(files(dir), (QStringList{QStringLiteral("永.png"), QStringLiteral("远.png")}));

    FakeGlyphSource glyphs;
    const QString reference = dir.filePath(QStringLiteral("reference.png"));
    ASSERT_EQ(saveStrokePicture(glyphs, QStringLiteral("永"), reference, pngInto(dir, {}).request)
                  .message,
              QString());
    EXPECT_EQ(fileContents(dir.filePath(QStringLiteral("永.png"))), fileContents(reference));

    // Both come from one drawing, so the picture itself is checked too: the
    // 300-dpi sheet of five cells, cell i with strokes 0 … i in black.
    const QImage picture(dir.filePath(QStringLiteral("永.png")));
    ASSERT_EQ(picture.size(), QSize(1512, 329));
    EXPECT_EQ(qRound(picture.dotsPerMeterX() * 0.0254), 300);
    EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0);
    const FakeSheetPixels sheet{picture, glyphs, QStringLiteral("永"), 300 / 72.0};
    for (int cell = 0; cell < 5; ++cell)
        for (int stroke = 0; stroke < 5; ++stroke)
            EXPECT_EQ(sheet.barColour(cell, stroke) == qRgb(0, 0, 0), stroke <= cell)
                << "cell " << cell << ", stroke " << stroke;
}

// --stroke-names: the picture grows by a band under its row, and the band holds
// ink under every cell (永's five names), as "笔画名称" saves it.
TEST(StrokeExport, StrokeNamesAreWrittenUnderTheCells) {
    QTemporaryDir dir;
    ExportOptions options = pngInto(dir, {QStringLiteral("永")});
    ASSERT_EQ(run(options).status, 0);
    const QSize plain = QImage(dir.filePath(QStringLiteral("永.png"))).size();
    options.request.sheet.strokeNames = true;
    options.nameByCode = true;
    ASSERT_EQ(run(options).status, 0);
    const QImage named(dir.filePath(QStringLiteral("6C38.png")));
    ASSERT_EQ(named.width(), plain.width());
    ASSERT_GT(named.height(), plain.height());
    const int cellWidth = named.width() / 5;
    for (int cell = 0; cell < 5; ++cell) {
        int ink = 0;
        for (int y = plain.height(); y < named.height(); ++y)
            for (int x = cell * cellWidth; x < (cell + 1) * cellWidth; ++x)
                ink += qAlpha(named.pixel(x, y)) > 128;
        EXPECT_GT(ink, 0) << "cell " << cell;
    }
}

TEST(StrokeExport, UnsupportedCharactersAreReportedAndTheOthersStillWritten) {
    QTemporaryDir dir;
    const ExportRun result = run(pngInto(dir, {QString::fromUcs4(U"永A\U00020000远")}));
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.errors.contains(QStringLiteral("U+0041"))) << result.errors.toStdString();
    // A character beyond the Basic Multilingual Plane is reported once, whole.
    EXPECT_EQ(result.errors.count(QStringLiteral("U+20000 is not")), 1);
    EXPECT_EQ(result.errors.count(QStringLiteral("is not a supported")), 2);
    EXPECT_EQ(files(dir), (QStringList{QStringLiteral("永.png"), QStringLiteral("远.png")}));
}

TEST(StrokeExport, NamesByCodeWithTheTypesExtension) {
    QTemporaryDir dir;
    ExportOptions options = pngInto(dir, {QStringLiteral("永")});
    options.nameByCode = true;
    options.request.type = PictureType::Bmp;
    EXPECT_EQ(run(options).status, 0);
    EXPECT_EQ(files(dir), QStringList{QStringLiteral("6C38.bmp")});
}

TEST(StrokeExport, AllWritesGb2312AndAllSupportedEveryCharacter) {
    const QStringList gb2312 = {QStringLiteral("4E00.png"), QStringLiteral("6C38.png"),
                                QStringLiteral("79E6.png"), QStringLiteral("8FDC.png")};
    for (const AllCharacters all : {AllCharacters::Gb2312, AllCharacters::Supported}) {
        QTemporaryDir dir;
        ExportOptions options = pngInto(dir, {});
        options.allCharacters = all;
        options.nameByCode = true;
        EXPECT_EQ(run(options).status, 0);
        QStringList expected = gb2312;
        if (all == AllCharacters::Supported)
            expected << QStringLiteral("3B0E.png") << QStringLiteral("5570.png");
        expected.sort();
        EXPECT_EQ(files(dir), expected);
    }
}

TEST(StrokeExport, AMissingFolderIsMade) {
    QTemporaryDir dir;
    ExportOptions options = pngInto(dir, {QStringLiteral("永")});
    options.outputFolder = dir.filePath(QStringLiteral("new/pics"));
    EXPECT_EQ(run(options).status, 0);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("new/pics/永.png"))));
}

TEST(StrokeExport, UnwritableFolderAndPictureProblemsFail) {
    QTemporaryDir dir;
    ExportOptions options = pngInto(dir, {QStringLiteral("永")});
    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    options.outputFolder = dir.filePath(QStringLiteral("file/below"));
    ExportRun result = run(options);
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.errors.contains(QStringLiteral("file/below")));

    options.outputFolder = dir.path();
    options.request.sheet.fontSize = 100000;
    result = run(options);
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.errors.contains(QStringLiteral("图片太大")));
    EXPECT_EQ(files(dir), QStringList{QStringLiteral("file")}); // no picture
}

class StrokeExportOnThreads : public testing::TestWithParam<int> {
protected:
    ScopedThreadCount threads{GetParam()};
};

TEST_P(StrokeExportOnThreads, EngineReportsInOrderAndStartsNothingAfterAStop) {
    QTemporaryDir dir;
    FakeGlyphSource glyphs;
    PictureRequest request;
    request.type = PictureType::Png;
    request.resolution = PictureResolution::Dpi96;
    QList<ExportItem> items;
    for (int i = 0; i < 4 * maxPicturesInFlight() + 5; ++i)
        items.push_back({QStringLiteral("永"), dir.filePath(QStringLiteral("%1.png").arg(i)), {}});
    items[3].problem = QStringLiteral("not drawn");

    QStringList reported;
    ExportHooks hooks;
    QList<WriteResult::Kind> kinds;
    hooks.finished = [&](const ExportItem& item, const WriteResult& result) {
        reported << QFileInfo(item.path).baseName() + (result ? "" : "!");
        kinds << result.kind;
    };
    hooks.stopRequested = [&] { return reported.size() >= 5; };
    exportPictures(items, glyphs, request, hooks);

    ASSERT_GE(reported.size(), 5);
    EXPECT_LE(reported.size(), 5 + maxPicturesInFlight());
    // In the items' order; up to the stop every one, after it those that
    // were being drawn (a picture whose turn had not come is left out).
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(reported[i], QString::number(i) + (i == 3 ? "!" : ""));
    for (int i = 5; i < reported.size(); ++i)
        EXPECT_LT(reported[i - 1].toInt(), reported[i].toInt()) << reported[i].toStdString();
    // An item's own problem is reported as one of drawing, not of writing.
    EXPECT_EQ(kinds[3], WriteResult::Kind::NotDrawn);
    // Only what was reported was written: nothing begun after the stop.
    EXPECT_EQ(files(dir).size(), reported.size() - 1);
}

// However many workers there are, the pictures being drawn at once hold no
// more than the working-memory budget, and one larger than it is drawn alone.
TEST_P(StrokeExportOnThreads, MemoryInFlightStaysWithinTheBudget) {
    for (const auto& [bytes, most] :
         {std::pair{WorkingMemoryBudget / 4, 4}, std::pair{2 * WorkingMemoryBudget, 1}}) {
        std::atomic<int> drawing{0};
        std::atomic<int> seen{0};
        QList<ExportItem> items(24, ExportItem{QStringLiteral("永"), QStringLiteral("x"), {}});
        int reported = 0;
        ExportHooks hooks;
        hooks.finished = [&](const ExportItem&, const WriteResult& result) {
            EXPECT_TRUE(result);
            ++reported;
        };
        exportFiles(
            items,
            [&, bytes = bytes](const ExportItem&) -> ExportJob {
                return {[&] {
                            const int now = ++drawing;
                            for (int before = seen; now > before;)
                                seen.compare_exchange_weak(before, now);
                            QThread::msleep(2);
                            --drawing;
                            return WriteResult::ok();
                        },
                        bytes};
            },
            hooks);
        EXPECT_EQ(reported, 24);
        EXPECT_GE(seen.load(), 1);
        EXPECT_LE(seen.load(), std::min(most, GetParam())) << bytes;
    }
}

INSTANTIATE_TEST_SUITE_P(Workers, StrokeExportOnThreads, testing::Values(1, 64));
