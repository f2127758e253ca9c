// SPDX-License-Identifier: MIT
#include "strokes/PieceReveal.h"

#include "strokes/GlyphModel.h"
#include "strokes/RevealPiece.h"

#include <QPainter>

QList<int> directionNumbers(const QString& directions) {
    QList<int> numbers;
    numbers.reserve(directions.size());
    for (const QChar c : directions)
        numbers.append(c >= u'0' && c <= u'9' ? c.unicode() - u'0' : 0);
    return numbers;
}

int pieceDirection(const QList<int>& directions, qsizetype index) {
    return index < directions.size() ? directions[index]
                                     : static_cast<int>(RevealDirection::TopToBottom);
}

QImage pieceMask(QSize size, const QPainterPath& piece) {
    QImage mask(size, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath filled = piece;
    filled.setFillRule(Qt::OddEvenFill);
    painter.fillPath(filled, QColor::fromRgba(PieceMaskColor));
    return mask;
}

namespace {

// Where a glyph of `ch` starts so that it is centred in the cell as the sheet
// font centres it (both fonts have the same glyph boxes).
QPointF animationGlyphOrigin(const PrivateFonts& fonts, const QString& strokeFontFamily,
                             const QString& ch, const CellPlacement& cell) {
    int zx = 0, zy = 0;
    countStrokes(fonts, strokeFontFamily, ch, cell.emSize, zx, zy);
    return QPointF(cell.left + zx, cell.top + zy);
}

} // namespace

QList<QPainterPath> animationPieces(const PrivateFonts& fonts, const QString& strokeFontFamily,
                                    const QString& animFontFamily, const QString& ch,
                                    const CellPlacement& cell) {
    return strokeSubpaths(glyphOutline(fonts, animFontFamily, ch, cell.emSize,
                                       animationGlyphOrigin(fonts, strokeFontFamily, ch, cell)));
}

QPainterPath animationOutline(const PrivateFonts& fonts, const QString& strokeFontFamily,
                              const QString& ch, const CellPlacement& cell) {
    return glyphOutline(fonts, strokeFontFamily, ch, cell.emSize,
                        animationGlyphOrigin(fonts, strokeFontFamily, ch, cell));
}

void drawAnimationBackground(QImage& picture, const CellPlacement& cell, GridStyle gridStyle,
                             GridLineStyle lineStyle, const QPainterPath& outline) {
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPen pen = gridPen(QColor::fromRgba(AnimationGridColor), AnimationGridWidth);
    DrawPracticeGrid(painter, pen, cell.left, cell.top, cell.side, gridStyle, lineStyle);
    if (!outline.isEmpty())
        painter.strokePath(outline,
                           QPen(QColor::fromRgba(AnimationOutlineColor), AnimationOutlineWidth));
}

// Revealed pixels are exactly RevealedPixel, which neither the grid nor the
// outline ever is, so they are told apart from the background pixel by pixel.
void replaceAnimationBackground(QImage& picture, const QImage& background) {
    if (background.size() != picture.size())
        return;
    const QImage under = background.convertToFormat(picture.format());
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        const auto* from = reinterpret_cast<const QRgb*>(under.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if (line[x] != RevealedPixel)
                line[x] = from[x];
    }
}

bool revealGlyph(QImage& picture, const CellPlacement& cell, const QList<QPainterPath>& pieces,
                 const QList<int>& directions, GridStyle gridStyle, GridLineStyle lineStyle,
                 RevealHost& host, const QPainterPath& outline) {
    drawAnimationBackground(picture, cell, gridStyle, lineStyle, outline);
    host.repaint(picture.rect());
    return revealPieces(picture, pieces, directions, host);
}

bool revealPieces(QImage& picture, const QList<QPainterPath>& pieces, const QList<int>& directions,
                  RevealHost& host, const std::function<void(qsizetype)>& pieceStarts) {
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (pieceStarts)
            pieceStarts(i);
        const QImage mask = pieceMask(picture.size(), pieces[i]);
        // Whole pixels covering the piece: left and top rounded down, the far
        // edges rounded up.
        const QRect bounds = integerBounds(pieces[i]);
        if (!RevealPiece(picture, bounds, mask, pieceDirection(directions, i), host))
            return false;
    }
    return true;
}

SheetSettings onScreenAnimationLook(const SheetSettings& sheet) {
    SheetSettings look;
    look.gridStyle = sheet.gridStyle;
    look.gridLineStyle = sheet.gridLineStyle;
    look.showOutline = sheet.showOutline;
    look.mainColor = QColor::fromRgba(RevealedPixel);
    look.gridColor = QColor::fromRgba(AnimationGridColor);
    look.traceColor = QColor::fromRgba(AnimationOutlineColor);
    return look;
}
