// SPDX-License-Identifier: MIT
#pragma once

#include "copybook/ChineseCopybookSettings.h"
#include "copybook/CopybookPages.h"
#include "strokes/StrokeGlyph.h"

#include <QHash>
#include <QPainterPath>
#include <functional>

// The outline of a line of text laid out with its top-left at `origin`, in
// points: the page numbers, in the letter font at 14 points.
using PageNumberOutline = std::function<QPainterPath(const QString& text, QPointF origin)>;

// The pages of a Chinese copybook for one text and one set of settings,
// ready to draw on any thread. Made on the user-interface thread for the
// pages `firstPage` … `lastPage` (the preview needs one, saving and printing
// all): the glyph of every character on them is fetched once, laid out at a
// cell's corner, and moved from cell to cell when drawn.
class ChineseCopybookPages final : public CopybookPages {
public:
    ChineseCopybookPages(const GlyphSource& glyphs, const PageNumberOutline& pageNumberOutline,
                         const QString& text, const ChineseCopybookSettings& settings,
                         double pointsPerPixel, int firstPage, int lastPage);
    // All pages of the text.
    ChineseCopybookPages(const GlyphSource& glyphs, const PageNumberOutline& pageNumberOutline,
                         const QString& text, const ChineseCopybookSettings& settings,
                         double pointsPerPixel);

    int pageCount() const override;
    bool drawPage(QPainter& painter, int page, QSizeF pagePoints) const override;

private:
    // A character's glyph with its top-left cell corner at (0, 0); no
    // strokes when the font has no stroke data for it.
    struct CellGlyph {
        StrokeGlyph glyph;
        bool hasStrokes = false;
    };

    QString m_text;
    ChineseCopybookSettings m_settings;
    double m_pointsPerPixel;
    QHash<QChar, CellGlyph> m_glyphs;
    QHash<int, QPainterPath> m_pageNumbers; // laid out at (0, 0)
};
