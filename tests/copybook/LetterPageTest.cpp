// SPDX-License-Identifier: MIT
// Letter and digit pages drawn into pictures, looked at pixel by pixel.
#include "copybook/LetterPage.h"

#include "assets/AssetLoading.h"
#include "assets/PrivateFonts.h"
#include "tests/support/LetterFont.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

const QString Letters = QStringLiteral("AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz");
constexpr long double PreviewPointsPerPixel = 0.75L;

// Pure colours, so antialiased edges still tell which ink a pixel carries.
LetterPageSettings settingsFor(LetterPageType type, const QString& text) {
    LetterPageSettings settings;
    settings.type = type;
    settings.text = text;
    settings.modelColor = QColor(255, 0, 0);
    settings.tracingColor = QColor(0, 0, 255);
    settings.gridColor = QColor(0, 255, 0);
    return settings;
}

// The page as the preview shows it, on a white 794 × 1123 screen image.
QImage drawPage(const LetterPageSettings& settings, int page) {
    QImage picture(794, 1123, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    DrawCopybookPreview(picture, LetterPages(settings, loadedLetterFont(), 0, {page}), page, 0.75,
                        96.0 / 72.0);
    return picture;
}

enum class Ink { Model, Tracing, Grid };

// How many pixels in `area` (points) lean clearly towards the ink's colour.
int inkPixels(const QImage& picture, const QRectF& area, Ink ink, long double pointsPerPixel) {
    const QRect pixels(int(area.left() / pointsPerPixel), int(area.top() / pointsPerPixel),
                       int(area.width() / pointsPerPixel), int(area.height() / pointsPerPixel));
    int count = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QRgb p = picture.pixel(x, y);
            const int r = qRed(p), g = qGreen(p), b = qBlue(p);
            switch (ink) {
            case Ink::Model:
                count += r - std::max(g, b) > 80;
                break;
            case Ink::Tracing:
                count += b - std::max(r, g) > 80;
                break;
            case Ink::Grid:
                count += g - std::max(r, b) > 80;
                break;
            }
        }
    return count;
}

// The room of copy `copy` of page row `row` on a letter page (L 39, T 33,
// 37 points per copy, 52 per row), from above the top line to below the
// fourth.
QRectF letterCopy(int copy, int row) {
    return QRectF(39 + copy * 37, 33 + (row - 1) * 52 - 4, 37, 38);
}

// A digit cell (L 33, T 25, side 44, 53 per row), without its border.
QRectF digitCell(int copy, int row) {
    return QRectF(33 + copy * 44 + 2, 25 + (row - 1) * 53 + 2, 40, 40);
}

int inkIn(const QImage& page, const QRectF& area, Ink ink) {
    return inkPixels(page, area, ink, PreviewPointsPerPixel);
}

TEST(LetterPage, ModelCopyOnlyFirstInTheCharactersFirstRow) {
    const QImage page = drawPage(settingsFor(LetterPageType::Letters, Letters), 1);
    // Page 1 holds "AaBbC" with three rows each, the first of them traced.
    for (int row = 1; row <= 15; ++row) {
        const bool firstRow = row % 3 == 1;
        for (int copy = 0; copy < 14; ++copy) {
            const QRectF room = letterCopy(copy, row);
            SCOPED_TRACE(testing::Message() << "row " << row << " copy " << copy);
            EXPECT_EQ(inkIn(page, room, Ink::Model) > 20, firstRow && copy == 0);
            EXPECT_EQ(inkIn(page, room, Ink::Tracing) > 20, firstRow && copy > 0);
        }
        EXPECT_GT(inkIn(page, QRectF(38, 33 + (row - 1) * 52, 519, 31), Ink::Grid), 500);
    }
}

TEST(LetterPage, LastPageShowsOnlyTheGridAfterItsCharacters) {
    const QImage page = drawPage(settingsFor(LetterPageType::Letters, Letters), 11);
    EXPECT_GT(inkIn(page, letterCopy(0, 1), Ink::Model), 20); // "Z"
    EXPECT_GT(inkIn(page, letterCopy(0, 4), Ink::Model), 20); // "z"
    for (int row = 7; row <= 15; ++row) {
        // Short of the page number at the right of row 15.
        const QRectF wholeRow(38, 33 + (row - 1) * 52 - 4, 500, 48);
        EXPECT_EQ(inkIn(page, wholeRow, Ink::Model) + inkIn(page, wholeRow, Ink::Tracing), 0)
            << row;
        EXPECT_GT(inkIn(page, wholeRow, Ink::Grid), 500) << row;
    }
}

TEST(LetterPage, PagePastTheEndHasNoGridOnlyItsNumber) {
    const QImage page = drawPage(settingsFor(LetterPageType::Letters, Letters), 12);
    const QRectF grid(0, 0, 595, 792);
    EXPECT_EQ(inkIn(page, grid, Ink::Grid), 0);
    EXPECT_EQ(inkIn(page, grid, Ink::Model), 0);
    EXPECT_GT(inkIn(page, QRectF(545, 797, 30, 20), Ink::Model), 10);

    LetterPageSettings unnumbered = settingsFor(LetterPageType::Letters, Letters);
    unnumbered.showPageNumber = false;
    EXPECT_EQ(drawPage(unnumbered, 12).pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(inkIn(drawPage(unnumbered, 12), QRectF(0, 0, 595, 842), Ink::Model), 0);
}

TEST(LetterPage, NoTracingRowsNoModelShowsTheGridOnly) {
    LetterPageSettings settings = settingsFor(LetterPageType::Letters, Letters);
    settings.tracingRows = 0;
    settings.showModel = false;
    settings.showPageNumber = false;
    const QImage page = drawPage(settings, 1);
    const QRectF whole(0, 0, 595, 842);
    EXPECT_EQ(inkIn(page, whole, Ink::Model), 0);
    EXPECT_EQ(inkIn(page, whole, Ink::Tracing), 0);
    EXPECT_GT(inkIn(page, whole, Ink::Grid), 15 * 2000);
}

TEST(LetterPage, TracingAsManyRowsAsTheCharacterTracesEveryRow) {
    LetterPageSettings settings = settingsFor(LetterPageType::Letters, Letters);
    settings.rowsPerCharacter = 1;
    settings.tracingRows = 15;
    const QImage page = drawPage(settings, 1);
    for (int row = 1; row <= 15; ++row) {
        EXPECT_GT(inkIn(page, letterCopy(0, row), Ink::Model), 20) << row;
        EXPECT_GT(inkIn(page, letterCopy(13, row), Ink::Tracing), 20) << row;
    }
}

// "4行"/"2行", page 2: the last row of "b" opens it, free and without model.
TEST(LetterPage, ContinuedCharacterHasNoModelCopy) {
    LetterPageSettings settings = settingsFor(LetterPageType::Letters, Letters);
    settings.rowsPerCharacter = 4;
    settings.tracingRows = 2;
    const QImage page = drawPage(settings, 2);
    const QRectF firstRow(38, 29, 518, 48);
    EXPECT_EQ(inkIn(page, firstRow, Ink::Model) + inkIn(page, firstRow, Ink::Tracing), 0);
    for (int row : {2, 6, 10, 14}) {
        EXPECT_GT(inkIn(page, letterCopy(0, row), Ink::Model), 20) << row;
        EXPECT_GT(inkIn(page, letterCopy(5, row + 1), Ink::Tracing), 20) << row;
        EXPECT_EQ(inkIn(page, letterCopy(5, row + 2), Ink::Tracing), 0) << row;
    }
}

TEST(LetterPage, GridLinesStopShortByTheInsetInPageFiles) {
    const LetterPageSettings settings = settingsFor(LetterPageType::Letters, Letters);
    const QImage preview = drawPage(settings, 1);
    EXPECT_GT(inkIn(preview, QRectF(554, 30, 3, 6), Ink::Grid), 0);

    const QImage file =
        RenderCopybookPage(LetterPages(settings, loadedLetterFont(), PageFileGridInset), 1,
                           PictureType::Jpg, PictureResolution::Dpi300);
    EXPECT_EQ(file.size(), QSize(2480, 3508));
    // 2.5 points short at either end: from 41.5 to 554.5, centred on the copies.
    EXPECT_GT(inkPixels(file, QRectF(551, 30, 3, 6), Ink::Grid, 0.24L), 0);
    EXPECT_EQ(inkPixels(file, QRectF(555, 0, 40, 792), Ink::Grid, 0.24L), 0);
    EXPECT_EQ(inkPixels(file, QRectF(0, 0, 41, 792), Ink::Grid, 0.24L), 0);
    EXPECT_GT(inkPixels(file, QRectF(42, 30, 3, 6), Ink::Grid, 0.24L), 0);
    // The same model copy in the same place, drawn finer.
    EXPECT_GT(inkPixels(file, letterCopy(0, 1), Ink::Model, 0.24L), 200);
}

TEST(LetterPage, LetterAndDigitPagesAreCentredOnA4) {
    // The ink of a full page at 600 dpi, the page number left out, has margins
    // left and right that differ by no more than 0.4 mm: centred within 0.2 mm.
    constexpr qreal A4Width = 595.276;
    constexpr qreal PixelsPerPoint = 600 / 72.0;
    for (const LetterPageType type : {LetterPageType::Letters, LetterPageType::Digits}) {
        SCOPED_TRACE(int(type));
        LetterPageSettings settings = settingsFor(
            type, type == LetterPageType::Letters ? Letters : QStringLiteral("0123456789"));
        settings.showPageNumber = false;
        settings.tracingRows = 3;
        const QImage page =
            RenderCopybookPage(LetterPages(settings, loadedLetterFont(), PageFileGridInset), 1,
                               PictureType::Bmp, PictureResolution::Dpi600)
                .convertToFormat(QImage::Format_RGB32);
        int left = page.width(), right = -1;
        for (int y = 0; y < page.height(); y += 3) {
            const auto* line = reinterpret_cast<const QRgb*>(page.constScanLine(y));
            for (int x = 0; x < page.width(); ++x)
                if (qGray(line[x]) < 200) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        }
        ASSERT_GT(right, left);
        const qreal leftMargin = left / PixelsPerPoint;
        const qreal rightMargin = A4Width - (right + 1) / PixelsPerPoint;
        EXPECT_LT(std::abs(leftMargin - rightMargin) / 2, 0.2 * 72 / 25.4)
            << leftMargin << " " << rightMargin;
    }
}

// The runs of pixel rows, [first, last], where the grid colour crosses
// column `x` of `picture` between rows `from` and `to`.
QList<std::pair<int, int>> gridRuns(const QImage& picture, int x, int from, int to) {
    QList<std::pair<int, int>> runs;
    for (int y = from; y < to; ++y) {
        const QRgb p = picture.pixel(x, y);
        if (qGreen(p) - std::max(qRed(p), qBlue(p)) <= 80)
            continue;
        if (!runs.isEmpty() && runs.last().second == y - 1)
            runs.last().second = y;
        else
            runs.push_back({y, y});
    }
    return runs;
}

// The four lines of rows 1 and 2 of a page picture, at 300 dpi where a
// point is 4 1/6 pixels: lines 10 points apart from the row's top at 33
// points, rows 52 points apart, each line one point thick and centred on
// its place, and nothing of the grid between them.
TEST(LetterPage, TheFourLinesLieAtTheirPixelRowsAt300Dpi) {
    LetterPageSettings settings = settingsFor(LetterPageType::Letters, Letters);
    settings.tracingRows = 0;
    settings.showModel = false;
    settings.showPageNumber = false;
    const QImage page =
        RenderCopybookPage(LetterPages(settings, loadedLetterFont(), PageFileGridInset), 1,
                           PictureType::Bmp, PictureResolution::Dpi300);
    const double pixelsPerPoint = 300 / 72.0;
    const QList<std::pair<int, int>> runs =
        gridRuns(page, int(300 * pixelsPerPoint), 0, int(130 * pixelsPerPoint));
    const double lines[] = {33, 43, 53, 63, 85, 95, 105, 115};
    ASSERT_EQ(runs.size(), 8);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(lines[i]);
        const auto [first, last] = runs[i];
        // Line y covers (y − ½) × 4 1/6 … (y + ½) × 4 1/6, 33 points 135.4 … 139.6: the
        // rows it mostly covers, centred within a little more than a pixel's half.
        EXPECT_NEAR((first + last + 1) / 2.0 / pixelsPerPoint, lines[i], 0.15);
        EXPECT_GE(last - first + 1, 4);
        EXPECT_LE(last - first + 1, 5);
    }
    // The same rows along the line, from its start to its end.
    for (const qreal x : {42.0, 200.0, 545.0})
        EXPECT_EQ(gridRuns(page, int(x * pixelsPerPoint), 0, int(130 * pixelsPerPoint)), runs) << x;
}

// The lowest and highest pixel rows, in points, where the model colour shows
// in `area`.
std::pair<qreal, qreal> modelInkRows(const QImage& page, const QRectF& area) {
    qreal top = 1e9, bottom = -1;
    for (qreal y = area.top(); y < area.bottom(); y += 0.75)
        if (inkIn(page, QRectF(area.left(), y, area.width(), 0.75), Ink::Model) > 0) {
            top = std::min(top, y);
            bottom = std::max(bottom, y + 0.75);
        }
    return {top, bottom};
}

// A child writes on the third line: capitals reach from it to just below
// the top line (within 2 points, measured here in rows of 0.75 points).
TEST(LetterPage, LettersStandOnTheThirdLine) {
    const QImage page = drawPage(settingsFor(LetterPageType::Letters, QStringLiteral("H")), 1);
    const auto [top, bottom] = modelInkRows(page, letterCopy(0, 1));
    EXPECT_NEAR(bottom, 33 + 20, 1.5);
    EXPECT_GE(top, 33);
    EXPECT_LE(top, 33 + 2.25);
}

TEST(DigitPage, DigitsStayInsideTheirCells) {
    const QImage page = drawPage(settingsFor(LetterPageType::Digits, QStringLiteral("0")), 1);
    const auto [top, bottom] = modelInkRows(page, QRectF(33, 0, 44, 120));
    EXPECT_GT(top, 25);
    EXPECT_LT(bottom, 25 + 44);
}

TEST(DigitPage, CellsOnlyInRowsThatACharacterUses) {
    const QImage page = drawPage(settingsFor(LetterPageType::Digits, QStringLiteral("1234")), 1);
    for (int row = 1; row <= 15; ++row) {
        const QRectF wholeRow(30, 25 + (row - 1) * 53 - 2, 535, 48);
        if (row <= 12)
            EXPECT_GT(inkIn(page, wholeRow, Ink::Grid), 1000) << row;
        else
            EXPECT_EQ(inkIn(page, wholeRow, Ink::Grid), 0) << row;
    }
}

TEST(DigitPage, ModelAndTracingCopiesSitInTheirCells) {
    const QImage page = drawPage(settingsFor(LetterPageType::Digits, QStringLiteral("1234")), 1);
    for (int row = 1; row <= 12; ++row) {
        const bool firstRow = row % 3 == 1;
        for (int copy = 0; copy < 12; ++copy) {
            SCOPED_TRACE(testing::Message() << "row " << row << " copy " << copy);
            EXPECT_EQ(inkIn(page, digitCell(copy, row), Ink::Model) > 20, firstRow && copy == 0);
            EXPECT_EQ(inkIn(page, digitCell(copy, row), Ink::Tracing) > 20, firstRow && copy > 0);
        }
    }
    // The dashed centre line of the first cell: dashes and gaps along y 47.
    int onDash = 0;
    for (int x = 34; x < 76; ++x)
        onDash += inkIn(page, QRectF(x, 46.5, 1, 1), Ink::Grid) > 0;
    EXPECT_GT(onDash, 20);
    EXPECT_LT(onDash, 42);
}

TEST(DigitPage, PageNumberAtItsOwnHeight) {
    const QImage page = drawPage(settingsFor(LetterPageType::Digits, QStringLiteral("1234")), 3);
    EXPECT_GT(inkIn(page, QRectF(545, 812, 30, 18), Ink::Model), 10);
    EXPECT_EQ(inkIn(page, QRectF(0, 0, 595, 811), Ink::Model), 0);
    EXPECT_EQ(inkIn(page, QRectF(0, 0, 595, 842), Ink::Grid), 0);
}

} // namespace
