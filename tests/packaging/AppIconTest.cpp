// SPDX-License-Identifier: MIT
#include "tools/app_icon/AppIcon.h"

#include "assets/PrivateFonts.h"

#include <QFile>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// A stand-in glyph: one square of the em size, so the tests know where the ink is.
QPainterPath squareGlyph(const QString&, int emSize) {
    QPainterPath path;
    path.addRect(0, 0, emSize / 2.0, emSize / 2.0);
    return path;
}

QPainterPath rectangle() {
    QPainterPath path;
    path.addRect(0, 0, 10, 5);
    return path;
}
QPainterPath curve() {
    QPainterPath path;
    path.moveTo(1.5, 2);
    path.cubicTo(3, 4, 5.25, 6, 7, 8);
    return path;
}
QPainterPath openThenClosed() {
    QPainterPath path;
    path.moveTo(1.0 / 3, 2);
    path.lineTo(100, 2);
    path.moveTo(0, 0);
    path.lineTo(4, 0);
    path.lineTo(4, 4);
    path.closeSubpath();
    return path;
}

struct PathCase {
    const char* name;
    QPainterPath (*make)();
    const char* expected;
};
void PrintTo(const PathCase& pathCase, std::ostream* out) {
    *out << pathCase.name;
}

class SvgPathData : public testing::TestWithParam<PathCase> {};

TEST_P(SvgPathData, WritesEveryElementWithShortNumbers) {
    EXPECT_EQ(svgPathData(GetParam().make()).toStdString(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, SvgPathData,
    testing::Values(PathCase{"rectangle", rectangle, "M0 0 L10 0 L10 5 L0 5 Z"},
                    PathCase{"curve", curve, "M1.5 2 C3 4 5.25 6 7 8"},
                    PathCase{"subpaths", openThenClosed, "M0.33 2 L100 2 M0 0 L4 0 L4 4 Z"}),
    [](const testing::TestParamInfo<PathCase>& param) { return std::string(param.param.name); });

TEST(AppIcon, CentresTheCharacterInTheGrid) {
    const QList<IconShape> shapes = appIconShapes(squareGlyph);
    ASSERT_EQ(shapes.size(), 3);
    const QRectF whole(0, 0, IconUnits, IconUnits);
    for (const IconShape& shape : shapes) {
        EXPECT_TRUE(whole.contains(shape.path.boundingRect()));
    }
    EXPECT_EQ(shapes.last().path.boundingRect().center(), whole.center());
    EXPECT_TRUE(shapes[1].dashed);
}

TEST(AppIcon, RendersEverySizeWithTransparentCornersAndInkInTheMiddle) {
    const QList<IconShape> shapes = appIconShapes(squareGlyph);
    for (int size : {16, 48, 256}) {
        SCOPED_TRACE(size);
        const QImage icon = renderAppIcon(shapes, size);
        EXPECT_EQ(icon.size(), QSize(size, size));
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(icon.pixel(size - 1, size - 1)), 0);
        EXPECT_EQ(QColor(icon.pixel(size * 3 / 8, size * 3 / 8)), shapes.last().fill);
    }
}

TEST(AppIcon, SvgHoldsEachShapeWithItsColours) {
    const QList<IconShape> shapes = appIconShapes(squareGlyph);
    const QString svg = appIconSvg(shapes);
    EXPECT_TRUE(svg.contains(QStringLiteral("viewBox=\"0 0 256 256\"")));
    EXPECT_EQ(svg.count(QStringLiteral("<path ")), shapes.size());
    for (const IconShape& shape : shapes) {
        EXPECT_TRUE(svg.contains(QStringLiteral("d=\"%1\"").arg(svgPathData(shape.path))));
    }
    EXPECT_TRUE(svg.contains(QStringLiteral("fill=\"%1\"").arg(shapes.last().fill.name())));
    EXPECT_TRUE(svg.contains(QStringLiteral("stroke-dasharray=\"15 10\"")));
    EXPECT_TRUE(svg.endsWith(QStringLiteral("</svg>\n")));
}

// The committed icons are what the stroke font draws now, so a change of the
// fonts or of the drawing cannot leave them behind.
TEST(AppIcon, CommittedIconsAreWhatTheStrokeFontDrawsNow) {
    PrivateFonts fonts;
    const QList<IconShape> shapes = appIconShapes(loadPictureFont(fonts));
    const QString theme = QStringLiteral(MOMIAO_ICON_THEME "/hicolor/");
    for (int size : {16, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage drawn = renderAppIcon(shapes, size);
        const QImage committed = QImage(theme + QStringLiteral("%1x%1/apps/momiao.png").arg(size))
                                     .convertToFormat(drawn.format());
        ASSERT_EQ(committed.size(), drawn.size());
        // Anti-aliasing may differ a little between Qt builds; shapes may not.
        int differing = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QRgb a = drawn.pixel(x, y);
                const QRgb b = committed.pixel(x, y);
                differing += qAbs(qGray(a) - qGray(b)) > 64 || qAbs(qAlpha(a) - qAlpha(b)) > 64;
            }
        EXPECT_LE(differing, size * size / 100);
    }
    QFile svg(theme + QStringLiteral("scalable/apps/momiao.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(svg.readAll()).toStdString(), appIconSvg(shapes).toStdString());
}

} // namespace
