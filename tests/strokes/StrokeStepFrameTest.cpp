// SPDX-License-Identifier: MIT
#include "strokes/StrokeStepFrame.h"

#include <QImage>
#include <QList>
#include <gtest/gtest.h>

namespace {

constexpr double PixelsPerPoint = 96.0 / 72.0;

// A glyph of `count` strokes, in points: stroke k is a bar in row k of the cell.
StrokeGlyph barGlyph(const CellPlacement& cell, int count) {
    StrokeGlyph glyph;
    for (int k = 0; k < count; ++k) {
        QPainterPath bar;
        bar.addRect(QRectF(cell.left + 20, cell.top + 20 + 30 * k, 150, 15));
        glyph.strokes.append(bar);
        glyph.outline.addPath(bar);
    }
    return glyph;
}

// Pixel of the middle of stroke k.
QPoint strokePixel(const CellPlacement& cell, int k) {
    return QPoint(qRound((cell.left + 90) * PixelsPerPoint),
                  qRound((cell.top + 27 + 30 * k) * PixelsPerPoint));
}

// A stepping run as the query and the timer drive it: the query draws frame -1
// on a cleared picture, then every tick draws the frame of the step index and
// adds one. Keeps what each frame showed on screen and whether the timer ran on.
struct SteppingRun {
    QImage picture{982, 390, QImage::Format_ARGB32_Premultiplied};
    CellPlacement cell = steppingCell(982, 390, 72.0 / 96.0, MainWindowSizeReserve);
    SheetSettings look;
    QList<int> frames;
    QList<QImage> shown;
    QList<bool> timerRuns;

    SteppingRun() { picture.fill(Qt::white); }

    void frame(const StrokeGlyph& glyph, int step) {
        frames.append(step);
        timerRuns.append(drawStrokeStep(picture, PixelsPerPoint, cell, glyph, look, step,
                                        [this] { shown.append(picture); }));
    }

    // The query's frame and then ticks until the timer stops (at most 20).
    void run(const StrokeGlyph& glyph) {
        int stepIndex = -1;
        frame(glyph, stepIndex);
        for (int tick = 1; tick <= 20 && timerRuns.last(); ++tick)
            frame(glyph, stepIndex++);
    }

    bool strokeShown(int frameIndex, int k) const {
        const QPoint at = strokePixel(cell, k);
        return shown[frameIndex].pixel(at) == qRgb(0, 0, 0);
    }
};

} // namespace

TEST(StrokeStep, AOneStrokeCharacterShowsItsStrokeAtTickThreeAndStopsThere) {
    SteppingRun run;
    const StrokeGlyph glyph = barGlyph(run.cell, 1);
    run.run(glyph);
    EXPECT_EQ(run.frames, (QList<int>{-1, -1, 0, 1}));
    EXPECT_EQ(run.timerRuns, (QList<bool>{true, true, true, false}));
    EXPECT_FALSE(run.strokeShown(0, 0));
    EXPECT_FALSE(run.strokeShown(1, 0));
    EXPECT_FALSE(run.strokeShown(2, 0)); // filled in this frame, after its repaint
    EXPECT_TRUE(run.strokeShown(3, 0));
}

TEST(StrokeStep, EachStrokeAppearsOneTickAfterItIsFilled) {
    SteppingRun run;
    const StrokeGlyph glyph = barGlyph(run.cell, 3);
    run.run(glyph);
    EXPECT_EQ(run.frames, (QList<int>{-1, -1, 0, 1, 2, 3}));
    EXPECT_EQ(run.timerRuns.indexOf(false), 5); // tick n + 2
    for (int tick = 0; tick < run.shown.size(); ++tick)
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(run.strokeShown(tick, k), tick >= k + 3)
                << "tick " << tick << " stroke " << k;
}

TEST(StrokeStep, ACharacterWithoutStrokesStopsAtFrameZero) {
    SteppingRun run;
    run.run(barGlyph(run.cell, 0));
    EXPECT_EQ(run.frames, (QList<int>{-1, -1, 0}));
    EXPECT_FALSE(run.timerRuns.last());
}

TEST(StrokeStep, TheFirstFramesDrawGridAndChosenOutlineInTheirColours) {
    for (const bool outline : {false, true}) {
        SteppingRun run;
        run.look.showOutline = outline;
        run.look.traceColor = QColor(255, 0, 0);
        run.look.gridColor = QColor(0, 128, 0);
        run.frame(barGlyph(run.cell, 1), -1);
        const QImage& shown = run.shown.last();
        // The bar's top edge, and the cell's left edge in mid-height.
        const QPoint edge(qRound((run.cell.left + 90) * PixelsPerPoint),
                          qRound((run.cell.top + 20) * PixelsPerPoint));
        EXPECT_EQ(qRed(shown.pixel(edge)) > 200 && qGreen(shown.pixel(edge)) < 100, outline);
        const int gridX = qRound(run.cell.left * PixelsPerPoint);
        const int midY = qRound((run.cell.top + 100) * PixelsPerPoint);
        EXPECT_GT(qGreen(shown.pixel(gridX, midY)), qRed(shown.pixel(gridX, midY)));
    }
}

TEST(StrokeStep, WithoutAGridTheEmptyCellIsBlank) {
    SteppingRun run;
    run.look.gridStyle = GridStyle::None;
    run.frame(barGlyph(run.cell, 1), -1);
    const QImage& shown = run.shown.last();
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            ASSERT_EQ(shown.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
}

TEST(StrokeStepFrame, AHighlightedNewStrokeLeavesNoTraceOfTheOneHighlightedBefore) {
    const CellPlacement cell = steppingCell(982, 390, 72.0 / 96.0, MainWindowSizeReserve);
    const StrokeGlyph glyph = barGlyph(cell, 4);
    SheetSettings look;
    look.highlightNewStroke = true;
    look.highlightColor = QColor(255, 0, 0);
    const auto emptyCell = [&] {
        QImage picture(982, 390, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::white);
        drawStrokeStep(picture, PixelsPerPoint, cell, glyph, look, -1, [] {});
        return picture;
    };
    QImage stepped = emptyCell();
    for (int step = 0; step < 4; ++step) {
        drawStrokeStep(stepped, PixelsPerPoint, cell, glyph, look, step, [] {});
        // Drawn frame by frame or at once onto the empty cell: the same pixels,
        // so the stroke highlighted before leaves no blended edge behind.
        QImage atOnce = emptyCell();
        drawStrokeStep(atOnce, PixelsPerPoint, cell, glyph, look, step, [] {});
        EXPECT_EQ(stepped, atOnce) << "step " << step;
        for (int k = 0; k <= step; ++k) {
            const QPoint centre =
                (glyph.strokes[k].boundingRect().center() * PixelsPerPoint).toPoint();
            EXPECT_EQ(stepped.pixel(centre), k == step ? qRgb(255, 0, 0) : qRgb(0, 0, 0))
                << "step " << step << " stroke " << k;
        }
    }
}

namespace {

// With stroke k its number joins the cell and its name takes the place
// under it, as cell k of the sheet shows them; with the highlight, which
// draws the cell afresh, the earlier numbers stay.
TEST(StrokeStepFrame, EachStepAddsItsStrokesNumberAndShowsItsName) {
    for (const bool highlight : {false, true}) {
        SCOPED_TRACE(highlight);
        SteppingRun run;
        run.look.highlightNewStroke = highlight;
        const StrokeGlyph glyph = barGlyph(run.cell, 3);
        StepAids aids;
        const auto pixelOf = [](QPointF at) {
            return QPoint(qRound(at.x() * PixelsPerPoint), qRound(at.y() * PixelsPerPoint));
        };
        QList<QPointF> numberAt, nameAt;
        for (int k = 0; k < 3; ++k) {
            QPainterPath number;
            numberAt << QPointF(run.cell.left + 4 + 6 * k, run.cell.top + 6);
            number.addRect(QRectF(numberAt[k] - QPointF(2, 2), QSizeF(4, 4)));
            aids.numbers << number;
            // Names ever shorter under the cell, each from its left edge: the
            // longer name before must go.
            QPainterPath name;
            nameAt << QPointF(run.cell.left + 10 + 20 * k, run.cell.top + run.cell.side + 10);
            name.addRect(
                QRectF(run.cell.left + 4, run.cell.top + run.cell.side + 6, 12 + 20 * (2 - k), 8));
            aids.names << name;
        }
        drawStrokeStep(
            run.picture, PixelsPerPoint, run.cell, glyph, run.look, -1, [] {}, aids);
        for (int step = 0; step < 3; ++step) {
            SCOPED_TRACE(step);
            drawStrokeStep(
                run.picture, PixelsPerPoint, run.cell, glyph, run.look, step, [] {}, aids);
            for (int k = 0; k < 3; ++k) {
                EXPECT_EQ(run.picture.pixel(pixelOf(numberAt[k])) == qRgb(0, 0, 0), k <= step)
                    << "number " << k;
                EXPECT_EQ(run.picture.pixel(pixelOf(nameAt[k])) == qRgb(0, 0, 0), k <= 2 - step)
                    << "name reaching " << k;
            }
        }
        // Numbers and names as the sheet writes them: none drawn without aids.
        SteppingRun plain;
        drawStrokeStep(plain.picture, PixelsPerPoint, plain.cell, glyph, plain.look, -1, [] {});
        drawStrokeStep(plain.picture, PixelsPerPoint, plain.cell, glyph, plain.look, 0, [] {});
        EXPECT_EQ(plain.picture.pixel(pixelOf(numberAt[0])), qRgb(255, 255, 255));
    }
}

} // namespace
