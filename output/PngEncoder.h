// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>

// The PNG file of `image`: 8 bits per channel, RGBA with straight alpha when
// the image has alpha, RGB otherwise, and the image's dots per metre in a
// pHYs chunk. Every row uses the Up filter and the rows are deflated in one
// piece with libdeflate, which is several times faster than Qt's writer
// (adaptive filtering through zlib) at about the same size for our pictures,
// whose rows mostly repeat the row above. Empty when the image is null or
// memory runs out.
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
