// SPDX-License-Identifier: MIT
#include "output/PngEncoder.h"

#include "output/StrokePicture.h"
#include "tests/support/FakeGlyphSource.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>
#include <array>
#include <gtest/gtest.h>

namespace {

quint32 bigEndian(const QByteArray& bytes, qsizetype at) {
    const auto* b = reinterpret_cast<const uchar*>(bytes.constData() + at);
    return quint32(b[0]) << 24 | quint32(b[1]) << 16 | quint32(b[2]) << 8 | b[3];
}

// The CRC-32 of the PNG format, bit by bit, independent of the encoder's.
quint32 crc32(const char* data, qsizetype size) {
    quint32 crc = 0xFFFFFFFFu;
    for (qsizetype i = 0; i < size; ++i) {
        crc ^= uchar(data[i]);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    return ~crc;
}

struct Chunk {
    QByteArray type;
    QByteArray data;
    bool crcMatches;
};

// The chunks after the signature; empty when the structure is broken.
QList<Chunk> chunksOf(const QByteArray& png) {
    if (!png.startsWith(QByteArray("\x89PNG\r\n\x1a\n", 8)))
        return {};
    QList<Chunk> chunks;
    for (qsizetype at = 8; at < png.size();) {
        if (at + 12 > png.size())
            return {};
        const qsizetype length = bigEndian(png, at);
        if (at + 12 + length > png.size())
            return {};
        const QByteArray typeAndData = png.mid(at + 4, 4 + length);
        chunks.push_back({typeAndData.left(4), typeAndData.mid(4),
                          crc32(typeAndData.constData(), typeAndData.size()) ==
                              bigEndian(png, at + 8 + length)});
        at += 12 + length;
    }
    return chunks;
}

QByteArray qtPng(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(image);
    return bytes;
}

QImage decoded(const QByteArray& png) {
    return QImage::fromData(png, "PNG").convertToFormat(QImage::Format_ARGB32);
}

// Antialiased shapes in half-transparent colours on a transparent ground.
QImage drawing(QSize size, QImage::Format format, int dotsPerMeter) {
    QImage image(size, format);
    image.fill(Qt::transparent);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(200, 30, 60, 140));
    painter.drawEllipse(QRectF(1.5, 0.5, size.width() * 0.7, size.height() * 0.8));
    painter.setPen(QPen(QColor(0, 90, 255), 1.3, Qt::DashLine));
    painter.drawLine(QPointF(0, size.height()), QPointF(size.width(), 0));
    return image;
}

QImage noise(QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    QRandomGenerator random(12);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, random.generate());
    return image;
}

// `count` distinct colours, one pixel each, of alpha `alpha` (or opaque).
QImage colours(int count, bool alpha) {
    QImage image(count, 1, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int i = 0; i < count; ++i)
        image.setPixel(i, 0, qRgba(i & 0xFF, i >> 8, 40, alpha ? 30 + i % 200 : 255));
    return image;
}

struct ImageCase {
    const char* name;
    QImage image;
    uchar colourType; // 6 RGBA, 2 RGB, 3 a palette of at most 256 colours
};

class PngEncoding : public ::testing::TestWithParam<ImageCase> {};

} // namespace

TEST_P(PngEncoding, DecodesToWhatQtsWriterWroteWithTheDpiAndValidChunks) {
    const QImage& image = GetParam().image;
    const QByteArray png = encodePng(image);
    const QList<Chunk> chunks = chunksOf(png);
    ASSERT_GE(chunks.size(), 3);

    EXPECT_EQ(chunks.front().type, "IHDR");
    const QByteArray& header = chunks.front().data;
    ASSERT_EQ(header.size(), 13);
    EXPECT_EQ(bigEndian(header, 0), quint32(image.width()));
    EXPECT_EQ(bigEndian(header, 4), quint32(image.height()));
    // 8 bits per channel or index, the colour type, deflate, adaptive filters, no interlace.
    const char depthAndKind[] = {8, char(GetParam().colourType), 0, 0, 0};
    EXPECT_EQ(header.mid(8), QByteArray(depthAndKind, 5));
    EXPECT_EQ(chunks.back().type, "IEND");
    for (const Chunk& chunk : chunks)
        EXPECT_TRUE(chunk.crcMatches) << chunk.type.constData();

    const QImage read = QImage::fromData(png, "PNG");
    ASSERT_FALSE(read.isNull());
    EXPECT_EQ(read.dotsPerMeterX(), image.dotsPerMeterX());
    EXPECT_EQ(read.dotsPerMeterY(), image.dotsPerMeterY());
    EXPECT_EQ(read.hasAlphaChannel(), image.hasAlphaChannel());
    EXPECT_EQ(decoded(png), decoded(qtPng(image)));
}

INSTANTIATE_TEST_SUITE_P(
    Images, PngEncoding,
    ::testing::Values(ImageCase{"premultiplied",
                                drawing({61, 23}, QImage::Format_ARGB32_Premultiplied, 11811), 6},
                      ImageCase{"straight", drawing({40, 40}, QImage::Format_ARGB32, 3780), 3},
                      ImageCase{"opaque", drawing({33, 7}, QImage::Format_RGB32, 23622), 3},
                      ImageCase{"one_pixel",
                                drawing({1, 1}, QImage::Format_ARGB32_Premultiplied, 3780), 3},
                      ImageCase{"colours_256", colours(256, true), 3},
                      ImageCase{"colours_257", colours(257, true), 6},
                      ImageCase{"opaque_256", colours(256, false), 3},
                      ImageCase{"opaque_257", colours(257, false), 2},
                      // Random pixels do not compress: several IDAT chunks of at most 1 MiB.
                      ImageCase{"noise", noise({700, 500}), 6}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(PngEncoder, LargeDataIsSplitIntoSeveralIdatChunks) {
    const QList<Chunk> chunks = chunksOf(encodePng(noise({700, 500})));
    qsizetype idat = 0;
    for (const Chunk& chunk : chunks)
        if (chunk.type == "IDAT") {
            ++idat;
            EXPECT_LE(chunk.data.size(), 1 << 20);
        }
    EXPECT_GE(idat, 2);
}

TEST(PngEncoder, AStrokePictureIsWrittenWithAPaletteAndEachColoursAlpha) {
    FakeGlyphSource glyphs;
    PictureRequest request;
    request.type = PictureType::Png;
    request.resolution = PictureResolution::Dpi300;
    const QImage picture = renderStrokePicture(glyphs, QStringLiteral("永"), request).image;
    ASSERT_FALSE(picture.isNull());
    const QByteArray png = encodePng(picture);
    QStringList types;
    for (const Chunk& chunk : chunksOf(png))
        types << QString::fromLatin1(chunk.type);
    EXPECT_EQ(types.mid(0, 4), (QStringList{"IHDR", "pHYs", "PLTE", "tRNS"}));
    ASSERT_FALSE(chunksOf(png).isEmpty());
    EXPECT_EQ(chunksOf(png).front().data.at(9), char(3));
    // The transparent ground stays transparent, the strokes keep their colour.
    EXPECT_EQ(decoded(png), decoded(qtPng(picture)));
}

TEST(PngEncoder, NullImageGivesNothing) {
    EXPECT_TRUE(encodePng(QImage()).isEmpty());
}

TEST(PngEncoder, StrokePicturesAreAtMostAQuarterLargerThanQtsDefault) {
    FakeGlyphSource glyphs;
    PictureRequest request;
    request.type = PictureType::Png;
    request.resolution = PictureResolution::Dpi300;
    for (const QString& character : {QStringLiteral("永"), QStringLiteral("量")}) {
        const QImage picture = renderStrokePicture(glyphs, character, request).image;
        ASSERT_FALSE(picture.isNull());
        const qsizetype ours = encodePng(picture).size();
        const qsizetype qts = qtPng(picture).size();
        EXPECT_LE(ours * 4, qts * 5) << ours << " against " << qts;
    }
}

namespace {

// The file made a strip of `rows` rows at a time, restarting when asked.
QByteArray inStrips(const QImage& image, int rows, int* restarts = nullptr) {
    PngStripEncoder encoder(image.size(), image.hasAlphaChannel(),
                            QPoint(image.dotsPerMeterX(), image.dotsPerMeterY()));
    for (int top = 0; top < image.height();) {
        const int count = std::min(rows, image.height() - top);
        const PngStripEncoder::Taken taken =
            encoder.addRows(image.copy(0, top, image.width(), count));
        if (taken == PngStripEncoder::Taken::Failed)
            return {};
        if (taken == PngStripEncoder::Taken::StartAgain) {
            if (restarts)
                ++*restarts;
            top = 0;
            continue;
        }
        top += count;
    }
    return encoder.finish();
}

// Many colours in its last rows only: the palette fails late.
QImage manyColoursAtTheBottom() {
    QImage image = drawing({300, 130}, QImage::Format_ARGB32_Premultiplied, 3780);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, 300, 100), QColor(10, 20, 30));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(200, 30, 60, 140));
    painter.drawEllipse(QRectF(3.5, 101.5, 290, 27));
    return image;
}

} // namespace

// Files that the encoder wrote before it took rows in strips, byte for byte.
TEST(PngEncoder, WritesTheFilesItWroteBefore) {
    const struct {
        const char* name;
        QImage image;
        const char* md5;
    } cases[] = {
        {"antialiased, many colours",
         drawing({301, 203}, QImage::Format_ARGB32_Premultiplied, 11811),
         "189fae0ec91ca215be790fd8cfaef0d4"},
        {"opaque, a palette", drawing({140, 97}, QImage::Format_RGB32, 3780),
         "889c8f22c777a6b4b1f5cdcd8b4014d7"},
        {"small, a palette", drawing({61, 23}, QImage::Format_ARGB32_Premultiplied, 11811),
         "0724f1ac9c471b84fa1cf1fa360ca248"},
        {"noise", noise({700, 500}), "3b990ffb11cc5626a1cb25f13539dffe"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QCryptographicHash::hash(encodePng(c.image), QCryptographicHash::Md5).toHex(),
                  c.md5)
            << c.name;
}

TEST(PngStripEncoder, StripsOfAnyHeightGiveTheFileOfTheWholePicture) {
    FakeGlyphSource glyphs;
    PictureRequest request;
    request.type = PictureType::Png;
    request.resolution = PictureResolution::Dpi300;
    const struct {
        const char* name;
        QImage image;
    } cases[] = {
        {"a stroke picture, a palette",
         renderStrokePicture(glyphs, QStringLiteral("永"), request).image},
        {"antialiased, many colours from the first strip",
         drawing({301, 203}, QImage::Format_ARGB32_Premultiplied, 11811)},
        {"opaque", drawing({140, 97}, QImage::Format_RGB32, 3780)},
        {"opaque, a palette", drawing({33, 7}, QImage::Format_RGB32, 3780)},
        {"many colours in the last rows only", manyColoursAtTheBottom()},
        {"an indexed picture",
         drawing({140, 97}, QImage::Format_RGB32, 3780).convertToFormat(QImage::Format_Indexed8)},
    };
    for (const auto& c : cases) {
        ASSERT_FALSE(c.image.isNull()) << c.name;
        const QByteArray whole = encodePng(c.image);
        ASSERT_FALSE(whole.isEmpty()) << c.name;
        EXPECT_EQ(decoded(whole), decoded(qtPng(c.image))) << c.name;
        // Without a palette, the encoder asks once for the rows again.
        const bool palette = chunksOf(whole).front().data.at(9) == char(3);
        // Strip heights that divide no picture's height, and one beyond it.
        for (const int rows : {1, 7, 64, 100, 1000}) {
            int restarts = 0;
            EXPECT_TRUE(inStrips(c.image, rows, &restarts) == whole)
                << c.name << ", strips of " << rows;
            EXPECT_EQ(restarts, palette ? 0 : 1) << c.name << ", strips of " << rows;
        }
    }
}

TEST(PngStripEncoder, MissingOrSurplusRowsGiveNoFile) {
    const QImage image = drawing({40, 30}, QImage::Format_ARGB32, 3780);
    PngStripEncoder missing(image.size(), true, {3780, 3780});
    EXPECT_EQ(missing.addRows(image.copy(0, 0, 40, 29)), PngStripEncoder::Taken::Rows);
    EXPECT_TRUE(missing.finish().isEmpty());

    PngStripEncoder surplus(image.size(), true, {3780, 3780});
    EXPECT_EQ(surplus.addRows(image), PngStripEncoder::Taken::Rows);
    EXPECT_EQ(surplus.addRows(image.copy(0, 0, 40, 1)), PngStripEncoder::Taken::Failed);
    EXPECT_TRUE(surplus.finish().isEmpty());

    PngStripEncoder narrower(image.size(), true, {3780, 3780});
    EXPECT_EQ(narrower.addRows(image.copy(0, 0, 39, 30)), PngStripEncoder::Taken::Failed);
}
