// SPDX-License-Identifier: MIT
// Page numbers are put together from one outline per digit and place, and
// the pages keep only what their drawing needs: both draw the same pages as
// when every page's number and every glyph's whole outline were kept.
#include "copybook/PageNumberDigits.h"

#include "assets/AssetLoading.h"
#include "copybook/ChineseCopybookPages.h"
#include "strokes/FontGlyphSource.h"
#include "strokes/GlyphModel.h"
#include "tests/support/LetterFont.h"
#include "tests/support/StrokeAssets.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>

namespace {

PageNumberOutline letterFontOutline() {
    return [](const QString& text, QPointF origin) {
        return glyphOutline(loadedLetterFont(), LetterFontFamily, text, 14, origin);
    };
}

// The path's elements one by one, exactly.
std::vector<std::tuple<int, double, double>> elementsOf(const QPainterPath& path) {
    std::vector<std::tuple<int, double, double>> elements;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        elements.emplace_back(int(element.type), element.x, element.y);
    }
    return elements;
}

TEST(PageNumberDigits, EveryNumberIsTheFontsOwnOutlineOfIt) {
    const PageNumberOutline font = letterFontOutline();
    const PageNumberDigits digits(font, 123456);
    for (int page : {1, 7, 10, 11, 38, 99, 100, 305, 2256, 9999, 10000, 123456}) {
        SCOPED_TRACE(page);
        const QPainterPath expected = font(QString::number(page), QPointF());
        ASSERT_FALSE(expected.isEmpty());
        const QPainterPath composed = digits.outline(page);
        EXPECT_EQ(elementsOf(composed), elementsOf(expected));
        EXPECT_EQ(composed.fillRule(), expected.fillRule());
    }
}

TEST(PageNumberDigits, NoOutlineGivesNoNumbers) {
    const PageNumberDigits digits(PageNumberOutline{}, 99);
    EXPECT_TRUE(digits.outline(12).isEmpty());
}

std::string pixelHash(const QImage& image) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (int y = 0; y < image.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(image.constScanLine(y)),
                                    qsizetype(image.width()) * image.depth() / 8));
    return hash.result().toHex().left(16).toStdString();
}

// Hollow tracing, the stroke-order line and the pinyin band on a page with a
// two-digit number, hashed when every page's number and every glyph's whole
// outline were kept.
TEST(ChineseCopybookPagesKept, AllExtrasOnATwoDigitPageDrawAsBefore) {
    const SharedState& state = loadedStrokeAssets();
    const FontGlyphSource glyphs(*state.PrivateFonts, state.StrokeFontFamily);
    ChineseCopybookSettings settings;
    settings.hollowTracing = true;
    settings.strokeOrderLine = true;
    settings.pinyinGrid = true;
    settings.twoSided = true;
    const QString text =
        QStringLiteral("让我们荡起双桨小船儿推开波浪海面倒映着美丽的白塔四周环绕着绿树红墙");
    const ChineseCopybookPages pages(glyphs, letterFontOutline(), text, settings, 0.75);
    ASSERT_EQ(pages.pageCount(), 11);
    for (const auto& [page, hash] :
         {std::pair{10, "1b623dde427e558a"}, std::pair{11, "e2a5ae8ba2805e1a"}}) {
        SCOPED_TRACE(page);
        EXPECT_EQ(
            pixelHash(RenderCopybookPage(pages, page, PictureType::Bmp, PictureResolution::Dpi96)),
            hash);
    }
}

} // namespace
