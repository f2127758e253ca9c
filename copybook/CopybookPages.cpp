// SPDX-License-Identifier: MIT
#include "copybook/CopybookPages.h"

#include <QPainter>

QSize copybookPagePixels(PictureResolution resolution) {
    switch (resolution) {
    case PictureResolution::Dpi96:
        return {794, 1123};
    case PictureResolution::Dpi300:
        return {2480, 3508};
    case PictureResolution::Dpi600:
        break;
    }
    return {4961, 7016}; // 4961, not 4960: the width of the original 600-dpi page
}

long double copybookPointsPerPixel(PictureResolution resolution) {
    switch (resolution) {
    case PictureResolution::Dpi96:
        return 0.75L;
    case PictureResolution::Dpi300:
        return 0.24L;
    case PictureResolution::Dpi600:
        break;
    }
    return 0.12L;
}

QSizeF copybookPagePoints(PictureResolution resolution) {
    const QSize pixels = copybookPagePixels(resolution);
    const long double factor = copybookPointsPerPixel(resolution);
    return {double(pixels.width() * factor), double(pixels.height() * factor)};
}

QImage RenderCopybookPage(const CopybookPages& pages, int page, PictureType type,
                          PictureResolution resolution, bool* complete) {
    return RenderCopybookPage(pages, page, type, resolution, QImage(), complete);
}

QImage RenderCopybookPage(const CopybookPages& pages, int page, PictureType type,
                          PictureResolution resolution, QImage reused, bool* complete) {
    const QSize pixels = copybookPagePixels(resolution);
    QImage image = std::move(reused);
    ReusePictureBitmap(image, pixels.width(), pixels.height(), resolution, type);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    const qreal pixelsPerPoint = qreal(1.0L / copybookPointsPerPixel(resolution));
    painter.scale(pixelsPerPoint, pixelsPerPoint);
    const bool drawn = pages.drawPage(painter, page, copybookPagePoints(resolution));
    painter.end();
    if (complete)
        *complete = drawn;
    return image;
}

bool DrawCopybookPreview(QImage& image, const CopybookPages& pages, int page, double pointsPerPixel,
                         double pixelsPerPoint) {
    // In the image's own pixels: a picture for a scaled screen has more
    // device pixels to each, and the painter draws on them at that scale.
    const QSizeF logical = image.deviceIndependentSize();
    const QSizeF pagePoints(logical.width() * static_cast<long double>(pointsPerPixel),
                            logical.height() * static_cast<long double>(pointsPerPixel));
    QPainter painter(&image);
    painter.scale(pixelsPerPoint, pixelsPerPoint);
    return pages.drawPage(painter, page, pagePoints);
}

QString copybookPagePath(const QString& folder, int page, PictureType type) {
    return folder + QString::number(page) + pictureExtension(type);
}
