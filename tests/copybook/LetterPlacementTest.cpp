// SPDX-License-Identifier: MIT
// Every letter and digit on a 300-dpi page picture, measured against the
// four lines of its row or the centre of its cell, as a teacher would hold a
// ruler to the printed page; and glyphs without holes where strokes cross.
#include "copybook/FourLineLetters.h"
#include "copybook/HollowTracing.h"
#include "copybook/LetterPage.h"
#include "copybook/PageNumberFont.h"
#include "tests/support/LetterFont.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <optional>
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

// On the 300-dpi page of a 96-dpi screen: L 39, T 33, 37 points a copy, 52 a
// row, the four lines 10 points apart.
constexpr qreal LetterLeft = 39, LetterTop = 33, LetterStep = 37, LetterRowPitch = 52;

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
            // On the third line; round letters overshoot it a little, as fonts draw them.
            EXPECT_NEAR(ink.bottom(), line3, 0.75);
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
    // L 34, T 25, cells of 44 points, 53 points a row.
    for (int k = 0; k < digits.size(); ++k) {
        SCOPED_TRACE(QString(digits[k]).toStdString());
        const QRectF cell(34, 25 + k * 53, 44, 44);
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

// `outline` filled black on white, 20 pixels a point, with a white margin;
// or, given `hollow`, that outline stroked as the tracing copies are, in the
// same frame.
QImage drawn(const QPainterPath& outline, const std::optional<QPainterPath>& hollow = {}) {
    const QRectF box = outline.boundingRect().adjusted(-2, -2, 2, 2);
    QImage image((box.size() * 20).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(20, 20);
    painter.translate(-box.topLeft());
    if (hollow)
        drawHollow(painter, *hollow, Qt::black, HollowLineWidth);
    else
        painter.fillPath(outline, Qt::black);
    return image;
}

// How many pixels painted in `hollow` lie deep inside the filled `shape`:
// more than `reach` pixels from any pixel the shape leaves white.
int paintedDeepInside(const QImage& shape, const QImage& hollow, int reach) {
    int count = 0;
    for (int y = reach; y < shape.height() - reach; ++y)
        for (int x = reach; x < shape.width() - reach; ++x) {
            if (qGray(hollow.pixel(x, y)) > 200)
                continue;
            bool deep = true;
            for (int dy = -reach; dy <= reach && deep; ++dy)
                for (int dx = -reach; dx <= reach && deep; ++dx)
                    deep = dx * dx + dy * dy > reach * reach ||
                           qGray(shape.pixel(x + dx, y + dy)) < 128;
            count += deep;
        }
    return count;
}

TEST(GlyphHoles, CrossingStrokesLeaveNoHole) {
    const PrivateFonts& fonts = loadedLetterFont();
    const struct {
        LetterPageType type;
        QChar character;
        int counters;
    } cases[] = {{LetterPageType::Letters, u'X', 0}, {LetterPageType::Letters, u'x', 0},
                 {LetterPageType::Letters, u'k', 0}, {LetterPageType::Letters, u'f', 0},
                 {LetterPageType::Letters, u't', 0}, {LetterPageType::Letters, u'A', 1},
                 {LetterPageType::Digits, u'4', 1},  {LetterPageType::Digits, u'8', 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString(c.character).toStdString());
        LetterPageSettings settings = oneCopyEach(c.type, QString(c.character));
        settings.hollowTracing = true;
        const LetterPageContent content = gatherLetterPageContent(settings, fonts, {});
        const QPainterPath glyph = content.glyphs.value(c.character);
        const QImage filled = drawn(glyph);
        EXPECT_EQ(enclosedWhiteRegions(filled), c.counters);
        // Hollow: one outline along the edge of the whole letter; an outline
        // of each contour would run through the inside where strokes cross.
        // The line is a point wide, 20 pixels: half of it and its soft edge
        // reach 13 pixels in.
        const QImage hollow = drawn(glyph, content.hollowGlyphs.value(c.character));
        EXPECT_GT(enclosedWhiteRegions(hollow), c.counters);
        EXPECT_EQ(paintedDeepInside(filled, hollow, 13), 0);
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

// Letters and digits as a proof-reader sees them at 600 dpi.
constexpr qreal ProofPixelsPerPoint = 600.0 / 72;
const QString AllLetters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
const QString AllDigits = QStringLiteral("0123456789");

// Which pixels of `outline` (points) are more than half covered, at 600 dpi
// in a frame with a margin of 2 points.
struct InkMask {
    int width = 0, height = 0;
    std::vector<char> ink;
    bool at(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height && ink[size_t(y) * width + x];
    }
    QRect box() const {
        QRect box;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (at(x, y))
                    box |= QRect(x, y, 1, 1);
        return box;
    }
};

InkMask inkMask(const QPainterPath& outline) {
    const QRectF frame = outline.boundingRect().adjusted(-2, -2, 2, 2);
    QImage image((frame.size() * ProofPixelsPerPoint).toSize(), QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(ProofPixelsPerPoint, ProofPixelsPerPoint);
    painter.translate(-frame.topLeft());
    painter.fillPath(outline, Qt::black);
    painter.end();
    InkMask mask{image.width(), image.height(), {}};
    mask.ink.resize(size_t(mask.width) * mask.height);
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x)
            mask.ink[size_t(y) * mask.width + x] = qGray(image.pixel(x, y)) < 128;
    return mask;
}

// The pixels of `mask` farther than `radius` pixels from every pixel it leaves white.
InkMask eroded(const InkMask& mask, qreal radius) {
    const int reach = int(std::ceil(radius));
    QList<QPoint> disc;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (dx * dx + dy * dy <= radius * radius)
                disc << QPoint(dx, dy);
    InkMask result{mask.width, mask.height, std::vector<char>(mask.ink.size(), 0)};
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x)
            result.ink[size_t(y) * mask.width + x] =
                mask.at(x, y) && std::all_of(disc.cbegin(), disc.cend(), [&](QPoint d) {
                    return mask.at(x + d.x(), y + d.y());
                });
    return result;
}

// How many pieces the ink falls into, pixels touching at corners counting as joined.
int inkPieces(const InkMask& mask) {
    std::vector<char> seen(mask.ink.size(), 0);
    int pieces = 0;
    for (int y0 = 0; y0 < mask.height; ++y0)
        for (int x0 = 0; x0 < mask.width; ++x0) {
            if (!mask.at(x0, y0) || seen[size_t(y0) * mask.width + x0])
                continue;
            ++pieces;
            std::queue<QPoint> queue;
            queue.push({x0, y0});
            seen[size_t(y0) * mask.width + x0] = 1;
            while (!queue.empty()) {
                const QPoint p = queue.front();
                queue.pop();
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int x = p.x() + dx, y = p.y() + dy;
                        if (mask.at(x, y) && !seen[size_t(y) * mask.width + x]) {
                            seen[size_t(y) * mask.width + x] = 1;
                            queue.push({x, y});
                        }
                    }
            }
        }
    return pieces;
}

// The weight of a letter's upright stems (and of the sides of round
// letters) in points: the median width of the ink across the rows between
// `top` and `bottom` (points above the baseline, where the mask's frame has
// the baseline at `baselineRow`), bars and bowls wider than `widest` points left out.
qreal stemWeight(const InkMask& mask, int baselineRow, qreal top, qreal bottom, qreal widest) {
    std::vector<int> runs;
    for (int y = baselineRow - int(top * ProofPixelsPerPoint);
         y <= baselineRow - int(bottom * ProofPixelsPerPoint); ++y) {
        int run = 0;
        for (int x = 0; x <= mask.width; ++x) {
            if (mask.at(x, y)) {
                ++run;
                continue;
            }
            if (run > 0 && run < widest * ProofPixelsPerPoint)
                runs.push_back(run);
            run = 0;
        }
    }
    if (runs.empty())
        return 0;
    std::nth_element(runs.begin(), runs.begin() + runs.size() / 2, runs.end());
    return runs[runs.size() / 2] / ProofPixelsPerPoint;
}

QPainterPath fontLetter(const EmbeddedFont& font, QChar letter, qreal scale) {
    const QList<quint32> glyphs = font.designFont.glyphIndexesForString(QString(letter));
    QPainterPath outline = font.designPath(glyphs.value(0));
    outline.setFillRule(Qt::WindingFill);
    return QTransform::fromScale(scale, scale).map(outline);
}

TEST(LetterShapes, CapitalsStayWholeWhereTheirStrokesMeet) {
    // The capitals are the font's own letters made lighter along their edge:
    // every pixel of the font's letter farther in than that thinning is
    // painted, and the letter is in as many pieces as the font's.
    const EmbeddedFont& font = *loadedLetterFont().find(LetterFontFamily);
    for (const QChar letter : AllLetters) {
        if (!letter.isUpper())
            continue;
        SCOPED_TRACE(QString(letter).toStdString());
        const CapitalShaping capital = capitalShaping(font, letter);
        ASSERT_GT(capital.thinning, 0.1);
        const InkMask own = inkMask(fontLetter(font, letter, capital.scale));
        const InkMask shaped = inkMask(fourLineLetter(font, letter));
        // Laid over the font's letter where it fits best (the frames of the
        // two pictures differ by the thinning), every pixel beyond the
        // thinning and the soft edge either side is inked.
        const qreal thinning = capital.thinning * ProofPixelsPerPoint;
        const QPoint centre = shaped.box().center() - eroded(own, thinning).box().center();
        const InkMask inside = eroded(own, thinning + 1.5);
        int unpainted = INT_MAX;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const QPoint shift = centre + QPoint(dx, dy);
                int missing = 0;
                for (int y = 0; y < inside.height; ++y)
                    for (int x = 0; x < inside.width; ++x)
                        missing += inside.at(x, y) && !shaped.at(x + shift.x(), y + shift.y());
                unpainted = std::min(unpainted, missing);
            }
        EXPECT_EQ(unpainted, 0);
        EXPECT_EQ(inkPieces(shaped), inkPieces(own));
    }
}

TEST(LetterShapes, EveryLetterAndDigitIsOfOneWeight) {
    // The letters with upright stems or round sides, capitals as heavy as
    // small letters, O and Q too; the digits among themselves. Diagonal
    // strokes are lighter by the font's design (M, N, V, W) and not compared.
    const EmbeddedFont& font = *loadedLetterFont().find(LetterFontFamily);
    const int digitSize = letterGlyphSize(LetterPageType::Digits, 0.75);
    const struct {
        QString characters;
        bool letters;
    } sets[] = {{QStringLiteral("BCDEFGHIJLOPQRTUabcdehijlmnopqrtu"), true},
                {QStringLiteral("01234689"), false}};
    for (const auto& set : sets) {
        QHash<QChar, qreal> weights;
        std::vector<qreal> sorted;
        for (const QChar character : set.characters) {
            QPainterPath glyph = set.letters ? fourLineLetter(font, character)
                                             : inkCentredGlyph(font, character, digitSize);
            const QRectF box = glyph.boundingRect();
            if (!set.letters) // the digit's foot as the baseline
                glyph.translate(0, -box.bottom());
            // Baseline 2 points below the frame's bottom or lower, as inkMask has it.
            const InkMask mask = inkMask(glyph);
            const int baselineRow =
                int((0 - (glyph.boundingRect().top() - 2)) * ProofPixelsPerPoint);
            const qreal height =
                set.letters ? (character.isUpper() ? 19 : 10) : box.bottom() - box.top();
            const qreal weight =
                stemWeight(mask, baselineRow, height * 0.7, height * 0.3, set.letters ? 3 : 6);
            weights.insert(character, weight);
            sorted.push_back(weight);
        }
        std::sort(sorted.begin(), sorted.end());
        const qreal median = sorted[sorted.size() / 2];
        ASSERT_GT(median, 1.0);
        for (const QChar character : set.characters) {
            SCOPED_TRACE(QString(character).toStdString());
            EXPECT_NEAR(weights.value(character), median, median * 0.1);
        }
    }
}

TEST(LetterShapes, HollowCopiesOutlineTheWholeLetterOnce) {
    // Along the edge of the whole letter only: an outline of each contour
    // would run through the inside where strokes overlap. The line is a
    // point wide, 20 pixels in these pictures: half of it and its soft edge
    // reach 13 pixels in.
    LetterPageSettings settings = oneCopyEach(LetterPageType::Letters, AllLetters);
    settings.hollowTracing = true;
    const LetterPageContent letters = gatherLetterPageContent(settings, loadedLetterFont(), {});
    settings = oneCopyEach(LetterPageType::Digits, AllDigits);
    settings.hollowTracing = true;
    const LetterPageContent digits = gatherLetterPageContent(settings, loadedLetterFont(), {});
    for (const LetterPageContent* content : {&letters, &digits})
        for (const QChar character : content->settings.text) {
            SCOPED_TRACE(QString(character).toStdString());
            const QPainterPath glyph = content->glyphs.value(character);
            const QImage filled = drawn(glyph);
            const QImage hollow = drawn(glyph, content->hollowGlyphs.value(character));
            EXPECT_EQ(paintedDeepInside(filled, hollow, 13), 0);
            EXPECT_GT(enclosedWhiteRegions(hollow), enclosedWhiteRegions(filled));
        }
}

TEST(LetterShapes, RoundCapitalsKeepWithinTheirLines) {
    // O and Q as high as H: from the first line to the third, round edges
    // overshooting by no more than a written line's width.
    const EmbeddedFont& font = *loadedLetterFont().find(LetterFontFamily);
    const QRectF h = fourLineLetter(font, u'H').boundingRect();
    EXPECT_NEAR(h.top(), -FourLines::AscenderTop, 0.05);
    EXPECT_NEAR(h.bottom(), 0, 0.05);
    for (const QChar letter : QStringLiteral("OQCGS")) {
        SCOPED_TRACE(QString(letter).toStdString());
        const QRectF box = fourLineLetter(font, letter).boundingRect();
        EXPECT_GE(box.top(), -FourLines::AscenderTop);
        EXPECT_LE(box.top(), -FourLines::AscenderTop + 0.5);
        if (letter != u'Q') {
            EXPECT_LE(box.bottom(), 0.12);
        }
    }
}

} // namespace
