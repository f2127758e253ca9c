// SPDX-License-Identifier: MIT
// The learning aids on sheets of real characters, checked pixel by pixel
// against each stroke's own sub-path.
#include "assets/CharacterData.h"
#include "assets/TextCharacters.h"
#include "tests/support/RealSheet.h"

#include <gtest/gtest.h>

namespace {

constexpr double Scale = 2.0; // pixels to the point
const QRgb White = qRgb(255, 255, 255);
const QColor Main(0, 0, 0);
const QColor Highlight(255, 0, 0);
const QColor Radical(0x1E, 0x90, 0xFF);

SheetSettings bareSheet() {
    SheetSettings settings;
    settings.gridStyle = GridStyle::None; // only strokes and numbers on the sheet
    return settings;
}

// Pixels of cell `cell` that `only` covers fully and none of `others` touches.
QList<QPoint> pixelsOnlyIn(const RealSheet& sheet, int cell, const QImage& only,
                           const QList<QImage>& others) {
    QList<QPoint> pixels;
    const QRect area = sheet.cellPixels(cell);
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            if (coverageAt(only, x, y) < 255)
                continue;
            bool alone = true;
            for (const QImage& other : others)
                alone = alone && coverageAt(other, x, y) == 0;
            if (alone)
                pixels << QPoint(x, y);
        }
    return pixels;
}

} // namespace

TEST(SheetAidsGlyph, EachCellOfYongHighlightsExactlyTheStrokeItAdds) {
    SheetSettings settings = bareSheet();
    settings.highlightNewStroke = true;
    const RealSheet sheet(QStringLiteral("永"), settings, Scale);
    ASSERT_EQ(sheet.glyph.strokes.size(), 5);
    for (int i = 0; i < 5; ++i) {
        const QImage added = sheet.coverage(sheet.glyph.strokes[i], i);
        const QRect area = sheet.cellPixels(i);
        int highlighted = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb pixel = sheet.image.pixel(x, y);
                const int covered = coverageAt(added, x, y);
                // The new stroke is filled last, so all it covers is its colour,
                if (covered == 255) {
                    ASSERT_EQ(pixel, Highlight.rgb()) << "cell " << i << " at " << x << "," << y;
                }
                // and no pixel outside it has that colour.
                if (pixel == Highlight.rgb()) {
                    ASSERT_GT(covered, 0) << "cell " << i << " at " << x << "," << y;
                    ++highlighted;
                }
            }
        EXPECT_GT(highlighted, 50) << "cell " << i; // the dot of 永 is small
        // The strokes before it stay in the main colour where they stand alone.
        for (int j = 0; j < i; ++j) {
            QList<QImage> others{added};
            for (int k = 0; k < i; ++k)
                if (k != j)
                    others << sheet.coverage(sheet.glyph.strokes[k], i);
            const QList<QPoint> alone =
                pixelsOnlyIn(sheet, i, sheet.coverage(sheet.glyph.strokes[j], i), others);
            EXPECT_FALSE(alone.isEmpty()) << "cell " << i << " stroke " << j;
            for (const QPoint p : alone)
                ASSERT_EQ(sheet.image.pixel(p), Main.rgb()) << "cell " << i << " stroke " << j;
        }
    }
}

TEST(SheetAidsGlyph, TheRadicalsStrokesAndOnlyThoseTakeTheRadicalColour) {
    struct Case {
        const char* character;
        QList<int> radical; // in our writing order
    };
    const Case cases[] = {
        {"好", {0, 1, 2}},             // 女 on the left, written first
        {"河", {0, 1, 2}},             // 氵
        {"想", {9, 10, 11, 12}},       // 心 below, written last
        {"衙", {0, 1, 2, 10, 11, 12}}, // 行 around 吾: its strokes in two runs
    };
    SheetSettings settings = bareSheet();
    settings.colorRadical = true;
    for (const Case& c : cases) {
        const QString character = QString::fromUtf8(c.character);
        EXPECT_EQ(radicalStrokesOf(singleCodePoint(character)), c.radical) << c.character;
        const RealSheet sheet(character, settings, Scale);
        const int last = int(sheet.glyph.strokes.size()) - 1; // the whole character
        QList<QImage> strokes;
        for (const QPainterPath& stroke : sheet.glyph.strokes)
            strokes << sheet.coverage(stroke, last);
        for (int j = 0; j <= last; ++j) {
            QList<QImage> others = strokes;
            others.removeAt(j);
            const QList<QPoint> alone = pixelsOnlyIn(sheet, last, strokes[j], others);
            EXPECT_FALSE(alone.isEmpty()) << c.character << " stroke " << j;
            const QRgb expected = c.radical.contains(j) ? Radical.rgb() : Main.rgb();
            for (const QPoint p : alone)
                ASSERT_EQ(sheet.image.pixel(p), expected) << c.character << " stroke " << j;
        }
    }
}

TEST(SheetAidsGlyph, StrokeNumbersAreWrittenInTheLetterFontAtEveryCell) {
    SheetSettings settings = bareSheet();
    settings.mainColor = QColor(0, 0, 255);
    const RealSheet plain(QStringLiteral("永"), settings, Scale);
    settings.strokeNumbers = true;
    const RealSheet numbered(QStringLiteral("永"), settings, Scale);
    ASSERT_EQ(numbered.numbers.size(), 5);
    for (int i = 0; i < 5; ++i) {
        // Number i + 1, as the full-screen sheet writes it, moved to cell i.
        const QImage number = numbered.coverage(numbered.numbers[i], i);
        QList<QImage> strokes;
        for (const QPainterPath& stroke : numbered.glyph.strokes)
            strokes << numbered.coverage(stroke, i);
        const QList<QPoint> alone = pixelsOnlyIn(numbered, i, number, strokes);
        EXPECT_GT(alone.size(), 10) << "cell " << i; // a fifth of the cell high
        for (const QPoint p : alone) {
            ASSERT_EQ(numbered.image.pixel(p), qRgb(0, 0, 255)) << "cell " << i;
            ASSERT_EQ(plain.image.pixel(p), White) << "cell " << i;
        }
    }
    EXPECT_NE(numbered.numbers[0].boundingRect(), numbered.numbers[1].boundingRect()); // "1", "2"
}

// The numbers grow with the cell and never lie on the character: clear of the
// glyph's box where the cell leaves room, else in a corner the strokes leave
// free. Checked at the tab's 96 dots per inch, in the first and last cell.
TEST(SheetAidsGlyph, StrokeNumbersGrowWithTheCellAndNeverTouchAStroke) {
    const double screenScale = 96.0 / 72;
    for (const char* character : {"永", "国", "一", "十", "囊", "鼎"}) {
        qreal previousHeight = 0;
        for (const int size : {50, 72, 150}) {
            SheetSettings settings = bareSheet();
            settings.fontSize = size;
            settings.strokeNumbers = true;
            const RealSheet sheet(QString::fromUtf8(character), settings, screenScale);
            ASSERT_EQ(sheet.numbers.size(), sheet.glyph.strokes.size()) << character;
            const qreal height = sheet.numbers[0].boundingRect().height();
            EXPECT_GT(height, previousHeight) << character << " at " << size;
            previousHeight = height;
            const int last = int(sheet.numbers.size()) - 1;
            for (const int cell : {0, last}) {
                const QImage number = sheet.coverage(sheet.numbers[cell], cell);
                QList<QImage> strokes;
                for (const QPainterPath& stroke : sheet.glyph.strokes)
                    strokes << sheet.coverage(stroke, cell);
                int onStrokes = 0, written = 0;
                const QRect area = sheet.cellPixels(cell);
                for (int y = area.top(); y <= area.bottom(); ++y)
                    for (int x = area.left(); x <= area.right(); ++x) {
                        if (coverageAt(number, x, y) == 0)
                            continue;
                        ++written;
                        for (const QImage& stroke : strokes)
                            if (coverageAt(stroke, x, y) > 0) {
                                ++onStrokes;
                                break;
                            }
                    }
                EXPECT_GT(written, 10) << character << " at " << size << ", cell " << cell;
                EXPECT_EQ(onStrokes, 0) << character << " at " << size << ", cell " << cell;
            }
        }
    }
}
