// SPDX-License-Identifier: MIT
// The PDF pages the copybooks are written with: what is drawn comes back out
// of a PDF reader, the file's cross references are exact, and an outline
// drawn many times is held once.
#include "assets/AssetLoading.h"
#include "assets/PrivateFonts.h"
#include "copybook/ChineseCopybookPages.h"
#include "copybook/CopybookTexts.h"
#include "copybook/PdfFileWriter.h"
#include "copybook/PdfNumbers.h"
#include "strokes/FontGlyphSource.h"
#include "strokes/GlyphModel.h"
#include "tests/support/PdfTools.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Small sheets, rasterised at 72 dpi: one pixel a point.
const QSizeF Sheet(300, 100);

PdfPageContent drawnPage(const std::function<void(QPainter&)>& draw, QSizeF sheet = Sheet) {
    PdfPageDevice device(sheet, sheet.height());
    QPainter painter(&device);
    draw(painter);
    painter.end();
    return device.takeContent();
}

QByteArray pdfOf(const std::vector<PdfPageContent>& pages, QSizeF sheet = Sheet) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    PdfFileWriter writer(buffer, sheet);
    for (const PdfPageContent& page : pages)
        EXPECT_TRUE(writer.addPage(compressedPdfPage(page)));
    EXPECT_TRUE(writer.finish(QStringLiteral("字帖"), QStringLiteral("墨苗")));
    return buffer.data();
}

class PdfFile : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString saved(const QByteArray& pdf) const {
        const QString path = dir.filePath(QStringLiteral("test.pdf"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pdf);
        return path;
    }
};

// Painted in black or a full colour, not white or a light edge.
bool dark(const QImage& sheet, QPoint at) {
    return qGray(sheet.pixel(at)) < 128;
}

QPainterPath ringOf(Qt::FillRule rule) {
    QPainterPath path;
    path.addRect(50, 10, 100, 80);
    path.addRect(80, 35, 40, 30);
    path.setFillRule(rule);
    return path;
}

TEST_F(PdfFile, DrawingsComeBackFromTheReader) {
    const struct {
        const char* name;
        std::function<void(QPainter&)> draw;
        std::vector<QPoint> darkPoints;
        std::vector<QPoint> whitePoints;
        QColor colour = Qt::black;
    } cases[] = {
        {"a ring filled even-odd keeps its hole",
         [](QPainter& p) { p.fillPath(ringOf(Qt::OddEvenFill), Qt::black); },
         {{60, 50}, {140, 50}, {100, 20}},
         {{100, 50}, {20, 50}, {200, 50}}},
        {"the same ring filled winding has none",
         [](QPainter& p) { p.fillPath(ringOf(Qt::WindingFill), Qt::black); },
         {{60, 50}, {100, 50}},
         {{20, 50}, {200, 50}}},
        {"one outline through a transform, twice",
         [](QPainter& p) {
             p.translate(100, 0);
             p.scale(0.5, 0.5);
             p.fillPath(ringOf(Qt::OddEvenFill), Qt::black);
             p.translate(200, 0);
             p.fillPath(ringOf(Qt::OddEvenFill), Qt::black);
         },
         {{130, 25}, {230, 25}},
         {{150, 25}, {250, 25}, {50, 25}}},
        {"a long outline stroked, through a form, keeps the whole width of its line",
         [](QPainter& p) {
             QPainterPath frame(QPointF(50, 20));
             for (const QPointF at :
                  {QPointF(150, 20), QPointF(250, 20), QPointF(250, 50), QPointF(250, 80),
                   QPointF(150, 80), QPointF(50, 80), QPointF(50, 50)})
                 frame.lineTo(at);
             frame.closeSubpath();
             p.setPen(QPen(Qt::black, 10, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
             p.drawPath(frame);
         },
         {{254, 50}, {150, 16}, {150, 84}, {46, 50}, {254, 16}, {46, 84}},
         {{150, 50}, {262, 50}, {150, 8}}},
        {"a thick line in its colour",
         [](QPainter& p) {
             p.setPen(QPen(Qt::blue, 10));
             p.drawLine(QPointF(20, 50), QPointF(280, 50));
         },
         {{30, 46}, {270, 54}},
         {{30, 40}, {150, 60}},
         Qt::blue},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage sheet = rasterisedPdfPage(saved(pdfOf({drawnPage(c.draw)})), 1, 72);
        ASSERT_EQ(sheet.size(), Sheet.toSize());
        for (const QPoint at : c.darkPoints)
            EXPECT_TRUE(dark(sheet, at)) << at.x() << "," << at.y();
        EXPECT_EQ(QColor(sheet.pixel(c.darkPoints.front())), c.colour);
        for (const QPoint at : c.whitePoints)
            EXPECT_FALSE(dark(sheet, at)) << at.x() << "," << at.y();
    }
}

TEST_F(PdfFile, DashedLinesKeepTheirGaps) {
    const QImage sheet = rasterisedPdfPage(saved(pdfOf({drawnPage([](QPainter& p) {
                                               QPen pen(Qt::black, 4, Qt::DashLine, Qt::FlatCap);
                                               p.setPen(pen);
                                               p.drawLine(QPointF(20, 50), QPointF(280, 50));
                                           })})),
                                           1, 72);
    ASSERT_EQ(sheet.size(), Sheet.toSize());
    // Dashes of 4 pen widths and gaps of 2: 16 points dark, 8 white.
    int dashes = 0;
    for (int x = 21; x < 279; ++x)
        dashes += dark(sheet, QPoint(x, 50)) && !dark(sheet, QPoint(x - 1, 50));
    EXPECT_GE(dashes, 10);
    EXPECT_LE(dashes, 11);
    EXPECT_TRUE(dark(sheet, QPoint(28, 50)));
    EXPECT_FALSE(dark(sheet, QPoint(40, 50)));
}

TEST_F(PdfFile, EveryCrossReferencePointsAtItsObject) {
    const auto ring = [](QPainter& p) { p.fillPath(ringOf(Qt::OddEvenFill), Qt::red); };
    const QByteArray pdf = pdfOf({drawnPage(ring), drawnPage(ring),
                                  drawnPage([](QPainter& p) { p.drawLine(0, 0, 10, 10); })});
    const QRegularExpressionMatch start =
        QRegularExpression(QStringLiteral("startxref\\n(\\d+)\\n%%EOF\\n$"))
            .match(QString::fromLatin1(pdf));
    ASSERT_TRUE(start.hasMatch());
    const int tableAt = start.captured(1).toInt();
    ASSERT_TRUE(pdf.mid(tableAt).startsWith("xref\n0 "));
    const int count = pdf.mid(tableAt + 7, 10).split('\n').first().toInt();
    // The catalog, page tree, information, one form, and a content and a page per page.
    EXPECT_EQ(count, 1 + 3 + 1 + 2 * 3);
    const int entriesAt = pdf.indexOf('\n', tableAt + 5) + 1;
    EXPECT_EQ(pdf.mid(entriesAt, 20), QByteArray("0000000000 65535 f \n"));
    for (int object = 1; object < count; ++object) {
        SCOPED_TRACE(object);
        const QByteArray entry = pdf.mid(entriesAt + 20 * object, 20);
        ASSERT_TRUE(entry.endsWith(" 00000 n \n")) << entry.toStdString();
        const QByteArray heading = QByteArray::number(object) + " 0 obj\n";
        EXPECT_EQ(pdf.mid(entry.left(10).toInt(), heading.size()), heading);
    }
    EXPECT_TRUE(pdf.mid(entriesAt + 20 * count).startsWith("trailer\n"));
}

// Lines of text, twenty characters each, marked over boxes a character
// 24 points square, the lines 36 points apart: lines[i] from the top.
PdfPageContent markedPage(const QStringList& lines) {
    return drawnPage(
        [&](QPainter& p) {
            for (int i = 0; i < lines.size(); ++i)
                markPdfText(p, QRectF(50, 40 + 36 * i, 24 * 20, 24), lines[i]);
        },
        PdfA4Points);
}

TEST_F(PdfFile, ManyCharactersShareFontsOfAtMost254AndReadBackInOrder) {
    // 600 ideographs, and one beyond the BMP, in lines of twenty.
    QStringList lines;
    for (int line = 0; line < 30; ++line) {
        QString text;
        for (int i = 0; i < 20; ++i)
            text += QChar(0x4E00 + 20 * line + i);
        lines.append(text);
    }
    const QString beyond = QString::fromUcs4(U"𬜯𬜯一𬜯");
    // The second page repeats half the first one's characters, the third
    // only characters met before but one.
    const std::vector<PdfPageContent> pages = {markedPage(lines.mid(0, 20)),
                                               markedPage(lines.mid(10, 20)),
                                               markedPage({lines[0], beyond})};
    const QString path = saved(pdfOf(pages, PdfA4Points));
    EXPECT_EQ(pdfPageTexts(path), (QStringList{lines.mid(0, 20).join(QLatin1Char('|')),
                                               lines.mid(10, 20).join(QLatin1Char('|')),
                                               lines[0] + QLatin1Char('|') + beyond}));
    // 601 characters: fonts of 254, 254 and 93, whatever the pages repeat.
    EXPECT_EQ(pdfFonts(path).size(), 3);
    EXPECT_EQ(pdfFontsBesidesTextLayers(path), QStringList());
    EXPECT_EQ(pdfStructureFaults(path), QString());
    // Invisible: the sheets are blank.
    for (int page = 1; page <= 3; ++page) {
        const QImage sheet = rasterisedPdfPage(path, page, 36);
        ASSERT_FALSE(sheet.isNull());
        QImage blank(sheet.size(), sheet.format());
        blank.fill(Qt::white);
        EXPECT_EQ(sheet, blank) << page;
    }
}

TEST(PdfText, IsMarkedInPointsFromThePagesTopLeftUnderThePaintersTransform) {
    const PdfPageContent page = drawnPage([](QPainter& p) {
        p.translate(10, 20);
        p.scale(2, 2);
        markPdfText(p, QRectF(5, 5, 12, 6), QString::fromUcs4(U"永𬜯"));
        markPdfText(p, QRectF(5, 5, 12, 6), QString());
    });
    ASSERT_EQ(page.text.size(), 1u);
    EXPECT_EQ(page.text[0].text, std::u32string(U"永𬜯"));
    EXPECT_DOUBLE_EQ(page.text[0].left, 20);
    EXPECT_DOUBLE_EQ(page.text[0].top, 30);
    EXPECT_DOUBLE_EQ(page.text[0].width, 24);
    EXPECT_DOUBLE_EQ(page.text[0].height, 12);
}

TEST(PdfNumbers, ShortestDecimalsUpToThousandths) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{0, "0"},
                 {842, "842"},
                 {0.06, "0.06"},
                 {-0.06, "-0.06"},
                 {-842, "-842"},
                 {1 / 255.0, "0.004"},
                 {0.5, "0.5"},
                 {-0.0004, "0"},
                 {12.3456, "12.346"},
                 {1234567, "1234567"}};
    for (const auto& c : cases) {
        std::string out = "x";
        appendDecimal(out, c.value);
        EXPECT_EQ(out, std::string("x") + c.text) << c.value;
    }
}

TEST(PdfNumbers, NearestWholeRoundsHalvesAwayFromZero) {
    const struct {
        double value;
        long whole;
    } cases[] = {{0, 0},
                 {0.4, 0},
                 {0.5, 1},
                 {1.4999, 1},
                 {2.5, 3},
                 {-0.5, -1},
                 {-2.5, -3},
                 {-2.4999, -2},
                 {-1e-9, 0},
                 {1001.667, 1002},
                 {0.49999999999999994, 0},
                 {123456789.5, 123456790}};
    for (const auto& c : cases)
        EXPECT_EQ(nearestWhole(c.value), c.whole) << c.value;
}

// A closed outline of nine elements from (50, 20) whose second point lies
// 0.036 points (0.6 units) to the right of its first.
QPainterPath longStrokedOutline() {
    QPainterPath outline(QPointF(50, 20));
    for (const QPointF at : {QPointF(50.036, 20), QPointF(150, 20), QPointF(250, 20),
                             QPointF(250, 50), QPointF(250, 80), QPointF(150, 80), QPointF(50, 80)})
        outline.lineTo(at);
    outline.closeSubpath();
    return outline;
}

TEST(PdfForms, AStrokedOutlineKeepsThePointsThePageWouldHold) {
    const PdfPageContent page = drawnPage([](QPainter& p) {
        p.setPen(QPen(Qt::black, 2));
        // 10.1 points are 168.333 units, 66 points 1100 units: the first and
        // the second rounded alike, the third (22 points on) otherwise.
        for (const double x : {10.1, 76.1, 98.1}) {
            p.save();
            p.translate(x, 0);
            p.drawPath(longStrokedOutline());
            p.restore();
        }
    });
    ASSERT_EQ(page.forms.size(), 2U);
    // The first point at 1001.667 units, the second at 1002.267: both 1002
    // on the page, so the form's second point is 0 away (from the first
    // point alone it would be 0.6, rounded to 1).
    EXPECT_EQ(page.forms[0].content.substr(0, 12), "0 0 m\n0 0 l\n");
    EXPECT_NE(page.content.find("q 1 0 0 1 1002 333 cm /X0 Do Q\n"), std::string::npos);
    EXPECT_NE(page.content.find("q 1 0 0 1 2102 333 cm /X0 Do Q\n"), std::string::npos);
    EXPECT_NE(page.content.find("q 1 0 0 1 2468 333 cm /X1 Do Q\n"), std::string::npos);
    // The box takes in the line, 33.333 units wide, past the points: half of
    // it at a square cap's corner, 23.6, and a unit more.
    EXPECT_EQ(page.forms[0].left, -25);
    EXPECT_EQ(page.forms[0].top, -25);
    EXPECT_EQ(page.forms[0].right, 3333 + 25);
    EXPECT_EQ(page.forms[0].bottom, 1000 + 25);
}

TEST(PdfPens, OnlyTheSettingsThatChangedAreSetAgain) {
    const PdfPageContent page = drawnPage([](QPainter& p) {
        QPen pen(Qt::black, 1.5);
        p.setPen(pen);
        p.drawLine(QPointF(0, 0), QPointF(10, 0));
        pen.setStyle(Qt::DashLine);
        p.setPen(pen);
        p.drawLine(QPointF(0, 6), QPointF(10, 6));
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        p.drawLine(QPointF(0, 12), QPointF(10, 12));
    });
    // 1.5 points are 25 units; DashLine's dashes of 4 and gaps of 2 widths.
    EXPECT_NE(page.content.find("\n25 w 2 J 2 j [] 0 d\n0 0 m\n167 0 l\nS\n"
                                "[100 50 ] 0 d\n0 100 m\n167 100 l\nS\n"
                                "1 J\n0 200 m\n167 200 l\nS\n"),
              std::string::npos)
        << page.content;
}

// The seven pages of the default copybook with real glyphs.
struct DefaultCopybook {
    PrivateFonts fonts;
    std::unique_ptr<FontGlyphSource> glyphs;
    DefaultCopybook() {
        LoadStrokeFonts(fonts, SheetStrokeFontFamily, AnimStrokeFontFamily);
        glyphs = std::make_unique<FontGlyphSource>(fonts, SheetStrokeFontFamily);
    }
};

TEST(PdfForms, TheDefaultPagesHoldEachOutlineOnce) {
    DefaultCopybook assets;
    const ChineseCopybookPages pages(*assets.glyphs, {}, chineseCopybookSampleText(),
                                     ChineseCopybookSettings(), 0.75);
    ASSERT_EQ(pages.pageCount(), 7);
    const QSizeF points = copybookPagePoints(PictureResolution::Dpi300);
    std::vector<PdfPageContent> drawn;
    int draws = 0;
    for (int page = 1; page <= pages.pageCount(); ++page) {
        drawn.push_back(drawnPage(
            [&](QPainter& painter) { EXPECT_TRUE(pages.drawPage(painter, page, points)); },
            QSizeF(595, 842)));
        for (std::size_t at = 0; (at = drawn.back().content.find(" Do Q", at)) != std::string::npos;
             ++at)
            ++draws;
    }
    const QByteArray pdf = pdfOf(drawn, QSizeF(595, 842));
    const int forms = int(pdf.count("/Subtype /Form"));
    EXPECT_GT(forms, 0);
    EXPECT_LT(forms * 5, draws) << forms << " forms for " << draws << " draws";
}

} // namespace
