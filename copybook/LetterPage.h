// SPDX-License-Identifier: MIT
#pragma once

#include "copybook/CopybookPages.h"
#include "copybook/LetterPageGeometry.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QPainterPath>
#include <QString>

class PrivateFonts;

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
    bool hollowTracing = false; // "描红样式" "空心": tracing copies as outlines
    // The screen's points per pixel, which sets the glyph size on every page.
    double screenPointsPerPixel = 0.75;
};

// Everything a page drawing needs, gathered from the letter font on the
// user-interface thread: the outline of every character of the text and
// of the page numbers, each laid out at (0, 0) and moved into place.
struct LetterPageContent {
    LetterPageSettings settings;
    QHash<QChar, QPainterPath> glyphs;
    QHash<QChar, QPainterPath> hollowGlyphs; // with hollow tracing only
    QHash<QChar, qreal> hollowWidths;        // of their outlines
    QHash<int, QPainterPath> pageNumbers;
};

// Gathers the glyphs of the settings' text and the numbers of `pages`.
LetterPageContent gatherLetterPageContent(const LetterPageSettings& settings,
                                          const PrivateFonts& fonts, const QList<int>& pages);

// Draw page `page` (from 1) onto `painter`, whose unit is the point, on a
// page `pagePoints` large. The letter lines span the copies less `gridInset`
// points, half at either end (0 on screen, 5 in page files). A page past the
// end shows only its number.
void DrawLetterPage(QPainter& painter, QSizeF pagePoints, qreal gridInset, int page,
                    const LetterPageContent& content);
void DrawDigitPage(QPainter& painter, QSizeF pagePoints, int page,
                   const LetterPageContent& content);

// The pages of the letter and digit tab for the shared preview and output.
class LetterPages final : public CopybookPages {
public:
    // The numbers of `numberedPages` are gathered; by default those of every page.
    LetterPages(const LetterPageSettings& settings, const PrivateFonts& fonts, qreal gridInset,
                QList<int> numberedPages = {});

    int pageCount() const override;
    bool drawPage(QPainter& painter, int page, QSizeF pagePoints) const override;
    QString practisedText() const override { return m_content.settings.text; }

private:
    LetterPageContent m_content;
    qreal m_gridInset;
};

// The inset of the letter lines in page files.
inline constexpr qreal PageFileGridInset = 5;
