// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>

// The PNG file of `image`, and the image's dots per metre in a pHYs chunk:
// a picture of at most 256 colours as 8-bit indices into its palette (PLTE,
// with each colour's alpha in tRNS when the image has alpha); any other as
// 8 bits per channel, RGBA with straight alpha when the image has alpha, RGB
// otherwise. Every row uses the Up filter and the rows are deflated in one
// piece by runDeflate, made for rows that mostly repeat the row above and
// hold long runs of one byte: several times faster than Qt's writer
// (adaptive filtering through zlib) and than libdeflate at level 6, a sixth
// larger than the latter. Empty when the image is null or memory runs out.
QByteArray encodePng(const QImage& image);

// One frame of an animated PNG: the rectangle it replaces and for how many
// milliseconds it stays.
struct AnimatedPngFrame {
    QPoint offset;
    QImage image;
    int delay = 0;
};

// The animated PNG (APNG) of `frames`, RGBA: the first frame, whole, is
// also the still picture that readers without animation show; each later
// frame replaces its rectangle (blend "source") and stays until the next
// (dispose "none"). `loops`: plays for ever, else once. Empty when the first
// frame is not at the origin or memory runs out.
QByteArray encodeAnimatedPng(const QList<AnimatedPngFrame>& frames, bool loops);
