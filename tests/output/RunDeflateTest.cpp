// SPDX-License-Identifier: MIT
#include "output/RunDeflate.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// zlib's own reading of the stream, which checks its Adler-32 too.
QByteArray inflated(const std::vector<std::uint8_t>& stream, qsizetype size) {
    QByteArray prefixed(4, '\0');
    qToBigEndian(quint32(size), prefixed.data());
    prefixed.append(reinterpret_cast<const char*>(stream.data()), qsizetype(stream.size()));
    return qUncompress(prefixed);
}

QByteArray randomBytes(qsizetype size, quint32 seed, int values = 256) {
    QRandomGenerator random(seed);
    QByteArray bytes(size, '\0');
    for (char& byte : bytes)
        byte = char(random.bounded(values));
    return bytes;
}

// Symbol i appears fib(i) times, spread out: a Huffman code for these counts
// is deeper than deflate's 15 bits, so the encoder must shorten it.
QByteArray fibonacciBytes() {
    QByteArray bytes;
    quint64 a = 1;
    quint64 b = 1;
    for (int symbol = 0; symbol < 27; ++symbol) {
        bytes.append(QByteArray(qsizetype(a), char(symbol * 7)));
        std::swap(a, b);
        b += a;
    }
    QByteArray shuffled = bytes;
    QRandomGenerator random(5);
    for (qsizetype i = shuffled.size() - 1; i > 0; --i)
        std::swap(shuffled[i], shuffled[qsizetype(random.bounded(quint32(i + 1)))]);
    return shuffled;
}

// Rows like a picture's: mostly zero, a few bytes that change, and a
// pattern that comes back a long way on.
QByteArray pictureLikeRows() {
    QByteArray rows;
    const QByteArray pattern = randomBytes(300, 9);
    for (int y = 0; y < 400; ++y) {
        QByteArray row(9601, '\0');
        row[0] = 2;
        if (y % 7 == 0)
            row.replace(1000 + y, pattern.size(), pattern);
        rows += row;
    }
    return rows;
}

TEST(RunDeflate, ZlibReadsBackEveryInputExactly) {
    const struct {
        const char* name;
        QByteArray data;
    } cases[] = {
        {"empty", QByteArray()},
        {"one byte", QByteArray("x")},
        {"a run longer than a match", QByteArray(100000, '\0')},
        {"runs of every length up to 300",
         [] {
             QByteArray bytes;
             for (int length = 1; length <= 300; ++length)
                 bytes += QByteArray(length, char(length));
             return bytes;
         }()},
        {"random bytes, more than one block", randomBytes(300000, 1)},
        {"few values", randomBytes(200000, 2, 3)},
        {"a repeat 32 KiB back and one beyond",
         [] {
             const QByteArray part = randomBytes(32768, 3);
             return part + part + randomBytes(1, 4) + part;
         }()},
        {"counts deeper than fifteen bits", fibonacciBytes()},
        {"rows of a picture", pictureLikeRows()},
    };
    for (const auto& c : cases) {
        std::vector<std::uint8_t> stream;
        runDeflate(reinterpret_cast<const std::uint8_t*>(c.data.constData()),
                   std::size_t(c.data.size()), stream);
        ASSERT_GE(stream.size(), 6u) << c.name;
        EXPECT_EQ((stream[0] * 256 + stream[1]) % 31, 0) << c.name;
        const QByteArray back = inflated(stream, c.data.size());
        EXPECT_EQ(back.size(), c.data.size()) << c.name;
        EXPECT_TRUE(back == c.data) << c.name;
    }
}

TEST(RunDeflate, RowsOfAPictureShrinkToAFewPercent) {
    const QByteArray rows = pictureLikeRows();
    std::vector<std::uint8_t> stream;
    runDeflate(reinterpret_cast<const std::uint8_t*>(rows.constData()), std::size_t(rows.size()),
               stream);
    // 3.8 MB of rows; the pattern itself is 300 random bytes, sent once and
    // then matched.
    EXPECT_LT(stream.size(), 40000u) << stream.size();
}

QByteArray md5Of(const std::vector<std::uint8_t>& stream) {
    return QCryptographicHash::hash(QByteArrayView(stream.data(), qsizetype(stream.size())),
                                    QCryptographicHash::Md5)
        .toHex();
}

std::vector<std::uint8_t> deflatedInPieces(const QByteArray& data, qsizetype piece) {
    std::vector<std::uint8_t> stream;
    RunDeflater deflater(stream);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(data.constData());
    for (qsizetype at = 0; at < data.size(); at += piece)
        deflater.add(bytes + at, std::size_t(std::min(piece, data.size() - at)));
    deflater.finish();
    return stream;
}

// The streams as the encoder made them when it took its input in one piece:
// pictures written before are written again byte for byte.
TEST(RunDeflate, InputInPiecesOfAnySizeGivesTheStreamOfOnePiece) {
    const struct {
        const char* name;
        QByteArray data;
        const char* md5;
    } cases[] = {
        {"random bytes, more than one block", randomBytes(300000, 1),
         "cd07ee17fe1cb3fdf08352bf347c90fd"},
        {"rows of a picture", pictureLikeRows(), "85c754c9561388b58afbae968edfc271"},
        {"few values", randomBytes(200000, 2, 3), "3a1b315293bbd49ebb2558c509d759a7"},
    };
    for (const auto& c : cases) {
        std::vector<std::uint8_t> whole;
        runDeflate(reinterpret_cast<const std::uint8_t*>(c.data.constData()),
                   std::size_t(c.data.size()), whole);
        EXPECT_EQ(md5Of(whole), c.md5) << c.name;
        // Single bytes, pieces shorter than a match, a page, a picture's row,
        // pieces just over the window and over what is copied in at once.
        for (const qsizetype piece : {1, 7, 4096, 9601, 32769, 65537, 200001}) {
            const std::vector<std::uint8_t> pieces = deflatedInPieces(c.data, piece);
            EXPECT_TRUE(pieces == whole) << c.name << ", pieces of " << piece;
            EXPECT_TRUE(inflated(pieces, c.data.size()) == c.data) << c.name << ", " << piece;
        }
    }
}

TEST(RunDeflate, NothingAddedIsAnEmptyStream) {
    std::vector<std::uint8_t> stream;
    RunDeflater deflater(stream);
    deflater.add(nullptr, 0);
    deflater.finish();
    EXPECT_TRUE(inflated(stream, 0).isEmpty());
    std::vector<std::uint8_t> oneShot;
    runDeflate(nullptr, 0, oneShot);
    EXPECT_TRUE(stream == oneShot);
}

} // namespace
