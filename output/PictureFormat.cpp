// SPDX-License-Identifier: MIT
#include "output/PictureFormat.h"

#include "output/PixelMemory.h"
#include "output/PngEncoder.h"
#include "output/WholeFileWrite.h"
#include "strokes/SheetLayout.h"

#include <QCoreApplication>
#include <QImageWriter>
#include <QPainter>
#include <cmath>

namespace {

struct TypeInfo {
    const char* mimeType;
    const char* extension;
};
constexpr TypeInfo Types[] = {{"image/bmp", ".bmp"}, {"image/jpeg", ".jpg"}, {"image/png", ".png"}};
constexpr int DotsPerInch[] = {96, 300, 600};

} // namespace

QString pictureMimeType(PictureType type) {
    return QString::fromLatin1(Types[int(type)].mimeType);
}

QString pictureExtension(PictureType type) {
    return QString::fromLatin1(Types[int(type)].extension);
}

int pictureDotsPerInch(PictureResolution resolution) {
    return DotsPerInch[int(resolution)];
}

long double picturePixelsPerPoint(PictureResolution resolution) {
    return static_cast<long double>(pictureDotsPerInch(resolution)) / 72.0L;
}

int picturePixels(int points, PictureResolution resolution) {
    return truncToInt(points * picturePixelsPerPoint(resolution));
}

int FindEncoderByMime(const QString& mimeType, QByteArray& format) {
    const QList<QByteArray> mimeTypes = QImageWriter::supportedMimeTypes();
    int found = -1;
    for (int i = 0; i < mimeTypes.size(); ++i)
        if (QString::fromLatin1(mimeTypes[i]) == mimeType)
            found = i;
    if (found < 0)
        return -1;
    const QList<QByteArray> formats = QImageWriter::imageFormatsForMimeType(mimeTypes[found]);
    if (formats.isEmpty())
        return -1;
    format = formats.first();
    return found;
}

namespace {

// BMP and JPEG carry no alpha: an opaque surface is drawn on white and
// handed to their writers as it is, so colours stay true.
bool opaquePicture(PictureType type) {
    return type != PictureType::Png;
}

void clearPicture(QImage& image, PictureResolution resolution, PictureType type) {
    const int dotsPerMeter = qRound(pictureDotsPerInch(resolution) / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(opaquePicture(type) ? Qt::white : Qt::transparent);
}

QImage::Format pictureFormat(PictureType type) {
    return opaquePicture(type) ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
}

} // namespace

QImage NewPictureBitmap(int width, int height, PictureResolution resolution, PictureType type) {
    if (!imageSizeAllowed(QSize(width, height)))
        return {};
    QImage image = pooledImage(width, height, pictureFormat(type));
    if (image.isNull())
        return image;
    clearPicture(image, resolution, type);
    return image;
}

void ReusePictureBitmap(QImage& image, int width, int height, PictureResolution resolution,
                        PictureType type) {
    if (image.size() == QSize(width, height) && image.format() == pictureFormat(type) &&
        !image.isNull())
        clearPicture(image, resolution, type);
    else
        image = NewPictureBitmap(width, height, resolution, type);
}

namespace {

QImage onWhite(const QImage& image) {
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.setDotsPerMeterX(image.dotsPerMeterX());
    flat.setDotsPerMeterY(image.dotsPerMeterY());
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    return flat;
}

// Our PNG encoder holds the picture's compressed rows beside it, and Qt's
// writer a converted copy of the picture; yet above this many bytes of
// pixels (a 600-dpi A4 page is 139 MB) Qt's writer, a little smaller and
// streaming, writes the page as it always did.
constexpr qsizetype LargestPictureForOwnPngEncoder = 64 * 1024 * 1024;

// PNG goes through our own encoder, the others (and very large PNG pages)
// through Qt's writers.
WriteResult writePicture(QIODevice& file, const QImage& image, const QByteArray& format,
                         PictureType type) {
    const auto written = [](bool done, const QString& reason) {
        return done ? WriteResult::ok()
                    : WriteResult::failed(WriteResult::Kind::WriteFailed, reason);
    };
    if (type == PictureType::Png && image.sizeInBytes() <= LargestPictureForOwnPngEncoder) {
        const QByteArray png = encodePng(image);
        if (png.isEmpty())
            return WriteResult::failed(
                WriteResult::Kind::WriteFailed,
                QCoreApplication::translate("PictureFormat", "内存不足，无法生成PNG图片"));
        return written(file.write(png) == png.size(), file.errorString());
    }
    QImageWriter writer(&file, format);
    // Alpha would turn black in BMP and JPEG: anything not drawn on an opaque
    // picture is first laid on white.
    const bool flatten = type != PictureType::Png && image.hasAlphaChannel();
    const bool done = writer.write(flatten ? onWhite(image) : image);
    return written(done, writer.errorString());
}

} // namespace

qint64 pictureWorkingBytes(QSize size, PictureType type) {
    const qint64 bitmap = qint64(std::max(0, size.width())) * std::max(0, size.height()) * 4;
    // PNG: our encoder's compressed rows (a sixteenth of the bitmap is ample
    // for our pictures' rows) and its own few rows and window; or Qt's
    // writer's converted copy for a very large one. Qt's JPEG and BMP writers
    // convert a row at a time.
    qint64 encoder = 0;
    if (type == PictureType::Png)
        encoder = bitmap <= LargestPictureForOwnPngEncoder
                      ? bitmap / 16 + pngEncoderWorkingBytes(size.width())
                      : bitmap + bitmap / 8;
    constexpr qint64 Overhead = 1 << 20;
    return bitmap + encoder + Overhead;
}

WriteResult SavePictureFile(const QImage& image, const QString& path, PictureType type) {
    QByteArray format;
    if (FindEncoderByMime(pictureMimeType(type), format) < 0)
        return WriteResult::failed(
            WriteResult::Kind::WriteFailed,
            QCoreApplication::translate("PictureFormat", "没有%1图片的编码器")
                .arg(pictureMimeType(type)));
    return writeWholeFile(path,
                          [&](QIODevice& file) { return writePicture(file, image, format, type); });
}

QString picturePathForType(const QString& chosenPath, PictureType type) {
    const qsizetype lastSeparator = chosenPath.lastIndexOf(QLatin1Char('/'));
    const qsizetype lastDot = chosenPath.lastIndexOf(QLatin1Char('.'));
    const QString stem = lastDot > lastSeparator ? chosenPath.left(lastDot) : chosenPath;
    return stem + pictureExtension(type);
}
