// SPDX-License-Identifier: MIT
#pragma once

#include "output/WriteResult.h"

#include <QByteArray>
#include <QImage>
#include <QString>

// Picture conventions shared by every picture the program writes.

// As the item index of a "图片类型" group.
enum class PictureType { Bmp = 0, Jpg = 1, Png = 2 };

// As the item index of a "分辨率dpi" group.
enum class PictureResolution { Dpi96 = 0, Dpi300 = 1, Dpi600 = 2 };

QString pictureMimeType(PictureType type);
QString pictureExtension(PictureType type); // with the dot: ".jpg"
int pictureDotsPerInch(PictureResolution resolution);

// Points to pixels: the extended-precision value nearest dpi / 72.
long double picturePixelsPerPoint(PictureResolution resolution);

// Whole pixels for whole points, truncated: 30 points at 300 dpi are 124 pixels,
// since 300/72 is held slightly below its true value.
int picturePixels(int points, PictureResolution resolution);

// Index of the image writer for `mimeType` (exact, case-sensitive; a later
// match wins), with the writer's format name in `format`; -1 when none.
int FindEncoderByMime(const QString& mimeType, QByteArray& format);

// A 32-bit picture carrying the resolution's dots per inch: opaque white for
// BMP and JPEG, transparent ARGB for PNG. Null when it is too large to allocate.
QImage NewPictureBitmap(int width, int height, PictureResolution resolution, PictureType type);

// About how much memory drawing a picture of `size` pixels and writing it as
// `type` holds at its peak: the bitmap, and what its encoder needs beside it.
qint64 pictureWorkingBytes(QSize size, PictureType type);
// Makes `image` such a blank picture, keeping its pixel buffer when it has
// the size and format already: drawing many pictures of one size one after
// another then spares a fresh allocation (and its page faults) for each.
void ReusePictureBitmap(QImage& image, int width, int height, PictureResolution resolution,
                        PictureType type);

// Writes `image` to `path` with the encoder of the type, whatever the path's
// extension: Qt's writers at their defaults for BMP and JPEG, which get a
// picture with alpha laid on white first, and encodePng for PNG. Returns ok on success,
// otherwise the reason the file could not be written; a failed write leaves
// any earlier file of that name as it was.
WriteResult SavePictureFile(const QImage& image, const QString& path, PictureType type);

// The chosen file name with its extension, if any, replaced by the type's:
// "pic.jpg" and "pic" both become "pic.png" for PNG.
QString picturePathForType(const QString& chosenPath, PictureType type);
