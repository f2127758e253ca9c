// SPDX-License-Identifier: MIT
#include "strokes/StrokeSheet.h"

#include "tests/support/FakeGlyphSource.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

const PointScale at96{72.0 / 96, 96.0 / 72};
constexpr int PixelsPerPointDrawn = 4; // drawn finer than the screen for clean pixel checks
const QRgb White = qRgb(255, 255, 255);

// A character's sheet at the given settings in a 986 × 394 panel, with the
// layout it was drawn from.
struct DrawnSheet {
    SheetLayout layout;
    int zx = 0, zy = 0;
    QImage image;
    int strokes = 0;

    // Pixel at the centre of stroke j of cell i.
    QRgb strokeCentre(int i, int j) const {
        const QRectF bar = FakeGlyphSource::bar(j, strokes, layout.geometry.emSize,
                                                QPointF(cellTopLeft(layout, i) + QPoint(zx, zy)));
        return image.pixel((bar.center() * PixelsPerPointDrawn).toPoint());
    }
};

// `numbers` maps a cell's top-left corner to what it writes there.
DrawnSheet drawSheet(const QString& character, const SheetSettings& settings,
                     const std::function<QPainterPath(QPoint)>& numbers = {}) {
    FakeGlyphSource glyphs;
    DrawnSheet sheet;
    const SheetGeometry geometry = sheetGeometry(settings, at96.pointsPerPixel);
    sheet.strokes = glyphs.strokeCount(character, geometry.emSize, sheet.zx, sheet.zy);
    sheet.layout = layoutScreenSheet(geometry, sheet.strokes, {986, 394}, at96);
    const StrokeGlyph glyph =
        glyphs.glyph(character, geometry.emSize,
                     QPointF(sheet.layout.left + sheet.zx, sheet.layout.top + sheet.zy));
    QList<QPainterPath> numberPaths;
    for (int i = 0; numbers && i < sheet.strokes; ++i)
        numberPaths << numbers(cellTopLeft(sheet.layout, 0));
    sheet.image = renderSheetImage(sheet.layout, glyph, settings, at96.pixelsPerPoint,
                                   PixelsPerPointDrawn / at96.pixelsPerPoint, numberPaths);
    return sheet;
}

SheetSettings withSplit(SplitMode mode) {
    SheetSettings settings;
    settings.splitMode = mode;
    settings.mainColor = QColor(0, 0, 255);
    settings.traceColor = QColor(255, 0, 0);
    settings.gridStyle = GridStyle::None; // stroke centres may sit on the middle lines
    return settings;
}

} // namespace

TEST(StrokeSheet, ImageHasTheLayoutSizeAtTheDevicePixelRatio) {
    const DrawnSheet sheet = drawSheet(QStringLiteral("永"), {});
    EXPECT_EQ(sheet.image.size(), QSize(986 * 3, 394 * 3));
    EXPECT_EQ(sheet.image.devicePixelRatio(), 3.0);
    EXPECT_EQ(sheet.image.pixel(2, 2), White);
}

TEST(StrokeSheet, TracingShowsTheRestInTheTracingColourAndEndsWhole) {
    const DrawnSheet sheet = drawSheet(QStringLiteral("永"), withSplit(SplitMode::Tracing));
    EXPECT_EQ(sheet.strokeCentre(0, 0), qRgb(0, 0, 255));
    for (int j = 1; j < 5; ++j)
        EXPECT_EQ(sheet.strokeCentre(0, j), qRgb(255, 0, 0)) << j;
    for (int j = 0; j < 5; ++j)
        EXPECT_EQ(sheet.strokeCentre(4, j), qRgb(0, 0, 255)) << j;
}

TEST(StrokeSheet, EachSplitModeFillsItsStrokesInEveryCell) {
    // Over two rows, so the row break carries the strokes along too.
    for (SplitMode mode : {SplitMode::Follow, SplitMode::Cumulative}) {
        const DrawnSheet sheet = drawSheet(QStringLiteral("秦"), withSplit(mode));
        for (int i = 0; i < 10; ++i)
            for (int j = 0; j < 10; ++j) {
                const bool filled = mode == SplitMode::Follow ? j == i : j <= i;
                EXPECT_EQ(sheet.strokeCentre(i, j), filled ? qRgb(0, 0, 255) : White)
                    << "mode " << int(mode) << " cell " << i << " stroke " << j;
            }
    }
}

TEST(StrokeSheet, GridIsDrawnUnderTheStrokesAndNotAtAllForNone) {
    SheetSettings settings = withSplit(SplitMode::Cumulative);
    settings.gridStyle = GridStyle::TianZiGe;
    settings.gridColor = QColor(0, 255, 0);
    const DrawnSheet sheet = drawSheet(QStringLiteral("一"), settings);
    // 一 is one bar across the whole em square, over the vertical middle line.
    const SheetLayout& l = sheet.layout;
    const int xc = (2 * l.left + l.geometry.cellSide) / 2;
    const int middleY = l.top + l.geometry.cellSide / 2 - 5;
    auto pixelAt = [&](const DrawnSheet& s, qreal x, qreal y) {
        return s.image.pixel(int(x * PixelsPerPointDrawn), int(y * PixelsPerPointDrawn));
    };
    EXPECT_EQ(pixelAt(sheet, xc, middleY), qRgb(0, 0, 255));
    EXPECT_EQ(pixelAt(sheet, l.left, l.top + 10), qRgb(0, 255, 0)); // left edge of the square

    settings.gridStyle = GridStyle::None;
    const DrawnSheet bare = drawSheet(QStringLiteral("一"), settings);
    EXPECT_EQ(pixelAt(bare, l.left, l.top + 10), White);
    EXPECT_EQ(pixelAt(bare, xc, l.top + 2), White);
}

TEST(StrokeSheet, FollowWithOutlineShowsEveryStrokeEdgeInEveryCell) {
    SheetSettings settings = withSplit(SplitMode::Follow);
    settings.showOutline = true;
    const DrawnSheet sheet = drawSheet(QStringLiteral("永"), settings);
    const int em = sheet.layout.geometry.emSize;
    for (int i = 0; i < 5; ++i) {
        const QPointF cell = QPointF(cellTopLeft(sheet.layout, i) + QPoint(sheet.zx, sheet.zy));
        for (int j = 0; j < 5; ++j) {
            const QRectF bar = FakeGlyphSource::bar(j, 5, em, cell);
            const QPoint leftEdge =
                (QPointF(bar.left(), bar.center().y()) * PixelsPerPointDrawn).toPoint();
            if (j != i) {
                EXPECT_EQ(qRed(sheet.image.pixel(leftEdge)), 255) << i << "," << j; // outlined
            }
            EXPECT_NE(sheet.image.pixel(leftEdge), White) << i << "," << j;
            EXPECT_EQ(sheet.strokeCentre(i, j), j == i ? qRgb(0, 0, 255) : White);
        }
    }
}

TEST(StrokeSheet, StrokeNumbersAreWrittenAtEveryCellsCornerInTheMainColour) {
    // A square stands in for each number, over the corner of the first cell.
    const auto square = [](QPoint corner) {
        QPainterPath path;
        path.addRect(QRectF(corner - QPoint(3, 3), QSizeF(6, 6)));
        return path;
    };
    SheetSettings settings = withSplit(SplitMode::Cumulative);
    const DrawnSheet numbered = drawSheet(QStringLiteral("永"), settings, square);
    const DrawnSheet plain = drawSheet(QStringLiteral("永"), settings);
    for (int i = 0; i < 5; ++i) {
        const QPoint corner = cellTopLeft(numbered.layout, i) * PixelsPerPointDrawn;
        EXPECT_EQ(numbered.image.pixel(corner), qRgb(0, 0, 255)) << i;
        EXPECT_EQ(plain.image.pixel(corner), White) << i;
    }
}
