// SPDX-License-Identifier: MIT
#include "strokes/GlyphModel.h"

#include "assets/AssetLoading.h"
#include "assets/PrivateFonts.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

const QString kSheetFont = QStringLiteral("ZQJ_KaiTi_GB2312");
const QString kAnimFont = QStringLiteral("ZQJ_KaiTi_DH");

const PrivateFonts& fonts() {
    static const PrivateFonts loaded = [] {
        PrivateFonts fonts;
        LoadStrokeFonts(fonts, kSheetFont, kAnimFont);
        return fonts;
    }();
    return loaded;
}

int strokeCount(const QString& ch, int size) {
    int zx = 0;
    int zy = 0;
    return countStrokes(fonts(), kSheetFont, ch, size, zx, zy);
}

} // namespace

TEST(GlyphModel, CountsOneSubpathPerStroke) {
    EXPECT_EQ(strokeCount(QStringLiteral("一"), 54), 1);
    EXPECT_EQ(strokeCount(QStringLiteral("永"), 54), 5);
}

// Every 40th character of the stroke counts the asset pipeline took from its
// source, at a small, the sheet's and a large em size.
TEST(GlyphModel, CountIsTheStrokeCountOfTheAssetDataAtEveryEmSize) {
    QFile file(QStringLiteral(MOMIAO_SOURCE_DIR "/tools/stroke_counts.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), SupportedCharacterCount);
    for (qsizetype i = 0; i < lines.size(); i += 40) {
        const QStringList fields = lines[i].split(u' ');
        ASSERT_EQ(fields.size(), 2) << lines[i].toStdString();
        for (const int size : {24, 54, 300})
            EXPECT_EQ(strokeCount(fields[0], size), fields[1].toInt())
                << fields[0].toStdString() << " at " << size;
    }
}

TEST(GlyphModel, WithoutAnOutlineGivesNoStrokesAndTheOffsetsOfAnEmptyBox) {
    for (const QString& text : {QStringLiteral(" "), QStringLiteral("A"), QStringLiteral("馬"),
                                QStringLiteral("😀"), QString()}) {
        int zx = -1;
        int zy = -1;
        EXPECT_EQ(countStrokes(fonts(), kSheetFont, text, 54, zx, zy), 0) << text.toStdString();
        EXPECT_EQ(zx, 32) << text.toStdString();
        EXPECT_EQ(zy, 32) << text.toStdString();
    }
}

TEST(GlyphModel, OffsetsCentreTheGlyphBoxInTheCell) {
    int zx = 0;
    int zy = 0;
    countStrokes(fonts(), kSheetFont, QStringLiteral("永"), 54, zx, zy);
    const QRect box =
        integerBounds(glyphOutline(fonts(), kSheetFont, QStringLiteral("永"), 54, QPointF(zx, zy)));
    EXPECT_LE(std::abs(box.left() - (64 - box.right() - 1)), 1);
    EXPECT_LE(std::abs(box.top() - (64 - box.bottom() - 1)), 1);
}

TEST(GlyphModel, OffsetsTruncateTowardZero) {
    struct Case {
        int fsize;
        QRect bounds;
        QPoint offsets;
    };
    const Case cases[] = {
        {54, QRect(3, 5, 47, 49), QPoint(5, 2)},    // 32 - 26.5 = 5.5, 32 - 29.5 = 2.5
        {54, QRect(10, 11, 45, 45), QPoint(0, -1)}, // -0.5 and -1.5
        {54, QRect(), QPoint(32, 32)},
        {55, QRect(), QPoint(32, 32)}, // 32.5
        {300, QRect(-20, 0, 400, 400), QPoint(-25, -45)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(centringOffsets(c.fsize, c.bounds), c.offsets) << c.fsize;
}

TEST(GlyphModel, IntegerBoundsCoverTheOutline) {
    QPainterPath path;
    path.addRect(QRectF(2.5, -1.25, 10, 3.5)); // right 12.5, bottom 2.25
    EXPECT_EQ(integerBounds(path), QRect(2, -2, 11, 5));
    EXPECT_EQ(integerBounds(QPainterPath()), QRect());
}

TEST(GlyphModel, SubpathsAreTheClosedStrokesAndAStrayMoveIsNone) {
    QPainterPath path;
    path.addRect(0, 0, 10, 10);
    path.moveTo(50, 50);
    path.addEllipse(20, 20, 5, 5);
    path.moveTo(70, 70); // nothing drawn after it
    EXPECT_EQ(subpathCount(path), 2);
    const QList<QPainterPath> strokes = strokeSubpaths(path);
    ASSERT_EQ(strokes.size(), 2);
    EXPECT_EQ(strokes[0].boundingRect(), QRectF(0, 0, 10, 10));
    EXPECT_EQ(strokes[1].boundingRect(), QRectF(20, 20, 5, 5));
}

TEST(GlyphModel, GlyphsAreLaidOutFromTheTopOfTheLineAndFilledWithTheWindingRule) {
    const QPainterPath at0 = glyphOutline(fonts(), kSheetFont, QStringLiteral("永"), 100);
    const QPainterPath moved =
        glyphOutline(fonts(), kSheetFont, QStringLiteral("永"), 100, QPointF(7, 9));
    EXPECT_EQ(at0.fillRule(), Qt::WindingFill);
    EXPECT_EQ(moved.boundingRect(), at0.boundingRect().translated(7, 9));
    EXPECT_GE(at0.boundingRect().top(), 0);
    EXPECT_LE(at0.boundingRect().bottom(), 100 * 1.2);
    EXPECT_EQ(strokeSubpaths(at0).size(), 5);
}

TEST(GlyphModel, AnimationFontCutsStrokesIntoTheTablesPieces) {
    const CharTables tables = LoadCharTables(QStringLiteral("kt6763"));
    for (const QChar ch : QStringLiteral("一丁永我爨龠")) {
        const QPainterPath pieces = glyphOutline(fonts(), kAnimFont, ch, 54);
        EXPECT_EQ(subpathCount(pieces), tables.strokeTypeTable.lookup(QString(ch)).size())
            << QString(ch).toStdString();
        EXPECT_EQ(integerBounds(pieces), integerBounds(glyphOutline(fonts(), kSheetFont, ch, 54)))
            << QString(ch).toStdString();
    }
}
