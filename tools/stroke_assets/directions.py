# SPDX-License-Identifier: MIT
"""Where a stroke is cut into animation pieces and which way each piece is revealed.

A stroke's median is simplified (Ramer-Douglas-Peucker, RDP_TOLERANCE units) and
split at every vertex where its direction turns by TURN_DEGREES or more: the
sharp turns (折) and hooks (钩). Simplification often leaves a hook that ends a
curve (乙, 心) as two smaller turns a short step apart; two such turns the same
way, less than SHORT_STEP apart and together reaching TURN_DEGREES, count as
one turn at the sharper vertex. Each part is one piece; its digit comes from the
vector between its ends, with y pointing down: "1" right, "3" left when the
horizontal run is at least HORIZONTAL_BIAS times the vertical one, else "2"
down, "4" up. The bias counts a diagonal near 45 degrees, as most 撇 are, as
written downwards. These settings keep the five reference strings and come
closest to the reference totals (see assets/README.md).
"""

import math

RDP_TOLERANCE = 40.0
TURN_DEGREES = 70.0
HORIZONTAL_BIAS = 1.2
SHORT_STEP = 100.0


def _distance_to_segment(p, a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    length2 = dx * dx + dy * dy
    if length2 == 0:
        return math.hypot(p[0] - a[0], p[1] - a[1])
    t = max(0.0, min(1.0, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / length2))
    return math.hypot(p[0] - a[0] - t * dx, p[1] - a[1] - t * dy)


def simplify(points, tolerance=RDP_TOLERANCE):
    """Ramer-Douglas-Peucker: the indices of the points kept, first and last included."""
    def keep(lo, hi):
        worst, index = -1.0, lo
        for i in range(lo + 1, hi):
            d = _distance_to_segment(points[i], points[lo], points[hi])
            if d > worst:
                worst, index = d, i
        if worst <= tolerance:
            return [lo]
        return keep(lo, index) + keep(index, hi)

    if len(points) < 2:
        return list(range(len(points)))
    return keep(0, len(points) - 1) + [len(points) - 1]


def turn_degrees(a, b, c):
    """How far the direction a->b turns to go on as b->c, -180 to 180 (signed by side)."""
    u = (b[0] - a[0], b[1] - a[1])
    v = (c[0] - b[0], c[1] - b[1])
    cross = u[0] * v[1] - u[1] * v[0]
    dot = u[0] * v[0] + u[1] * v[1]
    return math.degrees(math.atan2(cross, dot))


def split_vertices(points):
    """Indices of the vertices of a simplified median where it is cut."""
    turns = [0.0] + [turn_degrees(*points[i - 1: i + 2]) for i in range(1, len(points) - 1)] + [0.0]
    cuts = {i for i, t in enumerate(turns) if abs(t) >= TURN_DEGREES}
    for i in range(1, len(points) - 2):
        j = i + 1
        if i in cuts or j in cuts or math.dist(points[i], points[j]) >= SHORT_STEP:
            continue
        if turns[i] * turns[j] > 0 and abs(turns[i] + turns[j]) >= TURN_DEGREES:
            cuts.add(i if abs(turns[i]) > abs(turns[j]) else j)
    return sorted(cuts)


def direction_digit(start, end):
    """Digit of the vector start->end, y down."""
    dx, dy = end[0] - start[0], end[1] - start[1]
    if abs(dx) >= HORIZONTAL_BIAS * abs(dy):
        return "1" if dx > 0 else "3"
    return "2" if dy > 0 else "4"


def median_parts(median):
    """The median cut into parts at its sharp turns.

    median: points with y up, as in the source. Returns (points, vertices) per
    part, y down: the part's own median points and the simplified polyline
    through them. Consecutive parts share their split vertex.
    """
    points = [(x, -y) for x, y in median]
    kept = simplify(points)
    simplified = [points[i] for i in kept]
    ends = [0] + split_vertices(simplified) + [len(kept) - 1]
    return [(points[kept[a]: kept[b] + 1], simplified[a: b + 1]) for a, b in zip(ends, ends[1:])]

