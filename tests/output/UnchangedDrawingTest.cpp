// SPDX-License-Identifier: MIT
// The learning aids are off by default, and then every sheet, picture and
// stepping frame must come out exactly as before they existed: these are the
// checksums of drawings made before them, with the real fonts.
#include "output/StrokePicture.h"
#include "strokes/FullScreenSheet.h"
#include "strokes/StrokeStepFrame.h"
#include "tests/support/RealSheet.h"

#include <QCryptographicHash>
#include <functional>
#include <gtest/gtest.h>

namespace {

const PointScale at96{72.0 / 96, 96.0 / 72};

std::string checksum(const QImage& image) {
    return QCryptographicHash::hash(
               QByteArrayView(image.constBits(), qsizetype(image.sizeInBytes())),
               QCryptographicHash::Md5)
        .toHex()
        .toStdString();
}

// The tab's sheet in a 986 × 394 panel.
QImage tabSheet(const QString& ch, const SheetSettings& settings) {
    return RealSheet(ch, settings, at96.pixelsPerPoint).image;
}

// The full-screen sheet with stroke numbers on a 1920 × 1080 screen.
QImage fullScreenSheet(const QString& ch, const SheetSettings& settings) {
    const FontGlyphSource glyphs(fontsWithLetters(), TestStrokeFontFamily);
    int zx = 0, zy = 0;
    const int strokes = glyphs.strokeCount(ch, FullScreenCountSize, zx, zy);
    const SheetLayout layout =
        layoutFullScreenSheet(strokes, {1920, 1080}, {1920, 1000}, settings.horizontalGapIndex,
                              settings.verticalGapIndex, at96)
            .layout;
    const int em = layout.geometry.emSize;
    glyphs.strokeCount(ch, em, zx, zy);
    SheetSettings numbered = settings; // the window's own "显示笔画序号"
    numbered.strokeNumbers = true;
    const StrokeGlyph glyph =
        sheetGlyph(glyphs, ch, em, QPointF(layout.left + zx, layout.top + zy), numbered);
    const QList<QPainterPath> numbers = sheetStrokeNumbers(glyphs, layout, glyph, numbered);
    return renderSheetImage(layout, glyph, numbered, at96.pixelsPerPoint, 1.0, numbers);
}

QImage picture(const QString& ch, const SheetSettings& settings) {
    const FontGlyphSource glyphs(fontsWithLetters(), TestStrokeFontFamily);
    PictureRequest request;
    request.sheet = settings;
    request.type = PictureType::Png;
    request.resolution = PictureResolution::Dpi96;
    return renderStrokePicture(glyphs, ch, request).image;
}

// Every frame of the stroke-by-stroke display drawn one over the other, as
// the main window's timer does, in a 982 × 390 view.
QImage steppedCell(const QString& ch, const SheetSettings& settings) {
    QImage image(982, 390, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    const CellPlacement cell =
        steppingCell(image.width(), image.height(), at96.pointsPerPixel, MainWindowSizeReserve);
    const FontGlyphSource glyphs(fontsWithLetters(), TestStrokeFontFamily);
    int zx = 0, zy = 0;
    const int strokes = glyphs.strokeCount(ch, cell.emSize, zx, zy);
    const StrokeGlyph glyph =
        sheetGlyph(glyphs, ch, cell.emSize, QPointF(cell.left + zx, cell.top + zy), settings);
    for (int step = -1; step <= strokes; ++step)
        drawStrokeStep(image, at96.pixelsPerPoint, cell, glyph, settings, step, [] {});
    return image;
}

SheetSettings tracingWithOutline() {
    SheetSettings settings;
    settings.splitMode = SplitMode::Tracing;
    settings.showOutline = true;
    settings.gridStyle = GridStyle::MiZiGe;
    return settings;
}

SheetSettings follow() {
    SheetSettings settings;
    settings.splitMode = SplitMode::Follow;
    settings.fontSize = 50;
    return settings;
}

struct UnchangedCase {
    const char* name;
    std::function<QImage(const QString&, const SheetSettings&)> draw;
    const char* character;
    std::function<SheetSettings()> settings;
    const char* checksum;
};

const UnchangedCase Cases[] = {
    {"tab sheet, defaults", tabSheet, "永", [] { return SheetSettings(); },
     "27c458a5bc28b2eb85b4d5381f17fa7a"},
    {"tab sheet, tracing with outline", tabSheet, "想", tracingWithOutline,
     "32f52265cc06219c9fdd4c47a629391f"},
    {"tab sheet, follow", tabSheet, "衙", follow, "959a5e698b01888831906e4f3b13033b"},
    {"full-screen sheet with numbers", fullScreenSheet, "好", [] { return SheetSettings(); },
     "88796b69da3d68fb8463d6128bda56e1"},
    {"picture, defaults", picture, "永", [] { return SheetSettings(); },
     "0554eaf1e3cb81d51233da5a16b7cd34"},
    {"picture, tracing with outline", picture, "河", tracingWithOutline,
     "b59c0495f695b8702a8ebfe4a52e638b"},
    {"stepping frames, defaults", steppedCell, "永", [] { return SheetSettings(); },
     "b67c411b2f6cc711857432a88936ba1f"},
    {"stepping frames, outline", steppedCell, "想", tracingWithOutline,
     "8a4d887b19d875daa1787733aaea3951"},
};

} // namespace

TEST(UnchangedDrawing, EveryDrawingWithTheAidsOffIsTheOneMadeBeforeThem) {
    for (const UnchangedCase& c : Cases) {
        const QImage image = c.draw(QString::fromUtf8(c.character), c.settings());
        ASSERT_FALSE(image.isNull()) << c.name;
        EXPECT_EQ(checksum(image), c.checksum) << c.name;
        // The aids' colours alone change nothing while the aids are off.
        SheetSettings recoloured = c.settings();
        recoloured.highlightColor = QColor(0, 255, 0);
        recoloured.radicalColor = QColor(255, 0, 255);
        EXPECT_EQ(checksum(c.draw(QString::fromUtf8(c.character), recoloured)), c.checksum)
            << c.name << ", aid colours changed";
    }
}
