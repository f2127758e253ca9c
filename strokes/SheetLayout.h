// SPDX-License-Identifier: MIT
#pragma once

#include "strokes/SheetSettings.h"

#include <QCoreApplication>
#include <QPoint>
#include <QSize>
#include <QString>

// Largest image the program allocates for a sheet or picture; beyond this
// the user is asked for smaller settings instead.
inline constexpr int MaxImageSide = 32767;
inline constexpr qint64 MaxImagePixels = 200'000'000;

// Screen pixels to points and back, as worked out at start-up.
struct PointScale {
    double pointsPerPixel = 0.75;
    double pixelsPerPoint = 96.0 / 72.0;
};

// The settings turned into whole points.
struct SheetGeometry {
    int emSize = 0;   // e
    int cellSide = 0; // S = e + CellMargin
    int horizontalGap = 0;
    int verticalGap = 0;
    int perRow = 1;   // N
    int margin = 0;   // T, and the picture's left and top margin m
    int nameBand = 0; // under each row, for the stroke names; 0 without them
};

// Where the cells of one character go, in points, and the size of the
// surface they are drawn on, in pixels.
struct SheetLayout {
    SheetGeometry geometry;
    int strokes = 0; // K
    int left = 0;    // L
    int top = 0;     // T
    QSize imageSize; // pixels
    bool horizontalScrollBar = false;
    bool verticalScrollBar = false;
};

SheetGeometry sheetGeometry(const SheetSettings& settings, double pointsPerPixel);

// The sheet on the stroke-order tab: N cells centred in the panel's width,
// the image grown to the rows and raised to the panel's height.
SheetLayout layoutScreenSheet(const SheetGeometry& geometry, int strokes, QSize panel,
                              PointScale scale);

// Top-left corner of cell i, in points.
QPoint cellTopLeft(const SheetLayout& layout, int i);

// What the user is told when the settings ask for a larger sheet than that.
inline QString sheetTooLargeMessage() {
    return QCoreApplication::translate("SheetLayout", "图像太大，无法显示！请减小字号或每行个数。");
}

// Whether an image of this size can be allocated and drawn.
bool imageSizeAllowed(QSize pixels);

// Truncation toward zero of an extended-precision value, held within int.
int truncToInt(long double value);
