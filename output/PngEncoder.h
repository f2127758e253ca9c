// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QImage>

// The PNG file of `image`: 8 bits per channel, RGBA with straight alpha when
// the image has alpha, RGB otherwise, and the image's dots per metre in a
// pHYs chunk. Every row uses the Up filter and the rows are deflated in one
// piece with libdeflate, which is several times faster than Qt's writer
// (adaptive filtering through zlib) at about the same size for our pictures,
// whose rows mostly repeat the row above. Empty when the image is null or
// memory runs out.
QByteArray encodePng(const QImage& image);
