// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QSize>
#include <memory>

// The PNG file of `image`, and the image's dots per metre in a pHYs chunk:
// a picture of at most 256 colours as 8-bit indices into its palette (PLTE,
// with each colour's alpha in tRNS when the image has alpha); any other as
// 8 bits per channel, RGBA with straight alpha when the image has alpha, RGB
// otherwise. Every row uses the Up filter and the rows are deflated as they
// come by RunDeflater, made for rows that mostly repeat the row above and
// hold long runs of one byte: several times faster than Qt's writer
// (adaptive filtering through zlib) and than libdeflate at level 6, a sixth
// larger than the latter. Empty when the image is null or memory runs out.
QByteArray encodePng(const QImage& image);

class PngRowPacker;

// About how much memory the strip encoder of a picture `width` pixels wide
// holds besides the strips it is given and the compressed rows: the rows it
// converts at a time, the row above and the deflater's window and tables.
qint64 pngEncoderWorkingBytes(int width);

// encodePng's file of a picture given a strip of rows at a time, top down,
// each strip filtered and deflated as it comes, so that only a strip, the
// row above it and the deflate window are held besides the compressed rows:
// the same file byte for byte as encodePng of the whole picture. The palette
// is tried first; when a strip brings a 257th colour the encoder turns to
// the pixels' own bytes and asks for every row again from the top.
class PngStripEncoder {
public:
    PngStripEncoder(QSize size, bool alpha, QPoint dotsPerMeter);
    ~PngStripEncoder();
    PngStripEncoder(const PngStripEncoder&) = delete;
    PngStripEncoder& operator=(const PngStripEncoder&) = delete;

    enum class Taken {
        Rows,       // the strip's rows are in
        StartAgain, // give every row again, from the first
        Failed,     // memory ran out, or the strip does not fit the picture
    };
    // The next rows, as wide as the picture, in any format.
    Taken addRows(const QImage& strip);
    // The file once every row is in; empty otherwise or when memory ran out.
    QByteArray finish();

private:
    QSize m_size;
    bool m_alpha;
    QPoint m_dotsPerMeter;
    std::unique_ptr<PngRowPacker> m_rows;
    int m_rowsTaken = 0;
    bool m_failed = false;
};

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
