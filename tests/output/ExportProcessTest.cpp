// SPDX-License-Identifier: MIT
// momiao-export run as a process, as a script would run it.
#include "tests/support/ExportProcess.h"

#include "tests/support/CharactersFromAnimcjk.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

TEST(ExportProcess, WritesThePicturesAndReportsUnsupportedCharacters) {
    QTemporaryDir dir;
    const ExportRun run = runExport({QStringLiteral("--out"), dir.path(), QStringLiteral("--type"),
                                     QStringLiteral("png"), QStringLiteral("--dpi"),
                                     QStringLiteral("96"), QStringLiteral("永 A一啰")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.standardError.contains(QStringLiteral("U+0041")))
        << run.standardError.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("一.png"), QStringLiteral("啰.png"),
                           QStringLiteral("永.png")}));
    // 啰, beyond GB 2312: eleven strokes, two rows of cells.
    EXPECT_EQ(QImage(dir.filePath(QStringLiteral("啰.png"))).height(), 2 * 105 - 10);
    const QImage yong(dir.filePath(QStringLiteral("永.png")));
    EXPECT_EQ(yong.size(), QSize(484, 105)); // five strokes at 96 dpi
    EXPECT_EQ(qAlpha(yong.pixel(0, 0)), 0);
}

// Standard error here is a pipe: the reports alone unless --progress asks for
// the bar, which a report then follows on a line of its own.
TEST(ExportProcess, ShowsItsProgressOnAPipeOnlyWhenAskedFor) {
    QTemporaryDir dir;
    const QStringList arguments{QStringLiteral("--out"), dir.path(), QStringLiteral("--dpi"),
                                QStringLiteral("96"), QStringLiteral("永一A")};
    const ExportRun plain = runExport(arguments);
    EXPECT_EQ(plain.standardError.count(QLatin1Char('\n')), 1) << plain.standardError.toStdString();
    EXPECT_FALSE(plain.standardError.contains(QLatin1Char('\r')));
    const ExportRun shown = runExport(QStringList{QStringLiteral("--progress")} + arguments);
    EXPECT_TRUE(shown.standardError.contains(QStringLiteral("3/3 pictures")))
        << shown.standardError.toStdString();
    EXPECT_TRUE(shown.standardError.contains(QStringLiteral("\nmomiao-export: A: U+0041")))
        << shown.standardError.toStdString();
    const ExportRun quiet =
        runExport(QStringList{QStringLiteral("--quiet"), QStringLiteral("--progress")} + arguments);
    EXPECT_EQ(quiet.standardError, plain.standardError);
}

TEST(ExportProcess, WritesEveryCharacterFromAnimcjkWithARowOfCellsPerEightStrokes) {
    QTemporaryDir dir;
    QString all;
    for (const auto& [code, strokes] : CharactersFromAnimcjk)
        all += QString::fromUcs4(&code, 1);
    const ExportRun run =
        runExport({QStringLiteral("--out"), dir.path(), QStringLiteral("--type"),
                   QStringLiteral("png"), QStringLiteral("--dpi"), QStringLiteral("96"),
                   QStringLiteral("--name"), QStringLiteral("code"), all});
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), std::size(CharactersFromAnimcjk));
    // Eight cells to a row: 105 pixels for one row, 94 or 95 more for each other
    // (the cell pitch is not a whole number of pixels at 96 dpi).
    std::map<int, int> heightOfRows;
    for (const auto& [code, strokes] : CharactersFromAnimcjk) {
        const QString name =
            QString::number(uint(code), 16).toUpper().rightJustified(4, QLatin1Char('0')) +
            QStringLiteral(".png");
        const QImage picture(dir.filePath(name));
        ASSERT_FALSE(picture.isNull()) << name.toStdString();
        const int rows = (strokes + 7) / 8;
        const auto [known, added] = heightOfRows.emplace(rows, picture.height());
        EXPECT_EQ(picture.height(), known->second) << name.toStdString();
    }
    EXPECT_EQ(heightOfRows.begin()->second, 105);
    for (auto row = std::next(heightOfRows.begin()); row != heightOfRows.end(); ++row) {
        const int more =
            (row->second - std::prev(row)->second) / (row->first - std::prev(row)->first);
        EXPECT_TRUE(more == 94 || more == 95) << row->first << " rows: " << row->second;
    }
    EXPECT_EQ(heightOfRows.rbegin()->first, 5); // 齉, 36 strokes
}

TEST(ExportProcess, HelpBadOptionsAndUnwritableFolders) {
    const ExportRun help = runExport({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.standardOutput.contains(QStringLiteral("--out DIR")));

    const ExportRun bad =
        runExport({QStringLiteral("--dpi"), QStringLiteral("72"), QStringLiteral("永")});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_TRUE(bad.standardError.contains(QStringLiteral("--dpi")));

    // Not a folder that can be made: /proc takes no new entries, even from root.
    const QString folder = QStringLiteral("/proc/momiao-export-test");
    const ExportRun unwritable = runExport({QStringLiteral("--out"), folder, QStringLiteral("永")});
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_TRUE(unwritable.standardError.contains(folder));
}

TEST(ExportProcess, ReadsTheTextFromStandardInput) {
    QTemporaryDir dir;
    QProcess process;
    process.start(QStringLiteral(MOMIAO_EXPORT_PATH),
                  {QStringLiteral("--out"), dir.path(), QStringLiteral("--dpi"),
                   QStringLiteral("96"), QStringLiteral("--text-file"), QStringLiteral("-")});
    process.write(QStringLiteral("永\n一").toUtf8());
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(120000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("一.jpg"), QStringLiteral("永.jpg")}));
}

TEST(ExportProcess, WritesAnimatedGifsOfEachCharacter) {
    QTemporaryDir dir;
    const ExportRun run =
        runExport({QStringLiteral("--out"), dir.path(), QStringLiteral("--animation"),
                   QStringLiteral("gif"), QStringLiteral("--anim-size"), QStringLiteral("200"),
                   QStringLiteral("--steps"), QStringLiteral("--no-loop"), QStringLiteral("永一")});
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("一.gif"), QStringLiteral("永.gif")}));
    QImageReader yong(dir.filePath(QStringLiteral("永.gif")));
    EXPECT_EQ(yong.size(), QSize(200, 200));
    EXPECT_EQ(yong.imageCount(), 6); // the empty cell and five strokes
    EXPECT_EQ(yong.loopCount(), 0);
}
