// SPDX-License-Identifier: MIT
#include "copybook/FourLineLetters.h"

#include "assets/PrivateFonts.h"

#include <QHash>
#include <QMutex>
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

// The contours of `outline`, each as its points in order (on and off the
// curve alike), the closing point that repeats the first left out.
QList<QList<int>> contourPoints(const QPainterPath& outline) {
    QList<QList<int>> contours;
    for (int i = 0; i < outline.elementCount(); ++i) {
        if (outline.elementAt(i).isMoveTo())
            contours.append(QList<int>());
        contours.back().append(i);
    }
    for (QList<int>& contour : contours)
        if (contour.size() > 1 && QPointF(outline.elementAt(contour.front())) ==
                                      QPointF(outline.elementAt(contour.back())))
            contour.removeLast();
    return contours;
}

QPointF unitNormal(QPointF from, QPointF to) {
    const QPointF along = to - from;
    const qreal length = std::hypot(along.x(), along.y());
    return length > 0 ? QPointF(-along.y() / length, along.x() / length) : QPointF();
}

// `outline` thinned by `thinning` units on every side: each point moves into
// the filled side along the bisector of its two edges' normals, far enough
// that both edges move by `thinning`, as fonts are made bolder or lighter.
// Every contour of a font winds with its filled side on the same hand, so
// one test on a point of the outline tells that hand for all of them.
QPainterPath thinned(QPainterPath outline, qreal thinning) {
    const QList<QList<int>> contours = contourPoints(outline);
    qreal hand = 0;
    for (const QList<int>& contour : contours) {
        for (int k = 0; k + 1 < contour.size() && hand == 0; ++k) {
            const QPointF a = outline.elementAt(contour[k]);
            const QPointF b = outline.elementAt(contour[k + 1]);
            const QPointF normal = unitNormal(a, b);
            if (normal.isNull() || !outline.elementAt(contour[k + 1]).isLineTo())
                continue;
            const QPointF middle = (a + b) / 2;
            hand = outline.contains(middle + normal) ? 1 : -1;
        }
        if (hand != 0)
            break;
    }
    if (hand == 0)
        return outline;
    QPainterPath result = outline;
    for (const QList<int>& contour : contours) {
        const qsizetype n = contour.size();
        for (qsizetype k = 0; k < n; ++k) {
            const QPointF here = outline.elementAt(contour[k]);
            // The nearest distinct neighbours on either side.
            QPointF before = here, after = here;
            for (qsizetype j = 1; j < n && before == here; ++j)
                before = outline.elementAt(contour[(k - j + n) % n]);
            for (qsizetype j = 1; j < n && after == here; ++j)
                after = outline.elementAt(contour[(k + j) % n]);
            const QPointF in = unitNormal(before, here) * hand;
            const QPointF out = unitNormal(here, after) * hand;
            QPointF bisector = in + out;
            const qreal length = std::hypot(bisector.x(), bisector.y());
            if (length < 1e-9)
                continue;
            bisector /= length;
            // Sharp corners move no more than twice as far as the edges.
            const qreal reach = thinning / std::max(QPointF::dotProduct(bisector, in), 0.5);
            const QPointF moved = here + bisector * reach;
            result.setElementPositionAt(contour[k], moved.x(), moved.y());
            if (k == 0) {
                // The closing point that repeats the first moves with it.
                const int last = contour.back() + 1;
                if (last < outline.elementCount() && !outline.elementAt(last).isMoveTo() &&
                    QPointF(outline.elementAt(last)) == here)
                    result.setElementPositionAt(last, moved.x(), moved.y());
            }
        }
    }
    return result;
}

// A capital at `scale` points per unit, thinned by `thinning` points on every side.
QPainterPath shapedCapital(const QPainterPath& outline, qreal scale, qreal thinning) {
    QPainterPath shape =
        QTransform::fromScale(scale, scale).map(thinned(outline, thinning / scale));
    shape.setFillRule(Qt::WindingFill);
    return shape;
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
            // The stem of "l" stands for the stroke weight: at the capitals'
            // scale it is heavier by the difference of the two scales, which
            // thinning takes off again. Thinning takes as much off the top
            // and the bottom, so the scale leaves room for it, and the
            // thinned capital is moved back down onto the baseline.
            const qreal stem = designOutline(font, u'l').boundingRect().width();
            const qreal capitalScale =
                (FourLines::AscenderTop - stem * scale) / (metrics.capHeight - stem);
            const qreal thinning = stem * (capitalScale - scale) / 2;
            shaped = shapedCapital(outline, capitalScale, thinning).translated(0, thinning);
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
