# SPDX-License-Identifier: MIT
"""Cuts a stroke outline into the animation pieces that its median parts call for.

The cut between two parts is a chord through their shared median vertex along
the bisector of the turn (the mitre line), ending at the outline's nearest
crossings on either side of the median. Splitting the contour at those two
points gives two closed contours that share the chord exactly, so the pieces
cover the stroke with neither gap nor overlap and keep its winding.
"""

import math
from typing import NamedTuple

from .directions import direction_digit, median_parts
from .outline import flatten, line_crossings, rounded, signed_area, split_segment

# A piece smaller than this (square units, after rounding) means the cut failed.
MIN_PIECE_AREA = 40.0


class Piece(NamedTuple):
    contour: list  # segments, y up, counter-clockwise
    digit: str  # direction in which the animation reveals it
    median: list  # the part of the stroke's median it covers, y up


def _unit(v):
    length = math.hypot(v[0], v[1])
    return (v[0] / length, v[1] / length) if length else (0.0, 0.0)


def _inside(polygon, p):
    """Even-odd test against a flattened simple contour."""
    x, y = p
    inside = False
    n = len(polygon)
    for i in range(n):
        (x0, y0), (x1, y1) = polygon[i], polygon[(i + 1) % n]
        if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
            inside = not inside
    return inside


def _piece_of(seg, t0, t1):
    """The part of a segment between parameters t0 < t1."""
    if t1 < 1.0:
        seg = split_segment(seg, t1)[0]
        t0 = t0 / t1 if t1 > 0 else 0.0
    if t0 > 0.0:
        seg = split_segment(seg, t0)[1]
    return seg


def _walk(contour, start, end):
    """Segments from point start = (index, t) forward along the contour to end."""
    (i0, t0), (i1, t1) = start, end
    if i0 == i1 and t0 < t1:
        return [_piece_of(contour[i0], t0, t1)]
    out = [] if t0 >= 1.0 else [_piece_of(contour[i0], t0, 1.0)]
    i = (i0 + 1) % len(contour)
    while i != i1:
        out.append(contour[i])
        i = (i + 1) % len(contour)
    if t1 > 0.0:
        out.append(_piece_of(contour[i1], 0.0, t1))
    return out


def _close(segments, a, b):
    """Closes the chain from b back to a with the chord, snapping the ends onto it."""
    segments = list(segments)
    first, last = segments[0], segments[-1]
    segments[0] = (a,) + tuple(first[1:])
    segments[-1] = tuple(last[:-1]) + (b,)
    return segments + [(b, a)]


def _chord(contour, vertex, direction):
    """The nearest crossings (s, index, t) of the line on either side of the vertex
    that bound a stretch of the line lying inside the contour, or None."""
    hits = sorted(line_crossings(contour, vertex, direction))
    unique = []
    for h in hits:
        if not unique or h[0] - unique[-1][0] > 1e-6:
            unique.append(h)
    polygon = flatten(contour, 16)
    best = None
    for lo, hi in zip(unique, unique[1:]):
        mid = (lo[0] + hi[0]) / 2
        if not _inside(polygon, (vertex[0] + mid * direction[0], vertex[1] + mid * direction[1])):
            continue
        gap = max(lo[0], -hi[0], 0.0)  # 0 when the stretch holds the vertex
        if best is None or gap < best[0]:
            best = (gap, lo, hi)
    return None if best is None else (best[1], best[2])


def _samples(points):
    """The points of a median part and the midpoints between them, but for its
    last point, the vertex that the chord passes through."""
    out = list(points[:-1])
    out += [((a[0] + b[0]) / 2, (a[1] + b[1]) / 2) for a, b in zip(points, points[1:])]
    return out


def _cut(contour, before, after):
    """Splits the contour between two median parts (points, vertices; y up) that
    share their joining vertex. Returns (earlier piece, rest) or None when no
    clean chord exists."""
    (before, before_turns), (after, after_turns) = before, after
    vertex = before_turns[-1]
    d1 = _unit((vertex[0] - before_turns[-2][0], vertex[1] - before_turns[-2][1]))
    d2 = _unit((after_turns[1][0] - vertex[0], after_turns[1][1] - vertex[1]))
    direction = _unit((d2[0] - d1[0], d2[1] - d1[1]))
    if direction == (0.0, 0.0):
        return None
    chord = _chord(contour, vertex, direction)
    if chord is None:
        return None
    (s_a, i_a, t_a), (s_b, i_b, t_b) = chord
    a = (vertex[0] + s_a * direction[0], vertex[1] + s_a * direction[1])
    b = (vertex[0] + s_b * direction[0], vertex[1] + s_b * direction[1])
    one = _close(_walk(contour, (i_a, t_a), (i_b, t_b)), a, b)
    two = _close(_walk(contour, (i_b, t_b), (i_a, t_a)), b, a)
    polys = [flatten(one, 8), flatten(two, 8)]
    score = [0, 0]
    for p in _samples(before):
        score = [score[k] + _inside(polys[k], p) for k in (0, 1)]
    for p in _samples(after[::-1]):
        score = [score[k] - _inside(polys[k], p) for k in (0, 1)]
    if score[0] == score[1]:
        return None
    earlier, rest = (one, two) if score[0] > score[1] else (two, one)
    for piece in (earlier, rest):
        if abs(signed_area(rounded(piece))) < MIN_PIECE_AREA:
            return None
    return earlier, rest


def cut_stroke(stroke):
    """The pieces of one stroke, in writing order."""
    def y_up(points):
        return [(x, -y) for x, y in points]

    parts = [(y_up(points), y_up(vertices)) for points, vertices in median_parts(stroke.median)]
    pieces = []
    rest = stroke.contour
    current = parts[0]
    for nxt in parts[1:]:
        result = _cut(rest, current, nxt)
        if result is None:  # keep the two parts together
            current = (current[0] + nxt[0][1:], current[1] + nxt[1][1:])
            continue
        earlier, rest = result
        pieces.append((earlier, current))
        current = nxt
    pieces.append((rest, current))
    return [Piece(contour, direction_digit(*[(x, -y) for x, y in (v[0], v[-1])]), points)
            for contour, (points, v) in pieces]
