// SPDX-License-Identifier: MIT
// Every letter and digit on a 300-dpi page picture, measured against the
// four lines of its row or the centre of its cell, as a teacher would hold a
// ruler to the printed page; and glyphs without holes where strokes cross.
#include "copybook/HollowTracing.h"
#include "copybook/LetterPage.h"
#include "copybook/PageNumberFont.h"
#include "tests/support/LetterFont.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <queue>

namespace {

constexpr qreal PointsPerPixel = 0.24; // a 300-dpi page
const QColor Model(255, 0, 0);

// One character a row, only its model copy: row r of page p holds character 15 (p − 1) + r − 1.
LetterPageSettings oneCopyEach(LetterPageType type, const QString& text) {
    LetterPageSettings settings;
    settings.type = type;
    settings.text = text;
    settings.rowsPerCharacter = 1;
    settings.tracingRows = 1;
    settings.modelColor = Model;
    settings.tracingColor = QColor(0, 0, 255);
    settings.gridColor = QColor(0, 255, 0);
    settings.showPageNumber = false;
    return settings;
}

// The box, in points, of the pixels in `area` (points) that are mostly `ink`.
QRectF inkBox(const QImage& page, const QRectF& area, const QColor& ink) {
    const QRect pixels(int(area.left() / PointsPerPixel), int(area.top() / PointsPerPixel),
                       int(area.width() / PointsPerPixel), int(area.height() / PointsPerPixel));
    int left = INT_MAX, right = -1, top = INT_MAX, bottom = -1;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QColor p = page.pixelColor(x, y);
            // More than half covered by the ink.
            const bool inked = ink == Model ? p.red() - std::max(p.green(), p.blue()) > 127
                                            : p.blue() - std::max(p.red(), p.green()) > 127;
            if (!inked)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    if (right < 0)
        return {};
    return QRectF(left * PointsPerPixel, top * PointsPerPixel, (right - left + 1) * PointsPerPixel,
                  (bottom - top + 1) * PointsPerPixel);
}

QImage page300(const LetterPageSettings& settings, int page) {
    return RenderCopybookPage(LetterPages(settings, loadedLetterFont(), PageFileGridInset), page,
                              PictureType::Bmp, PictureResolution::Dpi300);
}

// On the 300-dpi page of a 96-dpi screen: L 38, T 33, 37 points a copy, 52 a
// row, the four lines 10 points apart.
constexpr qreal LetterLeft = 38, LetterTop = 33, LetterStep = 37, LetterRowPitch = 52;

enum class Zone { XHeight, Ascender, Capital, LowTop, Descender };

Zone zoneOf(QChar letter) {
    if (letter.isUpper())
        return Zone::Capital;
    if (QStringLiteral("bdhklf").contains(letter))
        return Zone::Ascender;
    if (QStringLiteral("tij").contains(letter))
        return letter == u'j' ? Zone::Descender : Zone::LowTop;
    if (QStringLiteral("gpqy").contains(letter))
        return Zone::Descender;
    return Zone::XHeight;
}

TEST(LetterPlacement, EveryLetterSitsOnTheFourLinesAsAnExerciseBookHasIt) {
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const LetterPageSettings settings = oneCopyEach(LetterPageType::Letters, letters);
    QImage page;
    for (int k = 0; k < letters.size(); ++k) {
        const QChar letter = letters[k];
        SCOPED_TRACE(QString(letter).toStdString());
        if (k % 15 == 0)
            page = page300(settings, k / 15 + 1);
        const qreal line1 = LetterTop + (k % 15) * LetterRowPitch;
        const qreal line2 = line1 + 10, line3 = line1 + 20, line4 = line1 + 30;
        const QRectF slot(LetterLeft, line1 - 6, LetterStep, 42);
        const QRectF ink = inkBox(page, slot, Model);
        ASSERT_FALSE(ink.isEmpty());
        // In the middle of its slot.
        EXPECT_NEAR(ink.center().x(), slot.center().x(), 0.5);
        EXPECT_GT(ink.left(), slot.left() + 2);
        EXPECT_LT(ink.right(), slot.right() - 2);
        const Zone zone = zoneOf(letter);
        if (zone == Zone::Descender) {
            // Into the fourth space, never across its line.
            EXPECT_GT(ink.bottom(), line3 + 5);
            EXPECT_LT(ink.bottom(), line4 - 0.5);
        } else if (letter == u'Q') {
            // Its tail crosses the line a little, as a written Q's does.
            EXPECT_GT(ink.bottom(), line3);
            EXPECT_LT(ink.bottom(), line3 + 4);
        } else {
            EXPECT_NEAR(ink.bottom(), line3, 0.5); // on the third line
        }
        switch (zone) {
        case Zone::XHeight:
            EXPECT_NEAR(ink.top(), line2, 0.5);
            break;
        case Zone::Ascender:
        case Zone::Capital:
            EXPECT_GE(ink.top(), line1);
            EXPECT_LE(ink.top(), line1 + 2);
            break;
        case Zone::LowTop:
        case Zone::Descender:
            if (letter == u'j' || zone == Zone::LowTop) {
                // The top of t and the dots of i and j: in the top space, lower than b's.
                EXPECT_GT(ink.top(), line1 + 1);
                EXPECT_LT(ink.top(), line2 - 2);
            } else {
                EXPECT_NEAR(ink.top(), line2, 0.5);
            }
            break;
        }
    }
}

TEST(LetterPlacement, LettersAreOfOneWeight) {
    // The stems of l, I and H and the bar of T are as thick as each other.
    const LetterPageSettings settings = oneCopyEach(LetterPageType::Letters, QStringLiteral("lIH"));
    const QImage page = page300(settings, 1);
    auto stemAt = [&](int row, qreal y) {
        const QRectF across(LetterLeft, LetterTop + row * LetterRowPitch + y, LetterStep, 0.24);
        int pixels = 0;
        for (int x = int(across.left() / PointsPerPixel); x < across.right() / PointsPerPixel;
             ++x) {
            const QColor p = page.pixelColor(x, int(across.top() / PointsPerPixel));
            pixels += p.red() - std::max(p.green(), p.blue()) > 127;
        }
        return pixels * PointsPerPixel;
    };
    const qreal l = stemAt(0, 15);
    EXPECT_GT(l, 1.5);
    EXPECT_NEAR(stemAt(1, 15), l, 0.5);    // I between its serifs
    EXPECT_NEAR(stemAt(2, 5) / 2, l, 0.5); // H: two stems
}

TEST(DigitPlacement, EveryDigitIsCentredInItsCell) {
    const QString digits = QStringLiteral("0123456789");
    const LetterPageSettings settings = oneCopyEach(LetterPageType::Digits, digits);
    const QImage page = page300(settings, 1);
    // L 33, T 25, cells of 44 points, 53 points a row.
    for (int k = 0; k < digits.size(); ++k) {
        SCOPED_TRACE(QString(digits[k]).toStdString());
        const QRectF cell(33, 25 + k * 53, 44, 44);
        const QRectF model = inkBox(page, cell.adjusted(1, 1, -1, -1), Model);
        ASSERT_FALSE(model.isEmpty());
        EXPECT_NEAR(model.center().x(), cell.center().x(), 0.5);
        EXPECT_NEAR(model.center().y(), cell.center().y(), 0.5);
        // The tracing copies alike, one cell on.
        const QRectF tracing =
            inkBox(page, cell.translated(44, 0).adjusted(1, 1, -1, -1), QColor(0, 0, 255));
        EXPECT_NEAR(tracing.center().x(), cell.center().x() + 44, 0.5);
        EXPECT_NEAR(tracing.center().y(), cell.center().y(), 0.5);
    }
}

// How many white regions the ink of `image` encloses: the glyph's counters.
// Specks of a few pixels where antialiased edges meet do not count.
int enclosedWhiteRegions(const QImage& image) {
    const int w = image.width(), h = image.height();
    std::vector<char> seen(size_t(w) * h, 0);
    auto white = [&](int x, int y) { return qGray(image.pixel(x, y)) > 200; };
    auto flood = [&](int x0, int y0) {
        int size = 1;
        std::queue<QPoint> queue;
        queue.push({x0, y0});
        seen[size_t(y0) * w + x0] = 1;
        while (!queue.empty()) {
            const QPoint p = queue.front();
            queue.pop();
            for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const QPoint n = p + d;
                if (n.x() < 0 || n.y() < 0 || n.x() >= w || n.y() >= h)
                    continue;
                char& mark = seen[size_t(n.y()) * w + n.x()];
                if (!mark && white(n.x(), n.y())) {
                    mark = 1;
                    ++size;
                    queue.push(n);
                }
            }
        }
        return size;
    };
    flood(0, 0); // the background, from a corner kept white
    int regions = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (!seen[size_t(y) * w + x] && white(x, y))
                regions += flood(x, y) >= 20;
    return regions;
}

// `outline` filled (or, hollow, stroked as the tracing copies are) black on
// white, 20 pixels a point, with a white margin.
QImage drawn(const QPainterPath& outline, bool hollow = false) {
    const QRectF box = outline.boundingRect().adjusted(-2, -2, 2, 2);
    QImage image((box.size() * 20).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(20, 20);
    painter.translate(-box.topLeft());
    if (hollow)
        drawHollow(painter, outline, Qt::black);
    else
        painter.fillPath(outline, Qt::black);
    return image;
}

TEST(GlyphHoles, CrossingStrokesLeaveNoHole) {
    const PrivateFonts& fonts = loadedLetterFont();
    // Hollow, the inside of the letter's one outline is one region (k's
    // joint narrows it to two), and so is each counter; an outline of each
    // contour would cut the inside where the strokes cross.
    const struct {
        LetterPageType type;
        QChar character;
        int counters;
        int hollowRegions;
    } cases[] = {{LetterPageType::Letters, u'X', 0, 1}, {LetterPageType::Letters, u'x', 0, 1},
                 {LetterPageType::Letters, u'k', 0, 2}, {LetterPageType::Letters, u'f', 0, 1},
                 {LetterPageType::Letters, u't', 0, 1}, {LetterPageType::Letters, u'A', 1, 2},
                 {LetterPageType::Digits, u'4', 1, 2},  {LetterPageType::Digits, u'8', 2, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString(c.character).toStdString());
        LetterPageSettings settings = oneCopyEach(c.type, QString(c.character));
        settings.hollowTracing = true;
        const LetterPageContent content = gatherLetterPageContent(settings, fonts, {});
        EXPECT_EQ(enclosedWhiteRegions(drawn(content.glyphs.value(c.character))), c.counters);
        EXPECT_EQ(enclosedWhiteRegions(drawn(content.hollowGlyphs.value(c.character), true)),
                  c.hollowRegions);
    }
}

TEST(GlyphHoles, PinyinAndPageNumbersLeaveNoHole) {
    const PageNumberOutline outline = letterFontPageNumbers(loadedLetterFont());
    const struct {
        QString text;
        int counters;
    } cases[] = {{QStringLiteral("āáǎà"), 4}, {QStringLiteral("ēéěè"), 4},
                 {QStringLiteral("īíǐì"), 0}, {QStringLiteral("ōóǒò"), 4},
                 {QStringLiteral("ūúǔù"), 0}, {QStringLiteral("ǖǘǚǜü"), 0},
                 {QStringLiteral("14"), 1},   {QStringLiteral("47"), 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(enclosedWhiteRegions(drawn(outline(c.text, QPointF()))), c.counters);
    }
}

} // namespace
