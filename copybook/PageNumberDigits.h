// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <array>
#include <functional>

// The outline of a line of text laid out with its top-left at `origin`, in
// points, in the letter font at 14 points: the page numbers, and the pinyin
// of the pinyin grid, which is scaled to its band.
using PageNumberOutline = std::function<QPainterPath(const QString& text, QPointF origin)>;

// The page numbers of a copybook without one outline kept per page: each
// digit's outline is laid out once for every place it can stand in, and a
// number is those outlines side by side. The letter font's digits are all
// as wide, so a digit's place decides where it stands, and a number's
// outline is element for element the one the font gives for it.
class PageNumberDigits {
public:
    PageNumberDigits() = default; // no numbers
    // Made on the user-interface thread, where the font may be used, for the
    // numbers up to `largestPage`; no outline gives no numbers.
    PageNumberDigits(const PageNumberOutline& numberOutline, int largestPage);

    // The outline of `page` laid out at (0, 0), empty past `largestPage`'s
    // count of digits; safe on any thread.
    QPainterPath outline(int page) const;

private:
    QList<std::array<QPainterPath, 10>> m_places; // from the left
};
