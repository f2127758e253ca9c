// SPDX-License-Identifier: MIT
// The practice cell's geometry, units and drawing.
#include "strokes/PracticeCell.h"

#include "tests/support/PixelCount.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

struct CellCase {
    const char* name;
    QRectF area;
    QRectF square;
};

class PracticeCellIn : public ::testing::TestWithParam<CellCase> {};

TEST_P(PracticeCellIn, IsTheLargestCentredSquareWithRoomAround) {
    const CellCase& row = GetParam();
    const PracticeCell cell = practiceCellIn(row.area);
    EXPECT_EQ(cell.square, row.square);
    EXPECT_DOUBLE_EQ(cell.emSize, row.square.width() * 0.86);
    // The em box sits in the middle of the cell.
    const QRectF em(cell.origin, QSizeF(cell.emSize, cell.emSize));
    EXPECT_NEAR(em.center().x(), cell.square.center().x(), 1e-9);
    EXPECT_NEAR(em.center().y(), cell.square.center().y(), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    PracticeCell, PracticeCellIn,
    ::testing::Values(
        // 500 less 4 % on each side is 460.
        CellCase{"Square", QRectF(0, 0, 500, 500), QRectF(20, 20, 460, 460)},
        CellCase{"Wide", QRectF(0, 0, 1200, 500), QRectF(370, 20, 460, 460)},
        CellCase{"TallAndOffset", QRectF(10, 40, 300, 900), QRectF(22, 352, 276, 276)},
        CellCase{"FullHdPanel", QRectF(0, 0, 1904, 880), QRectF(547, 35, 809, 809)}),
    [](const ::testing::TestParamInfo<CellCase>& tested) { return tested.param.name; });

TEST(PracticeCell, GlyphUnitsAndWidgetPixelsAreInverse) {
    const PracticeCell cell = practiceCellIn(QRectF(0, 0, 700, 600));
    for (QPointF glyphPoint : {QPointF(0, 0), QPointF(1024, 1024), QPointF(512, 900)}) {
        const QPointF back = cell.toGlyphUnits(cell.glyphToWidget().map(glyphPoint));
        EXPECT_NEAR(back.x(), glyphPoint.x(), 1e-9);
        EXPECT_NEAR(back.y(), glyphPoint.y(), 1e-9);
    }
    // The em's corner lands on the cell's origin, the em's far corner an em away.
    EXPECT_EQ(cell.glyphToWidget().map(QPointF(0, 0)), cell.origin);
    EXPECT_NEAR(cell.glyphToWidget().map(QPointF(1024, 0)).x() - cell.origin.x(), cell.emSize,
                1e-9);
}

TEST(PracticeCell, MediansComeDownFromTheBaseline) {
    const QList<QPolygonF> medians =
        mediansInGlyphUnits({QPolygonF{{100, 900}, {200, 0}, {300, -124}}});
    ASSERT_EQ(medians.size(), 1);
    EXPECT_EQ(medians[0], (QPolygonF{{100, 0}, {200, 900}, {300, 1024}}));
}

TEST(PracticeCell, SmoothedLineKeepsItsEnds) {
    const QPolygonF zigzag{{0, 0}, {10, 10}, {20, 0}, {30, 10}};
    const QPainterPath path = smoothedLine(zigzag);
    EXPECT_EQ(path.pointAtPercent(0), zigzag.front());
    EXPECT_EQ(path.currentPosition(), zigzag.back());
    EXPECT_TRUE(smoothedLine({}).isEmpty());
}

// Layers of the cell on a 400 × 400 image: written strokes in the main
// colour, the rest faint unless hidden, the hint lit, the wrong line in red.
TEST(PracticeCell, DrawsEachLayerInItsColour) {
    QPainterPath left;
    left.addRect(100, 100, 200, 700);
    QPainterPath right;
    right.addRect(600, 100, 200, 700);
    struct Row {
        const char* name;
        int written;
        bool showOutline;
        int hint;
        bool wrong;
        QRgb leftColour;
        QRgb rightColour;
    };
    const QColor main(0x10, 0x40, 0x10);
    const QColor faint(0xC0, 0xC0, 0xC0);
    const QRgb white = qRgb(255, 255, 255);
    const QRgb hint = PracticeHintColor.lighter(150).rgb();
    for (const Row& row : {
             Row{"first written, outline shown", 1, true, -1, false, main.rgb(), faint.rgb()},
             Row{"first written, outline hidden", 1, false, -1, false, main.rgb(), white},
             Row{"nothing written, second hinted", 0, false, 1, false, white, hint},
             Row{"both written", 2, true, -1, false, main.rgb(), main.rgb()},
         }) {
        QImage image(400, 400, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        const PracticeCell cell = practiceCellIn(QRectF(image.rect()));
        PracticeLook look;
        look.mainColor = main;
        look.outlineColor = faint;
        look.showOutline = row.showOutline;
        PracticeScene scene;
        scene.strokes = {left, right};
        scene.written = row.written;
        scene.hintStroke = row.hint;
        scene.hintLit = row.hint >= 0;
        drawPracticeCell(painter, cell, look, scene);
        painter.end();
        // Middles of the two bars, clear of the grid's lines.
        const QPointF leftMiddle = cell.glyphToWidget().map(QPointF(160, 300));
        const QPointF rightMiddle = cell.glyphToWidget().map(QPointF(740, 300));
        EXPECT_EQ(image.pixel(leftMiddle.toPoint()), row.leftColour) << row.name;
        EXPECT_EQ(image.pixel(rightMiddle.toPoint()), row.rightColour) << row.name;
    }
}

TEST(PracticeCell, TheWrongLineFadesWithItsOpacity) {
    QList<int> redPixels;
    for (qreal opacity : {1.0, 0.5, 0.0}) {
        QImage image(300, 300, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        PracticeScene scene;
        scene.wrongLine = QPolygonF{{100, 500}, {900, 500}};
        scene.wrongOpacity = opacity;
        drawPracticeCell(painter, practiceCellIn(QRectF(image.rect())), PracticeLook{}, scene);
        painter.end();
        redPixels << countPixels(image, PracticeWrongColor.rgb());
    }
    EXPECT_GT(redPixels[0], 500);
    EXPECT_EQ(redPixels[1], 0); // half faded: pink, no longer the full red
    EXPECT_EQ(redPixels[2], 0);
}

} // namespace
