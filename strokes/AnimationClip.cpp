// SPDX-License-Identifier: MIT
#include "strokes/AnimationClip.h"

#include "assets/CharacterData.h"
#include "assets/TextCharacters.h"
#include "strokes/AnimationPlayback.h"
#include "strokes/GlyphModel.h"
#include "strokes/PieceReveal.h"
#include "strokes/RevealPiece.h"
#include "strokes/SheetAids.h"
#include "strokes/StrokeStepFrame.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <cmath>

int AnimationClip::duration() const {
    int sum = 0;
    for (const ClipFrame& frame : frames)
        sum += frame.delay;
    return sum;
}

QImage AnimationClip::pictureAfter(qsizetype index) const {
    QImage picture(size, frames.isEmpty() ? QImage::Format_RGB32 : frames.front().image.format());
    picture.fill(background);
    QPainter painter(&picture);
    for (qsizetype i = 0; i <= index && i < frames.size(); ++i)
        painter.drawImage(frames[i].offset, frames[i].image);
    return picture;
}

CellPlacement animationClipCell(int size) {
    CellPlacement cell;
    const int margin = size / 20;
    cell.left = margin;
    cell.top = margin;
    cell.side = size - 2 * margin;
    cell.emSize = cell.side - CellMargin;
    return cell;
}

namespace {

// The stroke fonts' ascent and em in the centre lines' font units.
constexpr qreal FontAscent = 900;
constexpr qreal FontUnitsPerEm = 1024;

// Centre lines as the character data holds them (y up from the baseline)
// placed over the clip's glyph, in its pixels.
QList<QPolygonF> clipCentreLines(const AnimationClipGlyph& glyph,
                                 const QList<QPolygonF>& fontUnitMedians) {
    const qreal scale = glyph.cell.emSize / FontUnitsPerEm;
    QList<QPolygonF> lines;
    for (const QPolygonF& median : fontUnitMedians) {
        QPolygonF line;
        for (const QPointF p : median)
            line << glyph.origin + QPointF(p.x(), FontAscent - p.y()) * scale;
        lines << line;
    }
    return lines;
}

} // namespace

AnimationClipGlyph animationClipGlyph(const GlyphSource& glyphs, const QString& character,
                                      const QString& directions, const PieceSource& pieces,
                                      const AnimationClipSettings& settings) {
    AnimationClipGlyph made;
    made.cell = animationClipCell(settings.size);
    if (made.cell.emSize < 1) {
        made.problem = QCoreApplication::translate("AnimationClip", "动画太小");
        return made;
    }
    int zx = 0, zy = 0;
    const int count = glyphs.strokeCount(character, made.cell.emSize, zx, zy);
    if (count < 1) {
        made.problem = noStrokeDataMessage();
        return made;
    }
    made.origin = QPointF(made.cell.left + zx, made.cell.top + zy);
    made.glyph = sheetGlyph(glyphs, character, made.cell.emSize, made.origin, settings.look);
    if (pieces && !directions.isEmpty()) {
        made.pieces = pieces(made.cell);
        made.directions = directionNumbers(directions);
    }
    if (const char32_t code = singleCodePoint(character))
        made.centreLines = clipCentreLines(made, strokeMediansOf(code));
    if (settings.look.strokeNumbers)
        made.strokeNumbers = glyphs.strokeNumbers(
            int(made.glyph.strokes.size()), NumberedCell{QPoint(made.cell.left, made.cell.top),
                                                         made.cell.side, made.glyph.outline});
    return made;
}

namespace {

void fillStroke(QPainter& painter, const QPainterPath& stroke, const QColor& colour) {
    QPainterPath filled = stroke;
    filled.setFillRule(Qt::OddEvenFill);
    painter.fillPath(filled, colour);
}

QPainter& antialiased(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    return painter;
}

} // namespace

QImage emptyClipPicture(const AnimationClipGlyph& glyph, const AnimationClipSettings& settings) {
    QImage picture(settings.size, settings.size,
                   settings.transparent ? QImage::Format_ARGB32_Premultiplied
                                        : QImage::Format_RGB32);
    picture.fill(settings.transparent ? Qt::transparent : Qt::white);
    drawStrokeStep(picture, 1.0, glyph.cell, glyph.glyph, settings.look, -1, [] {});
    if (settings.look.splitMode == SplitMode::Tracing) {
        QPainter painter(&picture);
        antialiased(painter);
        for (const QPainterPath& stroke : glyph.glyph.strokes)
            fillStroke(painter, stroke, settings.look.traceColor);
    }
    return picture;
}

namespace {

// Strokes `first` … `last` over `picture`, each in its written colour with
// `newest` as the stroke just added, or all in `colour` when it is valid.
void paintStrokes(QImage& picture, const StrokeGlyph& glyph, const SheetSettings& look, int first,
                  int last, int newest, const QColor& colour = QColor()) {
    QPainter painter(&picture);
    antialiased(painter);
    for (int k = first; k <= last; ++k)
        fillStroke(painter, glyph.strokes[k],
                   colour.isValid() ? colour : writtenStrokeColor(look, glyph, k, newest));
}

// Stroke `stroke`'s number, in the main colour as the sheets write them.
void paintStrokeNumber(QImage& picture, const AnimationClipGlyph& glyph, const SheetSettings& look,
                       int stroke, const QRect& clip) {
    if (stroke < 0 || stroke >= glyph.strokeNumbers.size())
        return;
    QPainter painter(&picture);
    antialiased(painter);
    painter.setClipRect(clip);
    painter.fillPath(glyph.strokeNumbers[stroke], look.mainColor);
}

// The smallest rectangle within `area` where `a` and `b` differ.
QRect changedArea(const QImage& a, const QImage& b, const QRect& area) {
    int left = INT_MAX, right = -1, top = INT_MAX, bottom = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            if (rowA[x] != rowB[x]) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Collects frames: each new picture is kept only where it differs from what
// the frames so far show, and a picture that changes nothing only lengthens
// the frame before.
class FrameSequence {
public:
    explicit FrameSequence(const QImage& first) : m_shown(first) {
        m_clip.size = first.size();
        m_clip.background = first.hasAlphaChannel() ? Qt::transparent : Qt::white;
        m_clip.frames.append({QPoint(0, 0), first, 0});
        m_times.append(0);
    }

    void add(const QImage& picture, const QRect& area, double time) {
        const QRect changed = changedArea(picture, m_shown, area & picture.rect());
        if (changed.isEmpty())
            return;
        const QImage part = picture.copy(changed);
        m_clip.frames.append({changed.topLeft(), part, 0});
        m_times.append(time);
        QPainter(&m_shown).drawImage(changed.topLeft(), part);
    }

    // Ends the clip at `time` plus the hold on the finished character. Every
    // delay is the difference of rounded times, so rounding never adds up.
    AnimationClip finish(double time, bool loops) {
        m_times.append(time + FinishedCharacterHold);
        for (qsizetype i = 0; i < m_clip.frames.size(); ++i)
            m_clip.frames[i].delay = int(std::lround(m_times[i + 1]) - std::lround(m_times[i]));
        m_clip.loops = loops;
        return std::move(m_clip);
    }

private:
    AnimationClip m_clip;
    QImage m_shown;
    QList<double> m_times;
};

// The stroke each piece belongs to: the one holding most of a grid of points
// inside the piece; on a tie the first from the previous piece's stroke on,
// since pieces come in writing order.
QList<int> strokesOfPieces(const QList<QPainterPath>& pieces, const QList<QPainterPath>& strokes) {
    constexpr int Samples = 7; // a grid of 7 × 7 points over each piece
    QList<QRectF> strokeBounds;
    for (const QPainterPath& stroke : strokes)
        strokeBounds << stroke.boundingRect();
    const int count = int(strokes.size());
    QList<int> owners;
    int last = 0;
    for (const QPainterPath& piece : pieces) {
        const QRectF box = piece.boundingRect();
        QList<int> votes(count, 0);
        for (int i = 0; i < Samples; ++i)
            for (int j = 0; j < Samples; ++j) {
                const QPointF point(box.left() + box.width() * (i + 0.5) / Samples,
                                    box.top() + box.height() * (j + 0.5) / Samples);
                if (!piece.contains(point))
                    continue;
                for (int k = 0; k < count; ++k)
                    if (strokeBounds[k].contains(point) && strokes[k].contains(point))
                        ++votes[k];
            }
        int best = last;
        for (int n = 0; n < count; ++n) {
            const int k = (last + n) % count;
            if (votes[k] > votes[best])
                best = k;
        }
        last = best;
        owners.append(best);
    }
    return owners;
}

// Watches the reveal of the pieces as the screen animation runs it, drawing
// the revealed pixels in the tab's colours and taking a frame whenever
// ClipFrameInterval has passed on the animation's clock.
class ClipRecorder final : public RevealHost {
public:
    ClipRecorder(const AnimationClipGlyph& glyph, const AnimationClipSettings& settings,
                 const QList<int>& strokeOfPiece, double lineTime)
        : m_glyph(glyph), m_settings(settings), m_strokeOfPiece(strokeOfPiece),
          m_lineTime(lineTime), m_empty(emptyClipPicture(glyph, settings)), m_written(m_empty),
          m_current(m_empty), m_frames(m_empty),
          m_owner(qsizetype(settings.size) * settings.size, -1) {
        const int last = int(glyph.glyph.strokes.size()) - 1;
        paintStrokes(m_written, glyph.glyph, settings.look, 0, last, -1);
        if (settings.look.highlightNewStroke) {
            m_highlighted = m_empty;
            paintStrokes(m_highlighted, glyph.glyph, settings.look, 0, last, -1,
                         settings.look.highlightColor);
        }
        for (const QPainterPath& piece : glyph.pieces)
            m_pieceArea.append(integerBounds(piece).adjusted(-1, -1, 1, 1));
    }

    void repaint(const QRect&) override {}

    bool lineDone(const QRect& line, bool pause) override {
        for (int y = line.top(); y <= line.bottom(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(m_revealed->constScanLine(y));
            for (int x = line.left(); x <= line.right(); ++x)
                if (row[x] != 0 && owner(x, y) < 0)
                    owner(x, y) = m_piece;
        }
        m_dirty |= line;
        m_time += m_lineTime;
        if (pause && m_time - m_lastFrame >= ClipFrameInterval)
            takeFrame();
        return true;
    }

    void pieceStarts(qsizetype piece) {
        m_piece = int(piece);
        const int stroke = m_strokeOfPiece[piece];
        if (stroke == m_stroke)
            return;
        // The stroke written before loses its highlight (or, following, goes).
        if (m_stroke >= 0)
            for (qsizetype i = 0; i < piece; ++i)
                if (m_strokeOfPiece[i] == m_stroke)
                    m_dirty |= m_pieceArea[i];
        m_dirty |= numberArea(m_stroke) | numberArea(stroke);
        m_stroke = stroke;
    }

    // The lines since the last frame join the finished character, which also
    // takes back the last stroke's highlight.
    // It comes no sooner than a frame interval after the frame before.
    AnimationClip finish() {
        const double end = std::max(m_time, m_lastFrame + ClipFrameInterval);
        m_frames.add(finishedClipPicture(m_glyph, m_settings), m_current.rect(), end);
        return m_frames.finish(end, m_settings.loops);
    }

    void watch(const QImage& revealed) { m_revealed = &revealed; }

private:
    int& owner(int x, int y) { return m_owner[qsizetype(y) * m_settings.size + x]; }

    QRect numberArea(int stroke) const {
        if (stroke < 0 || stroke >= m_glyph.strokeNumbers.size())
            return {};
        return m_glyph.strokeNumbers[stroke].boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
    }

    // The pixel as the frame shows it: not yet written, written, or written
    // and part of the stroke in progress.
    QRgb composed(int x, int y) {
        const int piece = owner(x, y);
        const QImage* layer = &m_empty;
        if (piece >= 0) {
            const int stroke = m_strokeOfPiece[piece];
            const bool current = stroke == m_stroke;
            if (current && m_settings.look.highlightNewStroke)
                layer = &m_highlighted;
            else if (current || m_settings.look.splitMode != SplitMode::Follow)
                layer = &m_written;
        }
        return reinterpret_cast<const QRgb*>(layer->constScanLine(y))[x];
    }

    void takeFrame() {
        const QRect area = m_dirty & m_current.rect();
        m_dirty = QRect();
        if (area.isEmpty())
            return;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(m_current.scanLine(y));
            for (int x = area.left(); x <= area.right(); ++x)
                row[x] = composed(x, y);
        }
        paintStrokeNumber(m_current, m_glyph, m_settings.look, m_stroke, area);
        m_frames.add(m_current, area, m_time);
        m_lastFrame = m_time;
    }

    const AnimationClipGlyph& m_glyph;
    const AnimationClipSettings& m_settings;
    const QList<int>& m_strokeOfPiece;
    double m_lineTime;
    QImage m_empty, m_written, m_highlighted, m_current;
    FrameSequence m_frames;
    QList<int> m_owner; // the piece that revealed each pixel first, -1 for none
    QList<QRect> m_pieceArea;
    const QImage* m_revealed = nullptr;
    QRect m_dirty;
    int m_piece = -1, m_stroke = -1;
    double m_time = 0, m_lastFrame = 0;
};

AnimationClip revealedClip(const AnimationClipGlyph& glyph, const AnimationClipSettings& settings) {
    QList<QPainterPath> pieces = glyph.pieces;
    QList<int> directions = glyph.directions;
    QList<int> strokeOfPiece;
    if (pieces.isEmpty()) {
        pieces = glyph.glyph.strokes;
        directions = QList<int>(pieces.size(), int(RevealDirection::TopToBottom));
        for (int k = 0; k < pieces.size(); ++k)
            strokeOfPiece.append(k);
    } else {
        strokeOfPiece = strokesOfPieces(pieces, glyph.glyph.strokes);
    }
    AnimationClipGlyph revealed = glyph;
    revealed.pieces = pieces;
    revealed.directions = directions;
    const double lineTime =
        lineTimeAtSpeed(revealLineTime(AnimationEmRevealTime, glyph.cell.emSize), settings.speed);
    ClipRecorder recorder(revealed, settings, strokeOfPiece, lineTime);
    QImage coverage(settings.size, settings.size, QImage::Format_ARGB32);
    coverage.fill(Qt::transparent);
    recorder.watch(coverage);
    revealPieces(coverage, pieces, directions, recorder,
                 [&recorder](qsizetype piece) { recorder.pieceStarts(piece); });
    return recorder.finish();
}

// The stroke-by-stroke display: the empty cell, then one more stroke each
// beat, the newest highlighted when chosen.
AnimationClip steppedClip(const AnimationClipGlyph& glyph, const AnimationClipSettings& settings) {
    const QImage empty = emptyClipPicture(glyph, settings);
    FrameSequence frames(empty);
    const double beat = lineTimeAtSpeed(StrokeStepInterval, settings.speed);
    const int count = int(glyph.glyph.strokes.size());
    double time = 0;
    for (int k = 0; k < count; ++k) {
        time += beat;
        QImage picture = empty;
        const int first = settings.look.splitMode == SplitMode::Follow ? k : 0;
        paintStrokes(picture, glyph.glyph, settings.look, first, k, k);
        paintStrokeNumber(picture, glyph, settings.look, k, picture.rect());
        frames.add(picture, picture.rect(), time);
    }
    // The last stroke keeps its highlight for its beat before the hold.
    if (settings.look.highlightNewStroke)
        time += beat;
    frames.add(finishedClipPicture(glyph, settings), empty.rect(), time);
    return frames.finish(time, settings.loops);
}

} // namespace

QImage finishedClipPicture(const AnimationClipGlyph& glyph, const AnimationClipSettings& settings) {
    QImage picture = emptyClipPicture(glyph, settings);
    const int last = int(glyph.glyph.strokes.size()) - 1;
    paintStrokes(picture, glyph.glyph, settings.look, 0, last, -1);
    paintStrokeNumber(picture, glyph, settings.look, last, picture.rect());
    return picture;
}

AnimationClip buildAnimationClip(const AnimationClipGlyph& glyph,
                                 const AnimationClipSettings& settings) {
    if (!glyph.problem.isEmpty() || glyph.glyph.strokes.isEmpty())
        return {};
    return settings.kind == AnimationKind::Strokes ? steppedClip(glyph, settings)
                                                   : revealedClip(glyph, settings);
}
