// SPDX-License-Identifier: MIT
// With the pinyin band, the stroke-order line and hollow tracing off, both
// copybook tabs draw exactly the pages they drew before those extras
// existed: each page's pixels are hashed and compared with the hashes of the
// pages the earlier drawing made.
#include "assets/AssetLoading.h"
#include "copybook/ChineseCopybookPages.h"
#include "copybook/LetterPage.h"
#include "strokes/FontGlyphSource.h"
#include "strokes/GlyphModel.h"
#include "tests/support/LetterFont.h"
#include "tests/support/StrokeAssets.h"

#include <QCryptographicHash>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString Song =
    QStringLiteral("让我们荡起双桨小船儿推开波浪海面倒映着美丽的白塔四周环绕着绿树红墙");
const QString Letters = QStringLiteral("AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz");

std::string pixelHash(const QImage& image) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        hash.addData(
            QByteArrayView(reinterpret_cast<const char*>(argb.constScanLine(y)), argb.width() * 4));
    return hash.result().toHex().left(16).toStdString();
}

struct ChinesePlainCase {
    const char* name;
    std::function<void(ChineseCopybookSettings&)> change;
    int page;
    const char* hash;
};

class ChinesePlainPages : public testing::TestWithParam<ChinesePlainCase> {};

TEST_P(ChinesePlainPages, EqualTheEarlierDrawing) {
    const SharedState& state = loadedStrokeAssets();
    const FontGlyphSource glyphs(*state.PrivateFonts, state.StrokeFontFamily);
    const PageNumberOutline numbers = [](const QString& text, QPointF origin) {
        return glyphOutline(loadedLetterFont(), LetterFontFamily, text, 14, origin);
    };
    ChineseCopybookSettings settings;
    GetParam().change(settings);
    const ChineseCopybookPages pages(glyphs, numbers, Song, settings, 0.75);
    const QImage page =
        RenderCopybookPage(pages, GetParam().page, PictureType::Bmp, PictureResolution::Dpi96);
    EXPECT_EQ(pixelHash(page), GetParam().hash);
}

INSTANTIATE_TEST_SUITE_P(
    Copybook, ChinesePlainPages,
    testing::Values(ChinesePlainCase{"Defaults", [](ChineseCopybookSettings&) {}, 1,
                                     "a797fa2fa3c30a13"},
                    ChinesePlainCase{"DefaultsLastPage", [](ChineseCopybookSettings&) {}, 7,
                                     "0ed9dc306c597549"},
                    ChinesePlainCase{"TwoRowsBothTracedTwoSided",
                                     [](ChineseCopybookSettings& s) {
                                         s.rowsPerCharacter = 2;
                                         s.tracingRows = 2;
                                         s.twoSided = true;
                                         s.gridStyle = GridStyle::MiZiGe;
                                         s.gridLineStyle = GridLineStyle::DashedAll;
                                     },
                                     2, "1db0329d70d48ecd"},
                    ChinesePlainCase{"NoModelNoGridColoured",
                                     [](ChineseCopybookSettings& s) {
                                         s.modelCopy = false;
                                         s.pageNumbers = false;
                                         s.gridStyle = GridStyle::None;
                                         s.tracingRows = 3;
                                         s.tracingColor = QColor(0xFF, 0x80, 0x80);
                                     },
                                     3, "355d420f0b53501e"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

struct LetterPlainCase {
    const char* name;
    LetterPageType type;
    std::function<void(LetterPageSettings&)> change;
    qreal gridInset;
    int page;
    const char* hash;
};

class LetterPlainPages : public testing::TestWithParam<LetterPlainCase> {};

TEST_P(LetterPlainPages, EqualTheEarlierDrawing) {
    LetterPageSettings settings;
    settings.type = GetParam().type;
    settings.text =
        GetParam().type == LetterPageType::Letters ? Letters : QStringLiteral("0123456789");
    GetParam().change(settings);
    const LetterPages pages(settings, loadedLetterFont(), GetParam().gridInset);
    const QImage page =
        RenderCopybookPage(pages, GetParam().page, PictureType::Bmp, PictureResolution::Dpi96);
    EXPECT_EQ(pixelHash(page), GetParam().hash);
}

// Taken again once letters stood on the four lines and digits in the middle
// of their cells, again once capitals were thinned as one shape and once
// the pages were centred to the nearest point; the extras must leave these
// pages as they are.
INSTANTIATE_TEST_SUITE_P(
    Copybook, LetterPlainPages,
    testing::Values(LetterPlainCase{"Letters", LetterPageType::Letters, [](LetterPageSettings&) {},
                                    0, 1, "f0d1ceb35e5748bd"},
                    LetterPlainCase{"LettersInPageFiles", LetterPageType::Letters,
                                    [](LetterPageSettings& s) {
                                        s.rowsPerCharacter = 4;
                                        s.tracingRows = 3;
                                        s.tracingColor = QColor(0x80, 0x80, 0xFF);
                                    },
                                    PageFileGridInset, 2, "7a0406a130fbfa28"},
                    LetterPlainCase{"Digits", LetterPageType::Digits, [](LetterPageSettings&) {}, 0,
                                    1, "4d768043ec41a2b3"},
                    LetterPlainCase{"DigitsNoModel", LetterPageType::Digits,
                                    [](LetterPageSettings& s) {
                                        s.showModel = false;
                                        s.tracingRows = 2;
                                    },
                                    0, 2, "f53dd83017230362"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

} // namespace
