// SPDX-License-Identifier: MIT
#include "copybook/FourLineLetters.h"

#include "assets/PrivateFonts.h"

#include <QHash>
#include <QMutex>
#include <QPainterPathStroker>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The design outline of `character`: font units, baseline at y = 0, y down.
QPainterPath designOutline(const EmbeddedFont& font, QChar character) {
    const QList<quint32> glyphs = font.glyphRun(QString(character)).glyphs;
    if (glyphs.isEmpty() || glyphs.front() == 0)
        return {};
    QPainterPath outline = font.designPath(glyphs.front());
    outline.setFillRule(Qt::WindingFill);
    return outline;
}

qreal bigEndianInt16(const QByteArray& table, int offset) {
    const auto high = static_cast<quint8>(table[offset]);
    const auto low = static_cast<quint8>(table[offset + 1]);
    return static_cast<qint16>(static_cast<quint16>(high << 8 | low));
}

// The level between the two heights farthest apart of the outline's points
// beyond `from`, going away from the baseline (`direction` 1 up, −1 down):
// the points beyond that level make one part (an ascender, a dot, a
// descender's end) and move together. None when no point lies beyond `from`.
std::optional<qreal> partLevel(const QPainterPath& outline, qreal from, int direction) {
    QList<qreal> beyond;
    for (int i = 0; i < outline.elementCount(); ++i) {
        const qreal height = -outline.elementAt(i).y;
        if ((height - from) * direction > 0)
            beyond << (height - from) * direction;
    }
    if (beyond.isEmpty())
        return std::nullopt;
    std::sort(beyond.begin(), beyond.end());
    qreal previous = 0;
    qreal widest = -1;
    qreal level = 0;
    for (const qreal distance : beyond) {
        if (distance - previous > widest) {
            widest = distance - previous;
            level = (distance + previous) / 2;
        }
        previous = distance;
    }
    return from + level * direction;
}

// A lowercase letter at `scale` points per unit, its ascending part moved up
// by `up` points and its descending part down by `down`.
QPainterPath shapedLowercase(QPainterPath outline, const LetterFontMetrics& metrics, qreal scale,
                             qreal up, qreal down) {
    // Round tops and bottoms overshoot the lines a little; they stay.
    const qreal overshoot = metrics.xHeight * 0.04;
    const std::optional<qreal> upLevel = partLevel(outline, metrics.xHeight + overshoot, 1);
    const std::optional<qreal> downLevel = partLevel(outline, -overshoot, -1);
    for (int i = 0; i < outline.elementCount(); ++i) {
        const QPainterPath::Element point = outline.elementAt(i);
        const qreal height = -point.y;
        qreal y = point.y * scale;
        if (upLevel && height > *upLevel)
            y -= up;
        if (downLevel && height < *downLevel)
            y += down;
        outline.setElementPositionAt(i, point.x * scale, y);
    }
    return outline;
}

constexpr qreal ShapingUnitsPerPoint = 10;

// The band within `reach` of the edge of `shape`, on both sides of it.
QPainterPath edgeBand(const QPainterPath& shape, qreal reach, Qt::PenJoinStyle join) {
    QPainterPathStroker edge;
    edge.setWidth(2 * reach);
    edge.setJoinStyle(join);
    edge.setCapStyle(Qt::FlatCap);
    return edge.createStroke(shape);
}

// `outline` thinned by `thinning` units on every side, as one shape: the
// contours that overlap (the strokes of X, the leg and bowl of R) are first
// joined, and then a band of the thinning's width is taken off along the
// joined edge, so the letter stays whole where its strokes meet and round
// letters lose as much as straight ones. Before that the narrow notches
// where strokes meet at a sharp angle (the arms of K at the stem) are
// filled as far as the thinning reaches, so that the necks between them
// keep their width.
QPainterPath thinned(const QPainterPath& outline, qreal thinning) {
    const QPainterPath whole = outline.simplified();
    // Every edge of the joined shape is an edge of one of the contours, so
    // the band along all of them grows the shape as its own edge would.
    const QPainterPath grown = whole.united(edgeBand(outline, thinning, Qt::RoundJoin));
    // The joined shape's edge is made of short straight pieces: where they
    // meet at a slant, bevels are as good as rounds and far fewer.
    QPainterPath result = grown.subtracted(edgeBand(grown, 2 * thinning, Qt::BevelJoin));
    result.setFillRule(Qt::WindingFill);
    return result;
}

QPainterPath inkCentred(QPainterPath outline, qreal baselineY) {
    const QRectF ink = outline.boundingRect();
    outline.translate(-ink.center().x(), baselineY);
    outline.setFillRule(Qt::WindingFill);
    return outline;
}

// Shaping a capital takes a boolean operation; every letter is shaped once
// per font.
struct ShapedLetterCache {
    QMutex mutex;
    QHash<QPair<const void*, ushort>, QPainterPath> letters;
};

} // namespace

LetterFontMetrics letterFontMetrics(const EmbeddedFont& font) {
    LetterFontMetrics metrics;
    const QByteArray os2 = font.designFont.fontTable("OS/2");
    // sxHeight, from version 2 of the table on. Its round letters reach it.
    if (os2.size() >= 88 && bigEndianInt16(os2, 0) >= 2)
        metrics.xHeight = bigEndianInt16(os2, 86);
    if (metrics.xHeight <= 0)
        metrics.xHeight = -designOutline(font, u'x').boundingRect().top();

    // Where the flat tops of capitals end (the table's cap height may hold
    // the round ones' overshoot).
    metrics.capHeight = -designOutline(font, u'H').boundingRect().top();
    metrics.ascender = -designOutline(font, u'l').boundingRect().top();
    metrics.descender = designOutline(font, u'p').boundingRect().bottom();
    return metrics;
}

CapitalShaping capitalShaping(const EmbeddedFont& font, QChar letter) {
    // The stem of "l" stands for the stroke weight: at the capitals' scale
    // it is heavier by the difference of the two scales, which thinning
    // takes off again. Thinning takes as much off the top and the bottom,
    // so the scale leaves room for it, and the thinned capital is moved
    // back down onto the baseline.
    const LetterFontMetrics metrics = letterFontMetrics(font);
    CapitalShaping capital;
    if (metrics.xHeight <= 0 || metrics.capHeight <= 0)
        return capital;
    const qreal scale = FourLines::XHeight / metrics.xHeight;
    const qreal stem = designOutline(font, u'l').boundingRect().width();
    capital.scale = (FourLines::AscenderTop - stem * scale) / (metrics.capHeight - stem);
    capital.thinning = stem * (capital.scale - scale) / 2;
    // Round tops and bottoms (O, Q, C, G, S) overshoot the flat ones by as
    // much: such a letter is made smaller so that it, too, keeps between the
    // first line and the third.
    const qreal overshoot =
        std::max(0.0, -designOutline(font, letter).boundingRect().top() - metrics.capHeight);
    capital.scale *= metrics.capHeight / (metrics.capHeight + 2 * overshoot);
    capital.drop =
        (metrics.capHeight + overshoot) * capital.scale - capital.thinning - FourLines::AscenderTop;
    return capital;
}

QPainterPath fourLineLetter(const EmbeddedFont& font, QChar letter) {
    static ShapedLetterCache cache;
    const QPair<const void*, ushort> key(font.fileBytes.constData(), letter.unicode());
    {
        const QMutexLocker lock(&cache.mutex);
        if (const auto found = cache.letters.constFind(key); found != cache.letters.cend())
            return *found;
    }
    const QPainterPath outline = designOutline(font, letter);
    const LetterFontMetrics metrics = letterFontMetrics(font);
    QPainterPath shaped;
    if (!outline.isEmpty() && metrics.xHeight > 0 && metrics.capHeight > 0) {
        const qreal scale = FourLines::XHeight / metrics.xHeight;
        if (letter.isUpper()) {
            // Shaped in tenths of a point, fine enough for any print and
            // coarse enough for the joining to be quick.
            const CapitalShaping capital = capitalShaping(font, letter);
            const qreal work = ShapingUnitsPerPoint * capital.scale;
            shaped = QTransform::fromScale(1 / ShapingUnitsPerPoint, 1 / ShapingUnitsPerPoint)
                         .map(thinned(QTransform::fromScale(work, work).map(outline),
                                      capital.thinning * ShapingUnitsPerPoint))
                         .translated(0, capital.drop);
        } else {
            shaped = shapedLowercase(outline, metrics, scale,
                                     FourLines::AscenderTop - metrics.ascender * scale,
                                     FourLines::DescenderBottom - metrics.descender * scale);
        }
        shaped = inkCentred(shaped, 0);
    }
    const QMutexLocker lock(&cache.mutex);
    cache.letters.insert(key, shaped);
    return shaped;
}

QPainterPath inkCentredGlyph(const EmbeddedFont& font, QChar character, qreal emSize) {
    const qreal scale = emSize / font.unitsPerEm;
    QPainterPath outline = QTransform::fromScale(scale, scale).map(designOutline(font, character));
    return inkCentred(outline, -outline.boundingRect().center().y());
}
