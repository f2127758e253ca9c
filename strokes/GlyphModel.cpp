// SPDX-License-Identifier: MIT
#include "strokes/GlyphModel.h"

#include "assets/PrivateFonts.h"

#include <QTransform>
#include <cmath>

QPainterPath glyphOutline(const PrivateFonts& fonts, const QString& family, const QString& text,
                          qreal emSize, QPointF origin) {
    QPainterPath outline;
    outline.setFillRule(Qt::WindingFill);
    const EmbeddedFont* font = fonts.find(family);
    if (!font || text.isEmpty() || emSize <= 0)
        return outline;

    // Outlines come from the font at its design size and are scaled here, so
    // their shape and sub-paths never depend on the size asked for.
    const qreal scale = emSize / font->unitsPerEm;
    const auto [glyphs, advances] = font->glyphRun(text);
    qreal penX = 0;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        if (glyphs[i] != 0) { // glyph 0 stands for a missing character
            const QTransform place =
                QTransform::fromTranslate(origin.x() + penX * scale,
                                          origin.y() + font->cellAscent * scale)
                    .scale(scale, scale);
            outline.addPath(place.map(font->designPath(glyphs[i])));
        }
        if (i < advances.size())
            penX += advances[i].x();
    }
    outline.setFillRule(Qt::WindingFill);
    return outline;
}

QList<QPainterPath> strokeSubpaths(const QPainterPath& outline) {
    QList<QPainterPath> subpaths;
    QPainterPath current;
    bool drawn = false;
    const auto finish = [&] {
        if (drawn)
            subpaths.append(current);
        current = QPainterPath();
        drawn = false;
    };
    for (int i = 0; i < outline.elementCount(); ++i) {
        const QPainterPath::Element element = outline.elementAt(i);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            finish();
            current.moveTo(element);
            break;
        case QPainterPath::LineToElement:
            current.lineTo(element);
            drawn = true;
            break;
        case QPainterPath::CurveToElement:
            current.cubicTo(element, outline.elementAt(i + 1), outline.elementAt(i + 2));
            i += 2;
            drawn = true;
            break;
        case QPainterPath::CurveToDataElement:
            break; // consumed with its curve
        }
    }
    finish();
    return subpaths;
}

qsizetype subpathCount(const QPainterPath& outline) {
    qsizetype count = 0;
    for (int i = 0; i < outline.elementCount(); ++i) {
        const bool startsSubpath = outline.elementAt(i).isMoveTo();
        const bool drawsAfter =
            i + 1 < outline.elementCount() && !outline.elementAt(i + 1).isMoveTo();
        if (startsSubpath && drawsAfter)
            ++count;
    }
    return count;
}

QRect integerBounds(const QPainterPath& outline) {
    if (subpathCount(outline) == 0)
        return {};
    const QRectF bounds = outline.boundingRect();
    const int left = static_cast<int>(std::floor(bounds.left()));
    const int top = static_cast<int>(std::floor(bounds.top()));
    const int right = static_cast<int>(std::ceil(bounds.right()));
    const int bottom = static_cast<int>(std::ceil(bounds.bottom()));
    return {left, top, right - left, bottom - top};
}

QPoint centringOffsets(int fsize, const QRect& bounds) {
    const long double half = static_cast<long double>(fsize + CellMargin) / 2;
    const long double zx = half - (static_cast<long double>(bounds.width()) / 2 + bounds.x());
    const long double zy = half - (static_cast<long double>(bounds.height()) / 2 + bounds.y());
    return {static_cast<int>(std::trunc(zx)), static_cast<int>(std::trunc(zy))};
}

int countStrokes(const PrivateFonts& fonts, const QString& strokeFontFamily, const QString& str,
                 int fsize, int& zx, int& zy) {
    const QPainterPath outline = glyphOutline(fonts, strokeFontFamily, str, fsize);
    const QPoint offsets = centringOffsets(fsize, integerBounds(outline));
    zx = offsets.x();
    zy = offsets.y();
    return static_cast<int>(subpathCount(outline));
}
