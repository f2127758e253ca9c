// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QPainterPath>
#include <QString>
#include <functional>

// The picture is drawn in the sheet stroke font.
inline const QString AboutPictureFontFamily = QStringLiteral("ZQJ_KaiTi_GB2312");

// The outline of one character at an em size, top-left of its line box at
// the origin; each closed sub-path is one stroke in writing order.
using CharacterOutline = std::function<QPainterPath(const QString& character, int emSize)>;

class PrivateFonts;

// Loads the program's stroke fonts into `fonts` and gives outlines in the
// picture's font; the icon tool draws with it too.
CharacterOutline loadPictureFont(PrivateFonts& fonts);

// The About picture: the stroke order of 墨苗, one stroke added per cell on a
// 田字格 grid, the newest stroke in red.
QImage drawAboutPicture(const CharacterOutline& outline);
