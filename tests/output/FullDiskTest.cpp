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
    ASSERT_EQ(SavePictureFile(smallPicture(c.type), kept, c.type), QString());
    const QByteArray good = contents(kept);
    ASSERT_FALSE(QImage::fromData(good).isNull());
    ASSERT_TRUE(disk.fillLeaving(c.large ? 8192 : 0));
    const QStringList before = filesIn(disk.path());

    const QImage picture = c.large ? largePicture(c.type) : smallPicture(c.type);
    for (const QString& path : {kept, disk.filePath(QStringLiteral("new") + extension)}) {
        SCOPED_TRACE(path.toStdString());
        const QString reason = SavePictureFile(picture, path, c.type);
        EXPECT_TRUE(reason.contains(noSpaceReason())) << reason.toStdString();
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

TEST(FullDiskExport, NamesEveryFileItCouldNotWriteAndKeepsTheOldOne) {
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
    for (const QString& name : {QStringLiteral("永.png"), QStringLiteral("远.png")})
        EXPECT_TRUE(
            run.standardError.contains(disk.filePath(name) + QLatin1Char(' ') + noSpaceReason()))
            << run.standardError.toStdString();
    EXPECT_EQ(filesIn(disk.path()),
              (QStringList{QStringLiteral("filler"), QStringLiteral("永.png")}));
    EXPECT_EQ(contents(yong), good);
}

TEST(FullDiskExport, EveryPictureLeftIsWholeAndEveryOtherIsNamed) {
    TinyFileSystem disk("size=256k");
    SKIP_UNLESS_MOUNTED(disk);
    const QString text = QStringLiteral("永远的我们一起学习汉字笔顺天地人和山水日月星辰风云雨雪");
    const ExportRun run =
        runExport({QStringLiteral("--out"), disk.path(), QStringLiteral("--type"),
                   QStringLiteral("bmp"), QStringLiteral("--dpi"), QStringLiteral("96"), text});
    EXPECT_EQ(run.exitCode, 1);
    int written = 0;
    for (const QChar character : text) {
        const QString path = disk.filePath(QString(character) + QStringLiteral(".bmp"));
        SCOPED_TRACE(path.toStdString());
        if (QFile::exists(path)) {
            ++written;
            EXPECT_FALSE(QImage(path).isNull());
        } else {
            EXPECT_TRUE(run.standardError.contains(path + QLatin1Char(' ') + noSpaceReason()))
                << run.standardError.toStdString();
        }
    }
    EXPECT_GT(written, 0);
    EXPECT_LT(written, text.size());
}
