// SPDX-License-Identifier: MIT
// Hollow tracing on both copybook tabs: the tracing copies keep their
// outline and leave the inside of every stroke unpainted.
#include "copybook/HollowTracing.h"

#include "assets/AssetLoading.h"
#include "copybook/ChineseCopybookLayout.h"
#include "copybook/ChineseCopybookPages.h"
#include "copybook/LetterPage.h"
#include "strokes/FontGlyphSource.h"
#include "tests/support/LetterFont.h"
#include "tests/support/StrokeAssets.h"

#include <QPainter>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QColor Model(0xFF, 0x00, 0x00);
const QColor Tracing(0x00, 0x00, 0xFF);
const QColor Grid(0x00, 0xFF, 0x00);

std::unique_ptr<CopybookPages> chinesePages(const QString& text, bool hollow) {
    const SharedState& state = loadedStrokeAssets();
    const FontGlyphSource glyphs(*state.PrivateFonts, state.StrokeFontFamily);
    ChineseCopybookSettings settings;
    settings.modelColor = Model;
    settings.tracingColor = Tracing;
    settings.gridColor = Grid;
    settings.hollowTracing = hollow;
    return std::make_unique<ChineseCopybookPages>(glyphs, PageNumberOutline{}, text, settings,
                                                  0.75);
}

std::unique_ptr<CopybookPages> letterPages(LetterPageType type, const QString& text, bool hollow) {
    LetterPageSettings settings;
    settings.type = type;
    settings.text = text;
    settings.modelColor = Model;
    settings.tracingColor = Tracing;
    settings.gridColor = Grid;
    settings.hollowTracing = hollow;
    return std::make_unique<LetterPages>(settings, loadedLetterFont(), PageFileGridInset);
}

struct HollowCase {
    const char* name;
    std::function<std::unique_ptr<CopybookPages>(bool hollow)> pages;
};

QImage page300(const CopybookPages& pages) {
    return RenderCopybookPage(pages, 1, PictureType::Bmp, PictureResolution::Dpi300)
        .convertToFormat(QImage::Format_RGB32);
}

// Pixels of the tracing colour all of whose neighbours within 4 pixels
// (about a point) are of that colour too: inside a stroke, out of reach of
// an outline drawn along its edge.
QList<QPoint> strokeInterior(const QImage& page) {
    constexpr int r = 4;
    QList<QPoint> disc;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            if (dx * dx + dy * dy <= r * r)
                disc << QPoint(dx, dy);
    const QRgb ink = Tracing.rgb();
    QList<QPoint> inside;
    for (int y = r; y < page.height() - r; ++y)
        for (int x = r; x < page.width() - r; ++x)
            if (std::all_of(disc.cbegin(), disc.cend(),
                            [&](QPoint d) { return page.pixel(x + d.x(), y + d.y()) == ink; }))
                inside << QPoint(x, y);
    return inside;
}

// Pixels leaning clearly towards a pure colour.
int leaning(const QImage& page, int channel) {
    int count = 0;
    for (int y = 0; y < page.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x) {
            const int c[3] = {qRed(line[x]), qGreen(line[x]), qBlue(line[x])};
            count += c[channel] - std::max(c[(channel + 1) % 3], c[(channel + 2) % 3]) > 80;
        }
    }
    return count;
}

class HollowTracing : public testing::TestWithParam<HollowCase> {};

TEST_P(HollowTracing, LeavesTheGlyphInteriorUnpainted) {
    const QImage solid = page300(*GetParam().pages(false));
    const QImage hollow = page300(*GetParam().pages(true));
    const QList<QPoint> inside = strokeInterior(solid);
    // Letters are of the lowercase weight, about 9 pixels: their insides are thin.
    ASSERT_GT(inside.size(), 50);
    // The cell's grid may show there now; the tracing colour may not.
    int painted = 0;
    for (const QPoint p : inside) {
        const QRgb colour = hollow.pixel(p);
        painted += qBlue(colour) - std::max(qRed(colour), qGreen(colour)) > 20;
    }
    EXPECT_EQ(painted, 0);
    // The outline is there; the model copies are untouched.
    EXPECT_GT(leaning(hollow, 2), leaning(solid, 2) / 20);
    EXPECT_EQ(leaning(hollow, 0), leaning(solid, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Copybook, HollowTracing,
    testing::Values(
        HollowCase{"chinese",
                   [](bool hollow) { return chinesePages(QStringLiteral("永国"), hollow); }},
        HollowCase{"letters",
                   [](bool hollow) {
                       return letterPages(LetterPageType::Letters, QStringLiteral("HOab"), hollow);
                   }},
        HollowCase{"digits",
                   [](bool hollow) {
                       return letterPages(LetterPageType::Digits, QStringLiteral("0478"), hollow);
                   }}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// A stroke's pixels at 600 dpi in a frame of `area` (points).
QImage strokeMask(const QPainterPath& shape, const QRectF& area, const QPen* hollow = nullptr) {
    constexpr qreal PixelsPerPoint = 600 / 72.0;
    QImage image((area.size() * PixelsPerPoint).toSize(), QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(PixelsPerPoint, PixelsPerPoint);
    painter.translate(-area.topLeft());
    QPainterPath filled = shape;
    filled.setFillRule(Qt::WindingFill);
    if (hollow)
        painter.strokePath(filled, *hollow);
    else
        painter.fillPath(filled, Qt::black);
    return image;
}

TEST(HollowTracingWidth, ThinStrokesOfDenseCharactersStayHollow) {
    // At 600 dpi every stroke of 馨, 餐, 藏 (thin strokes close together)
    // stays mostly unpainted inside the outline of the whole character,
    // whose line is no wider than a third of the thinnest stroke.
    const SharedState& state = loadedStrokeAssets();
    const FontGlyphSource glyphs(*state.PrivateFonts, state.StrokeFontFamily);
    const int em =
        chineseCopybookLayout(0.75, copybookPagePoints(PictureResolution::Dpi600), false).emSize;
    for (const QString& character :
         {QStringLiteral("馨"), QStringLiteral("餐"), QStringLiteral("藏"), QStringLiteral("永")}) {
        SCOPED_TRACE(character.toStdString());
        const StrokeGlyph glyph = glyphs.glyph(character, em, QPointF(5, 5));
        ASSERT_GT(glyph.strokes.size(), 4);
        const qreal width = hollowLineWidth(glyph.strokes);
        EXPECT_GT(width, 0.15);
        EXPECT_LE(width, HollowLineWidth);
        QPen pen(Qt::black, width);
        pen.setJoinStyle(Qt::RoundJoin);
        const QRectF area(0, 0, em + 10, em + 10);
        const QImage outline = strokeMask(hollowOutline(glyph.strokes), area, &pen);
        for (qsizetype k = 0; k < glyph.strokes.size(); ++k) {
            SCOPED_TRACE(k);
            const QImage stroke = strokeMask(glyph.strokes[k], area);
            int inside = 0;
            int hollowInside = 0;
            for (int y = 0; y < stroke.height(); ++y)
                for (int x = 0; x < stroke.width(); ++x) {
                    const bool ofStroke = qGray(stroke.pixel(x, y)) < 20;
                    inside += ofStroke;
                    hollowInside += ofStroke && qGray(outline.pixel(x, y)) > 235;
                }
            // An outline a point wide leaves a thin stroke of these a few per cent.
            EXPECT_GT(double(hollowInside) / inside, 0.5);
        }
    }
}

} // namespace
