// SPDX-License-Identifier: MIT
#pragma once

#include "copybook/LetterPageGeometry.h"

#include <QColor>
#include <QString>

class PrivateFonts;
class QPainter;

// What the letter and digit tab's controls say at the moment of drawing.
struct LetterPageSettings {
    LetterPageType type = LetterPageType::Letters;
    QString text;
    int rowsPerCharacter = 3; // R, "每个字"
    int tracingRows = 1;      // K, "描红"
    QColor modelColor = Qt::black;
    QColor tracingColor = QColor(0xC0, 0xC0, 0xC0);
    QColor gridColor = QColor(0x80, 0x80, 0x00);
    bool showModel = true;      // "首字范"
    bool showPageNumber = true; // "显示页码"

    // The letter font and the screen's points per pixel, which sets its size.
    const PrivateFonts* fonts = nullptr;
    double screenPointsPerPixel = 0.75;
};

// Pages of the settings' text: Ceil(length × R / 15).
int CountLetterPageTotal(const LetterPageSettings& settings);

// Draws page `page` (from 1) of the text onto `painter`, which paints on
// `surface` in pixels; the drawing is in points. The letter lines stop
// `gridInset` points short of the right margin (0 on screen, 5 in page
// files). A page past the end shows only its number.
void DrawLetterPage(QPainter& painter, const PageSurface& surface, qreal gridInset, int page,
                    const LetterPageSettings& settings);
void DrawDigitPage(QPainter& painter, const PageSurface& surface, int page,
                   const LetterPageSettings& settings);
