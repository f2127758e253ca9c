# SPDX-License-Identifier: MIT
"""Stroke outlines as closed chains of line and quadratic segments.

A contour is a list of segments; a segment is a tuple of points: (p0, p1) for a
line, (p0, c, p1) for a quadratic curve. Each segment starts where the previous
one ends and the last ends where the first starts. Points are (x, y) tuples in
the source's 1024-unit box with y up.
"""

import math
import re

from fontTools.cu2qu import curve_to_quadratic

# Largest distance between a source cubic and its quadratic replacement, in units.
CUBIC_TOLERANCE = 1.0

_TOKEN = re.compile(r"[MLQCZ]|-?\d+(?:\.\d+)?")


def _mid(a, b):
    return ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)


def _cubic_to_quads(p0, c1, c2, p3):
    spline = curve_to_quadratic([p0, c1, c2, p3], CUBIC_TOLERANCE)
    offs = [tuple(p) for p in spline[1:-1]]
    quads = []
    start = p0
    for i, off in enumerate(offs):
        end = tuple(p3) if i == len(offs) - 1 else _mid(off, offs[i + 1])
        quads.append((start, off, end))
        start = end
    return quads


def parse_svg_path(text):
    """One closed contour from an SVG path of M, L, Q, C and Z commands."""
    tokens = _TOKEN.findall(text)
    pos = 0
    contour = []
    start = current = None

    def take(n):
        nonlocal pos
        pts = []
        for _ in range(n):
            pts.append((float(tokens[pos]), float(tokens[pos + 1])))
            pos += 2
        return pts

    while pos < len(tokens):
        cmd = tokens[pos]
        pos += 1
        if cmd == "M":
            if start is not None:
                raise ValueError("more than one sub-path in a stroke")
            start = current = take(1)[0]
        elif cmd == "L":
            (p,) = take(1)
            contour.append((current, p))
            current = p
        elif cmd == "Q":
            c, p = take(2)
            contour.append((current, c, p))
            current = p
        elif cmd == "C":
            c1, c2, p = take(3)
            contour.extend(_cubic_to_quads(current, c1, c2, p))
            current = p
        elif cmd == "Z":
            if current != start:
                contour.append((current, start))
            current = start
        else:
            raise ValueError(f"unexpected token {cmd!r}")
    return drop_degenerate(contour)


def drop_degenerate(contour):
    """Removes segments whose points all coincide."""
    return [s for s in contour if any(p != s[0] for p in s[1:])]


def reversed_contour(contour):
    return [tuple(reversed(s)) for s in reversed(contour)]


def point_at(seg, t):
    if len(seg) == 2:
        (x0, y0), (x1, y1) = seg
        return (x0 + (x1 - x0) * t, y0 + (y1 - y0) * t)
    (x0, y0), (cx, cy), (x1, y1) = seg
    u = 1 - t
    return (u * u * x0 + 2 * u * t * cx + t * t * x1, u * u * y0 + 2 * u * t * cy + t * t * y1)


def split_segment(seg, t):
    """The two halves of a segment at parameter t (de Casteljau)."""
    p = point_at(seg, t)
    if len(seg) == 2:
        return (seg[0], p), (p, seg[1])
    p0, c, p1 = seg
    a = (p0[0] + (c[0] - p0[0]) * t, p0[1] + (c[1] - p0[1]) * t)
    b = (c[0] + (p1[0] - c[0]) * t, c[1] + (p1[1] - c[1]) * t)
    return (p0, a, p), (p, b, p1)


def _roots_in_unit(a, b, c):
    """Real roots in [0, 1] of a t^2 + b t + c."""
    eps = 1e-12
    if abs(a) < eps:
        if abs(b) < eps:
            return []
        roots = [-c / b]
    else:
        disc = b * b - 4 * a * c
        if disc < 0:
            return []
        sq = math.sqrt(disc)
        q = -0.5 * (b + math.copysign(sq, b))
        roots = [q / a]
        if q != 0:
            roots.append(c / q)
    return [t for t in roots if -1e-9 <= t <= 1 + 1e-9]


def line_crossings(contour, origin, direction):
    """Where the line origin + s * direction meets the contour.

    Returns (s, segment index, t) triples; s is measured in units of |direction|.
    """
    ox, oy = origin
    dx, dy = direction
    nx, ny = -dy, dx  # normal of the line

    def side(p):
        return (p[0] - ox) * nx + (p[1] - oy) * ny

    def along(p):
        return ((p[0] - ox) * dx + (p[1] - oy) * dy) / (dx * dx + dy * dy)

    hits = []
    for i, seg in enumerate(contour):
        f = [side(p) for p in seg]
        if len(seg) == 2:
            ts = _roots_in_unit(0.0, f[1] - f[0], f[0])
        else:
            ts = _roots_in_unit(f[0] - 2 * f[1] + f[2], 2 * (f[1] - f[0]), f[0])
        for t in ts:
            t = min(1.0, max(0.0, t))
            hits.append((along(point_at(seg, t)), i, t))
    return hits


def flatten_segment(seg, steps):
    if len(seg) == 2:
        return list(seg)
    return [point_at(seg, i / steps) for i in range(steps + 1)]


def flatten(contour, steps=8):
    pts = []
    for seg in contour:
        pts.extend(flatten_segment(seg, steps)[:-1])
    return pts


def signed_area(contour, steps=8):
    """Positive for a counter-clockwise contour with y up."""
    pts = flatten(contour, steps)
    return 0.5 * sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(pts, pts[1:] + pts[:1]))


def rounded(contour):
    """The contour on the integer grid, with segments that collapse removed."""
    out = []
    for seg in contour:
        out.append(tuple((round(x), round(y)) for x, y in seg))
    return drop_degenerate(out)
