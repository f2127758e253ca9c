// SPDX-License-Identifier: MIT
#pragma once

#include "tools/about_picture/AboutPicture.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QString>

// The desktop icon: 苗 in a 田字格, drawn in the sheet stroke font on a square
// of IconUnits units, so the same shapes give every PNG size and the SVG.
inline constexpr int IconUnits = 256;

// One filled or outlined shape of the icon, in icon units.
struct IconShape {
    QPainterPath path;
    QColor fill; // invalid: not filled
    QColor line; // invalid: no outline
    qreal lineWidth = 0;
    bool dashed = false; // dashes and gaps of three and two line widths
};

// The icon's shapes, back to front: the paper, the grid and the character.
QList<IconShape> appIconShapes(const CharacterOutline& glyph);

// The shapes drawn on a transparent square of `size` pixels.
QImage renderAppIcon(const QList<IconShape>& shapes, int size);

// The shapes as a standalone SVG document of IconUnits x IconUnits.
QString appIconSvg(const QList<IconShape>& shapes);

// A path in SVG path syntax ("M x y L x y C x y x y x y Z"), two decimals at most.
QString svgPathData(const QPainterPath& path);
