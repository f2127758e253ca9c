// SPDX-License-Identifier: MIT
#include "output/PngEncoder.h"

#include "output/PixelMemory.h"
#include "output/ThreadCompressor.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

namespace {

// Level 6 keeps the files as small as Qt's defaults made them; lower levels
// gain little time on our mostly transparent rows.
constexpr int CompressionLevel = 6;
// Readers stream IDAT; several chunks keep each one a modest size.
constexpr qsizetype MaxIdatChunk = 1 << 20;
constexpr char Signature[] = "\x89PNG\r\n\x1a\n";
constexpr uchar FilterUp = 2;
constexpr uchar ColourTypeRgb = 2;
constexpr uchar ColourTypeRgba = 6;
constexpr uchar UnitMetre = 1;

void appendBigEndian(QByteArray& out, quint32 value) {
    const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    out.append(bytes, 4);
}

void appendChunk(QByteArray& out, const char (&type)[5], const char* data, qsizetype size) {
    appendBigEndian(out, quint32(size));
    const qsizetype typeAt = out.size();
    out.append(type, 4);
    out.append(data, size);
    // The CRC covers the chunk's type and data.
    appendBigEndian(out, libdeflate_crc32(0, out.constData() + typeAt, size_t(size + 4)));
}

void appendChunk(QByteArray& out, const char (&type)[5], const QByteArray& data) {
    appendChunk(out, type, data.constData(), data.size());
}

// Bytewise a - b for eight bytes at once, without borrows between bytes.
quint64 subtractBytes(quint64 a, quint64 b) {
    constexpr quint64 High = 0x8080808080808080ull;
    return ((a | High) - (b & ~High)) ^ ((a ^ ~b) & High);
}

// The Up filter of one row: each byte less the byte above it.
void filterUp(uchar* out, const uchar* row, const uchar* above, qsizetype size) {
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 a;
        quint64 b;
        std::memcpy(&a, row + i, 8);
        std::memcpy(&b, above + i, 8);
        const quint64 difference = subtractBytes(a, b);
        std::memcpy(out + i, &difference, 8);
    }
    for (; i < size; ++i)
        out[i] = uchar(row[i] - above[i]);
}

// The pixels as PNG keeps them: straight alpha, in R, G, B, A byte order.
QImage::Format pngFormat(bool alpha) {
    return alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888;
}

// Rows are turned into PNG's byte order this many at a time, so no copy of
// the whole picture is made.
constexpr int RowsPerBand = 64;

// Each row prefixed with its filter byte, Up: the difference to the row above
// (the first row's "above" is all zeros, so it stays as it is).
void filterRows(uchar* out, const QImage& image, bool alpha) {
    const qsizetype rowBytes = qsizetype(image.width()) * (alpha ? 4 : 3);
    std::vector<uchar> above;
    for (int top = 0; top < image.height(); top += RowsPerBand) {
        const int count = std::min(RowsPerBand, image.height() - top);
        const QImage band = QImage(image.constScanLine(top), image.width(), count,
                                   image.bytesPerLine(), image.format())
                                .convertToFormat(pngFormat(alpha));
        if (band.isNull())
            throw std::bad_alloc();
        for (int y = 0; y < count; ++y) {
            const uchar* row = band.constScanLine(y);
            *out++ = FilterUp;
            if (top + y == 0)
                std::memcpy(out, row, size_t(rowBytes));
            else
                filterUp(out, row, y == 0 ? above.data() : band.constScanLine(y - 1), rowBytes);
            out += rowBytes;
        }
        above.assign(band.constScanLine(count - 1), band.constScanLine(count - 1) + rowBytes);
    }
}

// Our rows mostly repeat the row above and shrink to a small fraction; the
// compressor is first given room for a twelfth of them, and the whole bound
// only when that does not do.
QByteArray deflated(const uchar* rows, size_t rowsSize) {
    libdeflate_compressor* compressor = threadCompressor<CompressionLevel>();
    if (!compressor)
        return {};
    const size_t bound = libdeflate_zlib_compress_bound(compressor, rowsSize);
    for (const size_t room : {std::min(bound, rowsSize / 12 + 4096), bound}) {
        QByteArray packed(qsizetype(room), Qt::Uninitialized);
        const size_t size =
            libdeflate_zlib_compress(compressor, rows, rowsSize, packed.data(), room);
        if (size > 0) {
            packed.resize(qsizetype(size));
            packed.squeeze();
            return packed;
        }
    }
    return {};
}

// The filtered and deflated rows of `image`; empty when that failed.
QByteArray packedRows(const QImage& image, bool alpha) {
    if (image.isNull())
        return {};
    // A colour table would not survive the band-wise conversion.
    const QImage pixels =
        image.colorCount() > 0 ? image.convertToFormat(QImage::Format_ARGB32) : image;
    const qsizetype rowBytes = qsizetype(pixels.width()) * (alpha ? 4 : 3);
    const PixelBuffer rows(size_t(pixels.height()) * size_t(rowBytes + 1));
    if (rows.isNull())
        return {};
    filterRows(rows.data(), pixels, alpha);
    return deflated(rows.data(), rows.size());
}

QByteArray header(const QImage& pixels, uchar colourType) {
    QByteArray data;
    appendBigEndian(data, quint32(pixels.width()));
    appendBigEndian(data, quint32(pixels.height()));
    // Bit depth 8, then deflate, adaptive filtering and no interlace (all 0).
    const char rest[5] = {8, char(colourType), 0, 0, 0};
    data.append(rest, 5);
    return data;
}

QByteArray physicalSize(const QImage& image) {
    QByteArray data;
    appendBigEndian(data, quint32(image.dotsPerMeterX()));
    appendBigEndian(data, quint32(image.dotsPerMeterY()));
    data.append(char(UnitMetre));
    return data;
}

void appendImageData(QByteArray& png, const QByteArray& packed) {
    for (qsizetype at = 0; at < packed.size(); at += MaxIdatChunk)
        appendChunk(png, "IDAT", packed.constData() + at,
                    std::min(MaxIdatChunk, packed.size() - at));
}

// APNG's frame control: where the frame goes, how long it stays, and that
// it replaces its rectangle (blend "source") and stays (dispose "none").
QByteArray frameControl(quint32 sequence, const AnimatedPngFrame& frame) {
    QByteArray data;
    appendBigEndian(data, sequence);
    appendBigEndian(data, quint32(frame.image.width()));
    appendBigEndian(data, quint32(frame.image.height()));
    appendBigEndian(data, quint32(frame.offset.x()));
    appendBigEndian(data, quint32(frame.offset.y()));
    const int delay = std::clamp(frame.delay, 0, 65535);
    const char timing[6] = {char(delay >> 8),  char(delay), char(1000 >> 8),
                            char(1000 & 0xFF), 0,           0};
    data.append(timing, 6);
    return data;
}

} // namespace

QByteArray encodePng(const QImage& image) {
    if (image.isNull())
        return {};
    try {
        const bool alpha = image.hasAlphaChannel();
        const QByteArray packed = packedRows(image, alpha);
        if (packed.isEmpty())
            return {};

        QByteArray png(Signature, sizeof(Signature) - 1);
        appendChunk(png, "IHDR", header(image, alpha ? ColourTypeRgba : ColourTypeRgb));
        if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0)
            appendChunk(png, "pHYs", physicalSize(image));
        appendImageData(png, packed);
        appendChunk(png, "IEND", nullptr, 0);
        return png;
    } catch (const std::bad_alloc&) {
        return {};
    }
}

QByteArray encodeAnimatedPng(const QList<AnimatedPngFrame>& frames, bool loops) {
    if (frames.isEmpty() || frames.front().offset != QPoint(0, 0))
        return {};
    try {
        QByteArray png(Signature, sizeof(Signature) - 1);
        appendChunk(png, "IHDR",
                    header(frames.front().image, ColourTypeRgba)); // the first frame is whole
        QByteArray control;
        appendBigEndian(control, quint32(frames.size()));
        appendBigEndian(control, loops ? 0u : 1u); // plays: 0 for ever
        appendChunk(png, "acTL", control);
        quint32 sequence = 0;
        for (qsizetype i = 0; i < frames.size(); ++i) {
            const QByteArray packed = packedRows(frames[i].image, true);
            if (packed.isEmpty())
                return {};
            appendChunk(png, "fcTL", frameControl(sequence++, frames[i]));
            if (i == 0) { // the default image is the first frame
                appendImageData(png, packed);
                continue;
            }
            for (qsizetype at = 0; at < packed.size(); at += MaxIdatChunk) {
                QByteArray data;
                appendBigEndian(data, sequence++);
                data.append(packed.constData() + at, std::min(MaxIdatChunk, packed.size() - at));
                appendChunk(png, "fdAT", data);
            }
        }
        appendChunk(png, "IEND", nullptr, 0);
        return png;
    } catch (const std::bad_alloc&) {
        return {};
    }
}
