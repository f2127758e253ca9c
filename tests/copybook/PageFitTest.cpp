// SPDX-License-Identifier: MIT
// Pages are never cut: on a screen of few dots per inch the copybooks take
// the largest glyph size that fits on A4, on every page of both kinds.
#include "copybook/ChineseCopybookLayout.h"
#include "copybook/ChineseCopybookPages.h"
#include "copybook/LetterPage.h"
#include "copybook/LetterPageGeometry.h"
#include "tests/support/FakeGlyphSource.h"
#include "tests/support/LetterFont.h"

#include <QPainter>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

enum class Kind { Chinese, ChinesePinyin, Letters, Digits };

struct FitCase {
    const char* name;
    Kind kind;
    int screenDpi;
    bool shrunk; // the screen's glyph size does not fit
};

void PrintTo(const FitCase& c, std::ostream* out) {
    *out << c.name;
}

std::unique_ptr<CopybookPages> fullPages(const FitCase& c, const GlyphSource& glyphs) {
    const double pointsPerPixel = 72.0 / c.screenDpi;
    if (c.kind == Kind::Chinese || c.kind == Kind::ChinesePinyin) {
        ChineseCopybookSettings settings;
        settings.pinyinGrid = c.kind == Kind::ChinesePinyin;
        settings.pageNumbers = false; // no page number font here
        return std::make_unique<ChineseCopybookPages>(
            glyphs, PageNumberOutline{}, QString(40, QChar(u'一')), settings, pointsPerPixel);
    }
    LetterPageSettings settings;
    settings.type = c.kind == Kind::Letters ? LetterPageType::Letters : LetterPageType::Digits;
    settings.text =
        c.kind == Kind::Letters ? QStringLiteral("abcdefghij") : QStringLiteral("0123456789");
    settings.screenPointsPerPixel = pointsPerPixel;
    settings.showPageNumber = false; // it stands apart, in the right-hand margin
    return std::make_unique<LetterPages>(settings, loadedLetterFont(), 0);
}

bool shrunkToFit(const FitCase& c) {
    const double pointsPerPixel = 72.0 / c.screenDpi;
    switch (c.kind) {
    case Kind::Chinese:
    case Kind::ChinesePinyin:
        return chineseCopybookLayout(pointsPerPixel, wholeA4Points(), c.kind == Kind::ChinesePinyin)
            .shrunkToFit;
    case Kind::Letters:
        return letterGlyphsShrunkToFit(LetterPageType::Letters, pointsPerPixel);
    case Kind::Digits:
        return letterGlyphsShrunkToFit(LetterPageType::Digits, pointsPerPixel);
    }
    return false;
}

// The smallest rectangle holding every pixel that is not white.
QRect inkBounds(const QImage& page) {
    QRect bounds;
    for (int y = 0; y < page.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x)
            if ((line[x] & 0xffffff) != 0xffffff)
                bounds |= QRect(x, y, 1, 1);
    }
    return bounds;
}

class PageFit : public testing::TestWithParam<FitCase> {};

TEST_P(PageFit, AFullPageLiesWithinTheSheetWithEvenMargins) {
    const FitCase c = GetParam();
    const FakeGlyphSource glyphs;
    const std::unique_ptr<CopybookPages> pages = fullPages(c, glyphs);
    const QImage page = RenderCopybookPage(*pages, 1, PictureType::Bmp, PictureResolution::Dpi96)
                            .convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(page.size(), QSize(794, 1123));
    const QRect ink = inkBounds(page);
    ASSERT_FALSE(ink.isEmpty());
    // Nothing within 6 points (8 pixels) of any edge.
    const int edge = 8;
    EXPECT_GE(ink.left(), edge);
    EXPECT_GE(ink.top(), edge);
    EXPECT_LT(ink.right(), page.width() - edge);
    EXPECT_LT(ink.bottom(), page.height() - edge);
    // The rows are centred across: a page cut on one side would not be.
    EXPECT_NEAR(ink.left(), page.width() - 1 - ink.right(), 4);
    EXPECT_EQ(shrunkToFit(c), c.shrunk);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, PageFit,
                         testing::Values(FitCase{"Chinese72", Kind::Chinese, 72, true},
                                         FitCase{"Chinese96", Kind::Chinese, 96, false},
                                         FitCase{"Chinese120", Kind::Chinese, 120, false},
                                         FitCase{"Chinese144", Kind::Chinese, 144, false},
                                         FitCase{"Pinyin72", Kind::ChinesePinyin, 72, true},
                                         FitCase{"Pinyin96", Kind::ChinesePinyin, 96, false},
                                         FitCase{"Pinyin120", Kind::ChinesePinyin, 120, false},
                                         FitCase{"Pinyin144", Kind::ChinesePinyin, 144, false},
                                         FitCase{"Letters72", Kind::Letters, 72, true},
                                         FitCase{"Letters96", Kind::Letters, 96, false},
                                         FitCase{"Letters120", Kind::Letters, 120, false},
                                         FitCase{"Letters144", Kind::Letters, 144, false},
                                         FitCase{"Digits72", Kind::Digits, 72, true},
                                         FitCase{"Digits96", Kind::Digits, 96, false},
                                         FitCase{"Digits120", Kind::Digits, 120, false},
                                         FitCase{"Digits144", Kind::Digits, 144, false}),
                         [](const testing::TestParamInfo<FitCase>& test) {
                             return std::string(test.param.name);
                         });

TEST(PageFit, TheLargestSizeThatFitsIsTaken) {
    // At 72 dpi, one size larger would break the margin of the page.
    const ChineseCopybookLayout plain = chineseCopybookLayout(1.0, wholeA4Points());
    EXPECT_EQ(plain.emSize, 34); // 15 rows of 53 points end at 814, the page number's line
    EXPECT_EQ(letterGlyphSize(LetterPageType::Letters, 1.0), 30); // 14 copies of 40 points
    EXPECT_EQ(letterGlyphSize(LetterPageType::Digits, 1.0), 46);  // 12 cells of 46 points
    // Sizes that fit are kept as the screen asks.
    EXPECT_EQ(chineseCopybookLayout(0.75, wholeA4Points()).emSize, 34);
    EXPECT_EQ(letterGlyphSize(LetterPageType::Digits, 0.75), 44);
}

} // namespace
