// SPDX-License-Identifier: MIT
// momiao-export run as a process, as a script would run it.
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Finished {
    int exitCode = -1;
    QString standardError;
    QString standardOutput;
};

// Runs the tool with no display at all: no X server, no platform chosen.
Finished runExport(const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(MOMIAO_EXPORT_PATH), arguments);
    process.waitForFinished(120000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError()),
            QString::fromUtf8(process.readAllStandardOutput())};
}

} // namespace

TEST(ExportProcess, WritesThePicturesAndReportsUnsupportedCharacters) {
    QTemporaryDir dir;
    const Finished run = runExport({QStringLiteral("--out"), dir.path(), QStringLiteral("--type"),
                                    QStringLiteral("png"), QStringLiteral("--dpi"),
                                    QStringLiteral("96"), QStringLiteral("永 A一")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.standardError.contains(QStringLiteral("U+0041")))
        << run.standardError.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("一.png"), QStringLiteral("永.png")}));
    const QImage yong(dir.filePath(QStringLiteral("永.png")));
    EXPECT_EQ(yong.size(), QSize(484, 105)); // five strokes at 96 dpi
    EXPECT_EQ(qAlpha(yong.pixel(0, 0)), 0);
}

TEST(ExportProcess, HelpBadOptionsAndUnwritableFolders) {
    const Finished help = runExport({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.standardOutput.contains(QStringLiteral("--out DIR")));

    const Finished bad =
        runExport({QStringLiteral("--dpi"), QStringLiteral("72"), QStringLiteral("永")});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_TRUE(bad.standardError.contains(QStringLiteral("--dpi")));

    // Not a folder that can be made: /proc takes no new entries, even from root.
    const QString folder = QStringLiteral("/proc/momiao-export-test");
    const Finished unwritable = runExport({QStringLiteral("--out"), folder, QStringLiteral("永")});
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_TRUE(unwritable.standardError.contains(folder));
}
