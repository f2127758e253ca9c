// SPDX-License-Identifier: MIT
#include "output/StrokePicture.h"

#include "strokes/GlyphModel.h"
#include "strokes/SheetAids.h"
#include "strokes/StrokeSheet.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <algorithm>

QString pictureTooLargeMessage() {
    return QCoreApplication::translate("StrokePicture",
                                       "图片太大，无法生成！请减小字号、每行个数或分辨率。");
}

PictureLayout layoutPictureSheet(const SheetGeometry& geometry, int strokes, double pointsPerPixel,
                                 PictureResolution resolution) {
    const long double side = geometry.cellSide;
    const long double gap = geometry.horizontalGap;
    const long double vgap = geometry.verticalGap;
    const long double margins = 2 * CellMargin * static_cast<long double>(pointsPerPixel);
    const qint64 perRow = geometry.perRow;
    const qint64 columns = std::min<qint64>(strokes, perRow);
    const qint64 rows = std::max<qint64>((strokes + perRow - 1) / perRow, 1);

    PictureLayout layout;
    layout.points =
        QSize(truncToInt(side * columns + (columns - 1) * gap + margins),
              truncToInt((side + geometry.nameBand) * rows + (rows - 1) * vgap + margins));
    layout.sheet.geometry = geometry;
    layout.sheet.strokes = strokes;
    layout.sheet.left = geometry.margin;
    layout.sheet.top = geometry.margin;
    layout.sheet.imageSize = QSize(picturePixels(layout.points.width(), resolution),
                                   picturePixels(layout.points.height(), resolution));
    return layout;
}

PreparedPicture prepareStrokePicture(const GlyphSource& glyphs, const QString& character,
                                     const PictureRequest& request) {
    PreparedPicture prepared;
    prepared.problem = sheetSettingsProblem(request.sheet);
    if (!prepared.problem.isEmpty())
        return prepared;
    const SheetGeometry geometry = sheetGeometry(request.sheet, request.pointsPerPixel);
    int zx = 0;
    int zy = 0;
    const int strokes = glyphs.strokeCount(character, geometry.emSize, zx, zy);
    if (strokes < 1) {
        prepared.problem = noStrokeDataMessage();
        return prepared;
    }
    prepared.layout =
        layoutPictureSheet(geometry, strokes, request.pointsPerPixel, request.resolution);
    if (!imageSizeAllowed(prepared.layout.sheet.imageSize)) {
        prepared.problem = pictureTooLargeMessage();
        return prepared;
    }
    const SheetLayout& sheet = prepared.layout.sheet;
    prepared.glyph = sheetGlyph(glyphs, character, geometry.emSize,
                                QPointF(sheet.left + zx, sheet.top + zy), request.sheet);
    prepared.strokeNumbers = sheetStrokeNumbers(glyphs, sheet, prepared.glyph, request.sheet);
    prepared.glyph.strokeNames = sheetStrokeNames(glyphs, sheet, character, request.sheet);
    return prepared;
}

RenderedPicture drawStrokePicture(const PreparedPicture& prepared, const PictureRequest& request) {
    if (!prepared.problem.isEmpty())
        return {{}, prepared.problem};
    const QSize size = prepared.layout.sheet.imageSize;
    QImage image = NewPictureBitmap(size.width(), size.height(), request.resolution, request.type);
    if (image.isNull())
        return {{}, pictureTooLargeMessage()};
    QPainter painter(&image);
    const qreal scale = qreal(picturePixelsPerPoint(request.resolution));
    painter.scale(scale, scale);
    drawStrokeSheet(painter, prepared.layout.sheet, prepared.glyph, request.sheet,
                    prepared.strokeNumbers);
    painter.end();
    return {image, {}};
}

RenderedPicture renderStrokePicture(const GlyphSource& glyphs, const QString& character,
                                    const PictureRequest& request) {
    return drawStrokePicture(prepareStrokePicture(glyphs, character, request), request);
}

WriteResult writeStrokePicture(const PreparedPicture& prepared, const QString& path,
                               const PictureRequest& request) {
    const RenderedPicture picture = drawStrokePicture(prepared, request);
    if (!picture.problem.isEmpty())
        return WriteResult::failed(WriteResult::Kind::NotDrawn, picture.problem);
    if (const WriteResult saved = SavePictureFile(picture.image, path, request.type); !saved)
        return saved.withMessage(
            QCoreApplication::translate("StrokePicture", "图片保存失败！\n%1\n%2")
                .arg(QDir::toNativeSeparators(path), saved.message));
    return WriteResult::ok();
}

WriteResult saveStrokePicture(const GlyphSource& glyphs, const QString& character,
                              const QString& path, const PictureRequest& request) {
    return writeStrokePicture(prepareStrokePicture(glyphs, character, request), path, request);
}
