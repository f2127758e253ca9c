// SPDX-License-Identifier: MIT
#include "output/PngEncoder.h"

#include "output/RunDeflate.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <libdeflate.h>
#include <new>
#include <vector>

namespace {

// Readers stream IDAT; several chunks keep each one a modest size.
constexpr qsizetype MaxIdatChunk = 1 << 20;
constexpr char Signature[] = "\x89PNG\r\n\x1a\n";
constexpr uchar FilterUp = 2;
constexpr uchar ColourTypeRgb = 2;
constexpr uchar ColourTypePalette = 3;
constexpr uchar ColourTypeRgba = 6;
constexpr int MaxPaletteColours = 256;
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

// Rows are turned into PNG's byte order this many at a time, so no copy of
// the whole picture is made.
constexpr int RowsPerBand = 16;

// The colours of a picture of at most 256 of them, each pixel given as its
// colour's index, in the order the colours first appear.
class ColourIndex {
public:
    // The index of `colour`, added when new; -1 when the table is full.
    int indexOf(quint32 colour) {
        for (quint32 slot = (colour * 0x9E3779B1u) >> (32 - SlotBits);; slot = (slot + 1) & Mask) {
            if (m_index[slot] < 0) {
                if (int(m_colours.size()) == MaxPaletteColours)
                    return -1;
                m_keys[slot] = colour;
                m_index[slot] = qint16(m_colours.size());
                m_colours.push_back(colour);
                return m_index[slot];
            }
            if (m_keys[slot] == colour)
                return m_index[slot];
        }
    }
    // Each colour's four bytes as they lie in the picture: R, G, B, A.
    const std::vector<quint32>& colours() const { return m_colours; }

private:
    static constexpr int SlotBits = 10; // four slots a colour keep the probes short
    static constexpr quint32 Mask = (1u << SlotBits) - 1;
    std::array<quint32, 1u << SlotBits> m_keys{};
    std::array<qint16, 1u << SlotBits> m_index = [] {
        std::array<qint16, 1u << SlotBits> empty{};
        empty.fill(-1);
        return empty;
    }();
    std::vector<quint32> m_colours;
};

} // namespace

// The rows filtered and deflated as they come: each row prefixed with its
// filter byte, Up, the difference to the row above (the first row's "above"
// is all zeros, so it stays as it is), as palette indices or as PNG's bytes.
class PngRowPacker {
public:
    PngRowPacker(int width, qsizetype height, bool alpha, bool palette)
        : m_width(width), m_alpha(alpha), m_palette(palette),
          m_rowBytes(palette ? qsizetype(width) : qsizetype(width) * (alpha ? 4 : 3)),
          m_above(size_t(m_rowBytes), 0), m_filtered(size_t(m_rowBytes + 1), 0),
          m_deflater(m_packed) {
        // Our rows mostly repeat the row above and shrink to a small fraction.
        m_packed.reserve(size_t(height) * size_t(width + 1) / 12 + 4096);
        m_filtered[0] = FilterUp;
    }

    // False when the rows bring a 257th colour to the palette.
    bool add(const QImage& rows) {
        for (int top = 0; top < rows.height(); top += RowsPerBand) {
            const int count = std::min(RowsPerBand, rows.height() - top);
            const QImage band = QImage(rows.constScanLine(top), rows.width(), count,
                                       rows.bytesPerLine(), rows.format())
                                    .convertToFormat(bandFormat());
            if (band.isNull())
                throw std::bad_alloc();
            for (int y = 0; y < count; ++y)
                if (!addRow(band.constScanLine(y)))
                    return false;
        }
        return true;
    }

    uchar colourType() const {
        return m_palette ? ColourTypePalette : m_alpha ? ColourTypeRgba : ColourTypeRgb;
    }
    const ColourIndex& palette() const { return m_colours; }

    std::vector<uchar>& finish() {
        m_deflater.finish();
        return m_packed;
    }

private:
    // RGBX keeps four bytes a pixel, the fourth 255, for opaque pictures.
    QImage::Format bandFormat() const {
        if (m_palette)
            return m_alpha ? QImage::Format_RGBA8888 : QImage::Format_RGBX8888;
        return m_alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888;
    }

    bool addRow(const uchar* pixels) {
        const uchar* row = pixels;
        if (m_palette) {
            const auto* colours = reinterpret_cast<const quint32*>(pixels);
            for (qsizetype x = 0; x < m_width; ++x) {
                // Pictures are mostly long runs of one colour.
                if (colours[x] != m_last || m_lastIndex < 0) {
                    m_last = colours[x];
                    m_lastIndex = m_colours.indexOf(m_last);
                    if (m_lastIndex < 0)
                        return false;
                }
                m_indices[size_t(x)] = uchar(m_lastIndex);
            }
            row = m_indices.data();
        }
        filterUp(m_filtered.data() + 1, row, m_above.data(), m_rowBytes);
        m_deflater.add(m_filtered.data(), m_filtered.size());
        std::memcpy(m_above.data(), row, size_t(m_rowBytes));
        return true;
    }

    qsizetype m_width;
    bool m_alpha;
    bool m_palette;
    qsizetype m_rowBytes;
    std::vector<uchar> m_above;
    std::vector<uchar> m_filtered;
    std::vector<uchar> m_indices = std::vector<uchar>(m_palette ? size_t(m_width) : 0);
    ColourIndex m_colours;
    quint32 m_last = 0;
    int m_lastIndex = -1;
    std::vector<uchar> m_packed;
    RunDeflater m_deflater;
};

namespace {

// A colour table would not survive the band-wise conversion.
QImage withoutColourTable(const QImage& image) {
    return image.colorCount() > 0 ? image.convertToFormat(QImage::Format_ARGB32) : image;
}

// The filtered and deflated rows of a whole frame, RGBA.
QByteArray packedFrame(const QImage& image) {
    if (image.isNull())
        return {};
    PngRowPacker packer(image.width(), image.height(), true, false);
    packer.add(withoutColourTable(image));
    const std::vector<uchar>& packed = packer.finish();
    return QByteArray(reinterpret_cast<const char*>(packed.data()), qsizetype(packed.size()));
}

// The palette of a picture of few colours (PLTE) and, when it has alpha,
// each colour's alpha up to the last colour that is not opaque (tRNS).
void appendPalette(QByteArray& png, const std::vector<quint32>& colours, bool alpha) {
    QByteArray rgb;
    QByteArray alphas;
    qsizetype lastTranslucent = 0;
    for (const quint32 colour : colours) {
        uchar bytes[4];
        std::memcpy(bytes, &colour, 4);
        rgb.append(reinterpret_cast<const char*>(bytes), 3);
        alphas.append(char(bytes[3]));
        if (bytes[3] != 255)
            lastTranslucent = alphas.size();
    }
    appendChunk(png, "PLTE", rgb);
    // At least one entry, so that a reader sees a picture with alpha.
    if (alpha)
        appendChunk(png, "tRNS", alphas.left(std::max<qsizetype>(1, lastTranslucent)));
}

QByteArray header(QSize size, uchar colourType) {
    QByteArray data;
    appendBigEndian(data, quint32(size.width()));
    appendBigEndian(data, quint32(size.height()));
    // Bit depth 8, then deflate, adaptive filtering and no interlace (all 0).
    const char rest[5] = {8, char(colourType), 0, 0, 0};
    data.append(rest, 5);
    return data;
}

QByteArray physicalSize(QPoint dotsPerMeter) {
    QByteArray data;
    appendBigEndian(data, quint32(dotsPerMeter.x()));
    appendBigEndian(data, quint32(dotsPerMeter.y()));
    data.append(char(UnitMetre));
    return data;
}

void appendImageData(QByteArray& png, const char* packed, qsizetype size) {
    for (qsizetype at = 0; at < size; at += MaxIdatChunk)
        appendChunk(png, "IDAT", packed + at, std::min(MaxIdatChunk, size - at));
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

PngStripEncoder::PngStripEncoder(QSize size, bool alpha, QPoint dotsPerMeter)
    : m_size(size), m_alpha(alpha), m_dotsPerMeter(dotsPerMeter) {
    try {
        m_rows = std::make_unique<PngRowPacker>(size.width(), size.height(), alpha, true);
    } catch (const std::bad_alloc&) {
        m_failed = true;
    }
}

PngStripEncoder::~PngStripEncoder() = default;

PngStripEncoder::Taken PngStripEncoder::addRows(const QImage& strip) {
    if (m_failed || strip.isNull() || strip.width() != m_size.width() ||
        m_rowsTaken + strip.height() > m_size.height()) {
        m_failed = true;
        return Taken::Failed;
    }
    try {
        if (m_rows->add(withoutColourTable(strip))) {
            m_rowsTaken += strip.height();
            return Taken::Rows;
        }
        // More than 256 colours: every row again, as the bytes of its pixels.
        m_rows.reset();
        m_rows = std::make_unique<PngRowPacker>(m_size.width(), m_size.height(), m_alpha, false);
        m_rowsTaken = 0;
        return Taken::StartAgain;
    } catch (const std::bad_alloc&) {
        m_failed = true;
        return Taken::Failed;
    }
}

QByteArray PngStripEncoder::finish() {
    if (m_failed || m_rowsTaken != m_size.height() || m_size.isEmpty())
        return {};
    try {
        const uchar colourType = m_rows->colourType();
        QByteArray png(Signature, sizeof(Signature) - 1);
        appendChunk(png, "IHDR", header(m_size, colourType));
        if (m_dotsPerMeter.x() > 0 && m_dotsPerMeter.y() > 0)
            appendChunk(png, "pHYs", physicalSize(m_dotsPerMeter));
        if (colourType == ColourTypePalette)
            appendPalette(png, m_rows->palette().colours(), m_alpha);
        const std::vector<uchar>& packed = m_rows->finish();
        appendImageData(png, reinterpret_cast<const char*>(packed.data()),
                        qsizetype(packed.size()));
        m_rows.reset();
        appendChunk(png, "IEND", nullptr, 0);
        return png;
    } catch (const std::bad_alloc&) {
        return {};
    }
}

qint64 pngEncoderWorkingBytes(int width) {
    // The converted band, the filtered row, the row above and the indices;
    // the deflater's input, hash table and tokens.
    const qint64 rows = qint64(std::max(0, width)) * 4 * (RowsPerBand + 3);
    constexpr qint64 Deflater = qint64(640) << 10;
    return rows + Deflater;
}

QByteArray encodePng(const QImage& image) {
    if (image.isNull())
        return {};
    PngStripEncoder encoder(image.size(), image.hasAlphaChannel(),
                            QPoint(image.dotsPerMeterX(), image.dotsPerMeterY()));
    PngStripEncoder::Taken taken = encoder.addRows(image);
    if (taken == PngStripEncoder::Taken::StartAgain)
        taken = encoder.addRows(image);
    return taken == PngStripEncoder::Taken::Rows ? encoder.finish() : QByteArray();
}

QByteArray encodeAnimatedPng(const QList<AnimatedPngFrame>& frames, bool loops) {
    if (frames.isEmpty() || frames.front().offset != QPoint(0, 0))
        return {};
    try {
        QByteArray png(Signature, sizeof(Signature) - 1);
        appendChunk(
            png, "IHDR",
            header(frames.front().image.size(), ColourTypeRgba)); // the first frame is whole
        QByteArray control;
        appendBigEndian(control, quint32(frames.size()));
        appendBigEndian(control, loops ? 0u : 1u); // plays: 0 for ever
        appendChunk(png, "acTL", control);
        quint32 sequence = 0;
        for (qsizetype i = 0; i < frames.size(); ++i) {
            const QByteArray packed = packedFrame(frames[i].image);
            if (packed.isEmpty())
                return {};
            appendChunk(png, "fcTL", frameControl(sequence++, frames[i]));
            if (i == 0) { // the default image is the first frame
                appendImageData(png, packed.constData(), packed.size());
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
