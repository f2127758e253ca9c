// SPDX-License-Identifier: MIT
// Pictures written onto a file system that is full: no broken file, the old
// file kept, and the system's own reason reported.
#include "output/PictureFormat.h"
#include "tests/support/ExportProcess.h"
#include "tests/support/TinyFileSystem.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cstring>
#include <gtest/gtest.h>
#include <ostream>

namespace {

#define SKIP_UNLESS_MOUNTED(disk)                                                                  \
    if (!(disk).mounted())                                                                         \
    GTEST_SKIP() << (disk).mountError().toStdString()

QString noSpaceReason() {
    return QString::fromLocal8Bit(std::strerror(ENOSPC)); // "No space left on device"
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// A picture whose file stays in the writer's buffer until the file is closed.
QImage smallPicture(PictureType type) {
    QImage image = NewPictureBitmap(48, 48, PictureResolution::Dpi96, type);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::blue, 5));
    painter.drawLine(0, 0, 47, 47);
    return image;
}

// A picture too large for the buffer, of noise that no encoder can shrink.
QImage largePicture(PictureType type) {
    QImage image = NewPictureBitmap(300, 300, PictureResolution::Dpi96, type);
    QRandomGenerator random(7);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, random.generate() | 0xff000000u);
    return image;
}

struct FullDiskCase {
    const char* name;
    PictureType type;
    bool large;
};

// The case's name in test lists, rather than its bytes.
void PrintTo(const FullDiskCase& c, std::ostream* out) {
    *out << c.name;
}

class FullDisk : public ::testing::TestWithParam<FullDiskCase> {};

} // namespace

TEST_P(FullDisk, AFailedWriteLeavesNoNewFileKeepsTheOldOneAndSaysWhy) {
    const FullDiskCase c = GetParam();
    TinyFileSystem disk;
    SKIP_UNLESS_MOUNTED(disk);
    const QString extension = pictureExtension(c.type);
    const QString kept = disk.filePath(QStringLiteral("kept") + extension);
    ASSERT_EQ(SavePictureFile(smallPicture(c.type), kept, c.type).message, QString());
    const QByteArray good = contents(kept);
    ASSERT_FALSE(QImage::fromData(good).isNull());
    ASSERT_TRUE(disk.fillLeaving(c.large ? 8192 : 0));
    const QStringList before = filesIn(disk.path());

    const QImage picture = c.large ? largePicture(c.type) : smallPicture(c.type);
    for (const QString& path : {kept, disk.filePath(QStringLiteral("new") + extension)}) {
        SCOPED_TRACE(path.toStdString());
        const WriteResult reason = SavePictureFile(picture, path, c.type);
        EXPECT_EQ(reason.kind, WriteResult::Kind::WriteFailed);
        EXPECT_TRUE(reason.message.contains(noSpaceReason())) << reason.message.toStdString();
        EXPECT_EQ(filesIn(disk.path()), before);
        EXPECT_EQ(contents(kept), good);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryType, FullDisk,
                         ::testing::Values(FullDiskCase{"SmallBmp", PictureType::Bmp, false},
                                           FullDiskCase{"SmallJpeg", PictureType::Jpg, false},
                                           FullDiskCase{"SmallPng", PictureType::Png, false},
                                           FullDiskCase{"LargeBmp", PictureType::Bmp, true},
                                           FullDiskCase{"LargeJpeg", PictureType::Jpg, true},
                                           FullDiskCase{"LargePng", PictureType::Png, true}),
                         [](const ::testing::TestParamInfo<FullDiskCase>& test) {
                             return test.param.name;
                         });

// The lines of the tool's standard error.
QStringList linesOf(const QString& text) {
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

TEST(FullDiskExport, StopsAtTheFirstFileItCannotWriteAndKeepsTheOldOne) {
    TinyFileSystem disk;
    SKIP_UNLESS_MOUNTED(disk);
    const QString yong = disk.filePath(QStringLiteral("永.png"));
    const QStringList small{QStringLiteral("--out"),  disk.path(),
                            QStringLiteral("--type"), QStringLiteral("png"),
                            QStringLiteral("--dpi"),  QStringLiteral("96")};
    ASSERT_EQ(runExport(small + QStringList{QStringLiteral("永")}).exitCode, 0);
    const QByteArray good = contents(yong);
    ASSERT_TRUE(disk.fillLeaving(4096));

    const ExportRun run = runExport({QStringLiteral("--out"), disk.path(), QStringLiteral("--type"),
                                     QStringLiteral("png"), QStringLiteral("--dpi"),
                                     QStringLiteral("600"), QStringLiteral("永远")});
    EXPECT_EQ(run.exitCode, 1);
    ASSERT_EQ(linesOf(run.standardError).size(), 1) << run.standardError.toStdString();
    EXPECT_TRUE(run.standardError.contains(yong + QLatin1Char(' ') + noSpaceReason()))
        << run.standardError.toStdString();
    EXPECT_TRUE(run.standardError.contains(QStringLiteral("0 pictures written")));
    EXPECT_EQ(filesIn(disk.path()),
              (QStringList{QStringLiteral("filler"), QStringLiteral("永.png")}));
    EXPECT_EQ(contents(yong), good);
}

TEST(FullDiskExport, AllCharactersStopWithOneReportOfTheFirstFileNotWritten) {
    TinyFileSystem disk("size=256k");
    SKIP_UNLESS_MOUNTED(disk);
    const ExportRun run = runExport({QStringLiteral("--out"), disk.path(), QStringLiteral("--type"),
                                     QStringLiteral("jpg"), QStringLiteral("--dpi"),
                                     QStringLiteral("96"), QStringLiteral("--all")});
    EXPECT_EQ(run.exitCode, 1);
    // One line of ours, none of the image libraries.
    const QStringList lines = linesOf(run.standardError);
    ASSERT_EQ(lines.size(), 1) << run.standardError.left(2000).toStdString();
    const QStringList written = filesIn(disk.path());
    ASSERT_FALSE(written.isEmpty());
    for (const QString& name : written) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(name.endsWith(QStringLiteral(".jpg")));
        EXPECT_FALSE(QImage(disk.filePath(name)).isNull());
    }
    EXPECT_TRUE(lines[0].contains(noSpaceReason())) << lines[0].toStdString();
    EXPECT_TRUE(
        lines[0].endsWith(QStringLiteral("stopped with %1 pictures written").arg(written.size())))
        << lines[0].toStdString();
    // The picture named is one that is not there.
    const QRegularExpressionMatch named =
        QRegularExpression(QRegularExpression::escape(disk.path()) +
                           QStringLiteral("/(\\S+\\.jpg) "))
            .match(lines[0]);
    ASSERT_TRUE(named.hasMatch()) << lines[0].toStdString();
    EXPECT_FALSE(written.contains(named.captured(1)));
}

TEST(FullDiskExport, TheCountOfPicturesWrittenIsTheCountOfFilesInEveryType) {
    // Pictures in flight when the disk fills up finish or fail each on their
    // own: the count covers exactly those that are there, whole.
    for (const char* type : {"bmp", "jpg", "png"}) {
        SCOPED_TRACE(type);
        TinyFileSystem disk("size=128k");
        SKIP_UNLESS_MOUNTED(disk);
        const ExportRun run = runExport(
            {QStringLiteral("--out"), disk.path(), QStringLiteral("--type"), QLatin1String(type),
             QStringLiteral("--dpi"), QStringLiteral("96"), QStringLiteral("--all")});
        EXPECT_EQ(run.exitCode, 1);
        const QStringList written = filesIn(disk.path());
        for (const QString& name : written)
            EXPECT_FALSE(QImage(disk.filePath(name)).isNull()) << name.toStdString();
        EXPECT_TRUE(run.standardError.endsWith(
            QStringLiteral("stopped with %1 pictures written\n").arg(written.size())))
            << run.standardError.toStdString();
    }
}
