// SPDX-License-Identifier: MIT
#include "output/AnimatedSvg.h"

#include "output/PngEncoder.h"
#include "strokes/AnimationPlayback.h"
#include "strokes/SheetAids.h"

#include <QPainterPath>
#include <algorithm>

namespace {

// The line drawn along a centre line is this share of the em wide; the
// stroke's outline clips it.
constexpr qreal LineWidthPerEm = 0.2;

// Tenths of a pixel are finer than any screen shows.
QByteArray number(double value) {
    QByteArray text = QByteArray::number(value, 'f', 1);
    if (text.endsWith(".0"))
        text.chop(2);
    return text;
}

QByteArray pathData(const QPainterPath& path) {
    QByteArray data;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            data += 'M';
            break;
        case QPainterPath::LineToElement:
            data += 'L';
            break;
        case QPainterPath::CurveToElement:
            data += 'C';
            break;
        case QPainterPath::CurveToDataElement:
            data += ' ';
            break;
        }
        data += number(e.x) + ' ' + number(e.y);
    }
    return data;
}

QByteArray polylineData(const QPolygonF& line) {
    QByteArray data;
    for (qsizetype i = 0; i < line.size(); ++i)
        data += (i == 0 ? "M" : " L") + number(line[i].x()) + ' ' + number(line[i].y());
    return data;
}

QByteArray colour(const QColor& c) {
    return c.name(QColor::HexRgb).toLatin1();
}

double length(const QPolygonF& line) {
    double sum = 0;
    for (qsizetype i = 1; i < line.size(); ++i)
        sum += QLineF(line[i - 1], line[i]).length();
    return sum;
}

// A SMIL animation over the whole clip: `values` at `times` (milliseconds),
// stepping or gliding between them.
QByteArray smil(const char* attribute, const QList<double>& times, const QList<QByteArray>& values,
                double duration, bool loops, bool discrete) {
    QByteArray keyTimes, list;
    for (qsizetype i = 0; i < times.size(); ++i) {
        keyTimes +=
            (i ? ";" : "") + QByteArray::number(std::clamp(times[i] / duration, 0.0, 1.0), 'f', 5);
        list += (i ? ";" : "") + values[i];
    }
    return "<animate attributeName=\"" + QByteArray(attribute) + "\" dur=\"" +
           QByteArray::number(qRound(duration)) + "ms\" keyTimes=\"" + keyTimes + "\" values=\"" +
           list + "\"" + (discrete ? " calcMode=\"discrete\"" : "") +
           (loops ? " repeatCount=\"indefinite\"" : " fill=\"freeze\"") + "/>";
}

} // namespace

SvgTimeline svgTimeline(const AnimationClipGlyph& glyph, const AnimationClipSettings& settings) {
    const QList<QPolygonF>& centreLines = glyph.centreLines;
    SvgTimeline timeline;
    const double beat = lineTimeAtSpeed(StrokeStepInterval, settings.speed);
    const double perPixel =
        lineTimeAtSpeed(revealLineTime(AnimationEmRevealTime, glyph.cell.emSize), settings.speed);
    double time = settings.kind == AnimationKind::Strokes ? beat : 0;
    for (qsizetype k = 0; k < glyph.glyph.strokes.size(); ++k) {
        const double writing =
            settings.kind == AnimationKind::Strokes
                ? 0
                : perPixel * (k < centreLines.size() ? length(centreLines[k]) : 0);
        timeline.starts << time;
        time += writing;
        timeline.ends << time;
        if (settings.kind == AnimationKind::Strokes && k + 1 < glyph.glyph.strokes.size())
            time += beat;
    }
    timeline.duration = time + FinishedCharacterHold;
    return timeline;
}

QByteArray encodeAnimatedSvg(const AnimationClipGlyph& glyph,
                             const AnimationClipSettings& settings) {
    const QList<QPolygonF>& centreLines = glyph.centreLines;
    if (!glyph.problem.isEmpty() || glyph.glyph.strokes.isEmpty())
        return {};
    AnimationClipSettings transparent = settings;
    transparent.transparent = true;
    const QByteArray empty = encodePng(emptyClipPicture(glyph, transparent)).toBase64();
    const SvgTimeline time = svgTimeline(glyph, settings);
    const SheetSettings& look = settings.look;
    const bool loops = settings.loops;
    const qsizetype count = glyph.glyph.strokes.size();
    const QByteArray size = QByteArray::number(settings.size);

    QByteArray svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                     size + "\" height=\"" + size + "\" viewBox=\"0 0 " + size + ' ' + size +
                     "\">\n<image width=\"" + size + "\" height=\"" + size +
                     "\" href=\"data:image/png;base64," + empty + "\"/>\n<defs>\n";
    for (qsizetype k = 0; k < count; ++k)
        svg += "<clipPath id=\"s" + QByteArray::number(k) + "\"><path d=\"" +
               pathData(glyph.glyph.strokes[k]) + "\" clip-rule=\"evenodd\"/></clipPath>\n";
    svg += "</defs>\n";

    const QByteArray width = number(glyph.cell.emSize * LineWidthPerEm);
    for (qsizetype k = 0; k < count; ++k) {
        const double start = time.starts[k], end = time.ends[k];
        const double next = k + 1 < count ? time.starts[k + 1] : time.duration;
        const QByteArray written = colour(writtenStrokeColor(look, glyph.glyph, k, -1));
        const QByteArray newest = colour(writtenStrokeColor(look, glyph.glyph, k, k));
        svg += "<g id=\"stroke" + QByteArray::number(k + 1) + "\">\n";
        if (end > start && k < centreLines.size() && centreLines[k].size() > 1) {
            // Hidden before its turn and after its fill has taken over.
            svg += "<path clip-path=\"url(#s" + QByteArray::number(k) + ")\" d=\"" +
                   polylineData(centreLines[k]) + "\" fill=\"none\" stroke=\"" + newest +
                   "\" stroke-width=\"" + width +
                   "\" stroke-linejoin=\"round\" pathLength=\"1\" stroke-dasharray=\"1 1\" "
                   "stroke-dashoffset=\"1\" opacity=\"0\">" +
                   smil("stroke-dashoffset", {0, start, end, time.duration}, {"1", "1", "0", "0"},
                        time.duration, loops, false) +
                   smil("opacity", {0, start, end}, {"0", "1", "0"}, time.duration, loops, true) +
                   "</path>\n";
        }
        // The stroke's own outline from the end of its line on: the highlight
        // until the next stroke begins, gone then when each cell follows
        // only its stroke.
        const bool follows = look.splitMode == SplitMode::Follow && k + 1 < count;
        svg += "<path d=\"" + pathData(glyph.glyph.strokes[k]) +
               "\" fill-rule=\"evenodd\" fill=\"" + written + "\" opacity=\"0\">" +
               smil("opacity", follows ? QList<double>{0, end, next} : QList<double>{0, end},
                    follows ? QList<QByteArray>{"0", "1", "0"} : QList<QByteArray>{"0", "1"},
                    time.duration, loops, true);
        if (newest != written && k + 1 < count)
            svg += smil("fill", {0, next}, {newest, written}, time.duration, loops, true);
        svg += "</path>\n";
        if (k < glyph.strokeNumbers.size())
            svg +=
                "<path d=\"" + pathData(glyph.strokeNumbers[k]) + "\" fill=\"" +
                colour(look.mainColor) + "\" opacity=\"0\">" +
                smil("opacity",
                     k + 1 < count ? QList<double>{0, start, next} : QList<double>{0, start},
                     k + 1 < count ? QList<QByteArray>{"0", "1", "0"} : QList<QByteArray>{"0", "1"},
                     time.duration, loops, true) +
                "</path>\n";
        svg += "</g>\n";
    }
    svg += "</svg>\n";
    return svg;
}
