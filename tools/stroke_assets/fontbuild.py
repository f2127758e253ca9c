# SPDX-License-Identifier: MIT
"""TrueType fonts with one contour per stroke or per piece."""

import datetime

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen

from .outline import reversed_contour, rounded

UNITS_PER_EM = 1024
ASCENT = 900
DESCENT = -124
ADVANCE = 1024


def glyph_name(char):
    return f"uni{ord(char):04X}"


def _draw_contour(pen, contour):
    """Draws one closed contour; consecutive quadratics share an implied on-curve point
    when it lies exactly halfway between their controls."""
    pen.moveTo(contour[0][0])
    offs = []
    for i, seg in enumerate(contour):
        if len(seg) == 2:
            pen.lineTo(seg[1])
            continue
        offs.append(seg[1])
        nxt = contour[(i + 1) % len(contour)] if i + 1 < len(contour) else None
        on = seg[2]
        implied = (nxt is not None and len(nxt) == 3
                   and 2 * on[0] == seg[1][0] + nxt[1][0] and 2 * on[1] == seg[1][1] + nxt[1][1])
        if not implied:
            pen.qCurveTo(*offs, on)
            offs = []
    pen.closePath()


def truetype_glyph(contours):
    """A glyf glyph from source-oriented contours (counter-clockwise, y up).

    TrueType fills clockwise outer contours, so every contour is reversed; all
    contours then wind the same way and overlapping strokes stay filled.
    """
    pen = TTGlyphPen(None)
    for contour in contours:
        contour = rounded(reversed_contour(contour))
        if contour:
            _draw_contour(pen, contour)
    return pen.glyph()


def _timestamp(date):
    epoch = datetime.datetime(1904, 1, 1, tzinfo=datetime.timezone.utc)
    moment = datetime.datetime.combine(date, datetime.time(0, 0), tzinfo=datetime.timezone.utc)
    return int((moment - epoch).total_seconds())


def build_font(family, glyphs, names, date):
    """glyphs: {char: [contour, ...]} in character order; names: extra name records by id.

    date (a datetime.date) fixes head.created and head.modified so builds repeat byte for byte.
    """
    chars = list(glyphs)
    order = [".notdef"] + [glyph_name(c) for c in chars]
    fb = FontBuilder(UNITS_PER_EM, isTTF=True)
    fb.font.recalcTimestamp = False
    fb.setupGlyphOrder(order)
    fb.setupCharacterMap({ord(c): glyph_name(c) for c in chars})
    outlines = {".notdef": TTGlyphPen(None).glyph()}
    for c in chars:
        outlines[glyph_name(c)] = truetype_glyph(glyphs[c])
    fb.setupGlyf(outlines)
    glyf = fb.font["glyf"]
    metrics = {}
    for name in order:
        g = glyf[name]
        metrics[name] = (ADVANCE, getattr(g, "xMin", 0) if g.numberOfContours else 0)
    fb.setupHorizontalMetrics(metrics)
    fb.setupHorizontalHeader(ascent=ASCENT, descent=DESCENT, lineGap=0)
    name_strings = {"familyName": family, "styleName": "Regular",
                    "uniqueFontIdentifier": f"{family} Regular {date.isoformat()}",
                    "fullName": family, "psName": family, "version": "Version 1.000"}
    name_strings.update(names)
    fb.setupNameTable(name_strings, mac=False)
    fb.setupOS2(sTypoAscender=ASCENT, sTypoDescender=DESCENT, sTypoLineGap=0,
                usWinAscent=ASCENT, usWinDescent=-DESCENT, fsType=0, achVendID="NONE",
                ulUnicodeRange2=1 << (59 - 32),  # CJK Unified Ideographs
                ulCodePageRange1=1 << 18)  # GB 2312
    fb.setupPost(keepGlyphNames=False)
    head = fb.font["head"]
    head.created = head.modified = _timestamp(date)
    return fb.font
