// SPDX-License-Identifier: MIT
#pragma once

#include "output/PictureFormat.h"

#include <QSize>
#include <QSizeF>
#include <QString>

class QPainter;

// How a copybook tab plugs into the shared output (saving pages as pictures,
// printing them, previewing one):
//
// 1. The tab reads its controls into a settings value and, on the user-
//    interface thread, makes an object of its own class derived from
//    CopybookPages. Everything that needs the program's fonts (glyph
//    outlines, the page-number digits) is gathered while it is made.
// 2. It hands that object to SaveCopybookPages or PrintCopybookPages
//    (copybook/CopybookOutput.h) with its picture type, resolution and, for
//    printing, its title ("语文汉字字帖", "英文字母字帖", "数学数字字帖").
// 3. The output draws the pages with drawPage, several at once on worker
//    threads, each on a fresh page bitmap (copybookPageBitmap), and writes
//    them through SavePictureFile. The preview calls drawPage on the screen
//    image with the preview's own page size.
class CopybookPages {
public:
    virtual ~CopybookPages() = default;

    virtual int pageCount() const = 0;

    // Draws page `page` (from 1) on `painter`, whose unit is the point, on a
    // page `pagePoints` large (width and height in points). Returns false
    // when a character of the page had no stroke data: its cells are drawn
    // with their grid and no glyph, and the rest of the page as usual.
    //
    // Runs on worker threads, several pages at a time: it may read only what
    // the object gathered when it was made, and fetch only from sources that
    // allow several threads at once (streamed ChineseCopybookPages).
    virtual bool drawPage(QPainter& painter, int page, QSizeF pagePoints) const = 0;

    // The characters the pages practise, in order: a PDF's title is made of
    // the first of them.
    virtual QString practisedText() const { return {}; }
};

// An A4 page bitmap at a picture resolution: 794 × 1123 pixels at 96 dpi,
// 2480 × 3508 at 300 and 4961 × 7016 at 600.
QSize copybookPagePixels(PictureResolution resolution);
// Points per pixel of such a bitmap: 0.75, 0.24, 0.12.
long double copybookPointsPerPixel(PictureResolution resolution);
// The bitmap's size in points: pixels × points per pixel (595.2 × 841.92 at 300 dpi).
QSizeF copybookPagePoints(PictureResolution resolution);

// Page `page` drawn on a new page bitmap: opaque white for BMP and JPEG,
// transparent for PNG, carrying the resolution's dots per inch. Null when
// the bitmap cannot be allocated. `complete` (when given) tells whether
// every character had stroke data.
QImage RenderCopybookPage(const CopybookPages& pages, int page, PictureType type,
                          PictureResolution resolution, bool* complete = nullptr);
// The same on `reused`, the page bitmap of an earlier page of the same type
// and resolution, cleared first (a fresh bitmap costs more to allocate than
// to draw); made anew when it is null or of another size or format.
QImage RenderCopybookPage(const CopybookPages& pages, int page, PictureType type,
                          PictureResolution resolution, QImage reused, bool* complete = nullptr);

// Page `page` drawn over `image` (a white screen image of the preview's
// size), whose pixels are `pointsPerPixel` points wide: the page is as many
// points large as the image at the screen's scale. An image with a device
// pixel ratio is drawn at its full resolution, the same page in its
// device-independent pixels. Returns what drawPage returned.
bool DrawCopybookPreview(QImage& image, const CopybookPages& pages, int page, double pointsPerPixel,
                         double pixelsPerPoint);

// Where a page picture goes: `folder` (ending in a separator) + page + extension.
QString copybookPagePath(const QString& folder, int page, PictureType type);
