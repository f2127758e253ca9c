# SPDX-License-Identifier: MIT
"""What the corrected characters must look like in the fonts.

For every character of the corrections table the pipeline writes one line to
tools/stroke_corrections_expected.txt: the character, its direction digits and
the control box of each stroke in the corrected writing order. The checker
compares the sheet font's contours and the direction tables with it, so a font built without
the corrections, or from a stale table, fails.
"""

import os

from .outline import rounded

TOOLS_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
EXPECTED = os.path.join(TOOLS_DIR, "stroke_corrections_expected.txt")


def control_box(points):
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return (min(xs), min(ys), max(xs), max(ys))


def stroke_box(contour):
    """The control box of a stroke as the font holds it (whole units)."""
    return control_box([p for seg in rounded(contour) for p in seg])


def contour_points(glyph, glyf):
    """The points (on and off the curve) of each contour of a glyf glyph."""
    if glyph.numberOfContours <= 0:
        return []
    coords, ends, _ = glyph.getCoordinates(glyf)
    starts = [0] + [e + 1 for e in ends[:-1]]
    return [list(coords[s:e + 1]) for s, e in zip(starts, ends)]


def contour_boxes(glyph, glyf):
    """The control box of each contour of a glyf glyph."""
    return [control_box(points) for points in contour_points(glyph, glyf)]


def expectations(corrections, strokes, pieces):
    """{char: (digits, [box, ...])} for the corrected characters.

    strokes: {char: [Stroke]} in corrected order; pieces: {char: [Piece]}."""
    return {c: ("".join(p.digit for p in pieces[c]), [stroke_box(s.contour) for s in strokes[c]])
            for c in sorted(corrections)}


def expectation_text(table):
    return "".join(f"{char} {digits} {' '.join(','.join(map(str, b)) for b in boxes)}\n"
                   for char, (digits, boxes) in table.items())


def read_expectations(path=EXPECTED):
    """{char: (digits, [box, ...])}."""
    out = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            char, digits, *boxes = line.split()
            out[char] = (digits, [tuple(int(v) for v in b.split(",")) for b in boxes])
    return out
