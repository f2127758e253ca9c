# SPDX-License-Identifier: MIT
"""Pairs a character's strokes with a reference's strokes by their shape and place.

Both sides are in the source's frame (1024 units, y up). Each stroke is reduced to
its outline's bounding box and area centroid and the ends of its centre line; the
pairing that costs least in total (Hungarian method) decides which reference
stroke each of ours is.
"""

import math

from stroke_assets.outline import flatten

# A stroke matched at a cost above this is reported as not found in the reference.
POOR_MATCH = 160.0


def _centroid(points):
    twice, cx, cy = 0.0, 0.0, 0.0
    for a, b in zip(points, points[1:] + points[:1]):
        cross = a[0] * b[1] - b[0] * a[1]
        twice += cross
        cx += (a[0] + b[0]) * cross
        cy += (a[1] + b[1]) * cross
    if abs(twice) < 1e-9:
        return (sum(p[0] for p in points) / len(points), sum(p[1] for p in points) / len(points))
    return (cx / (3 * twice), cy / (3 * twice))


def describe(contour, median):
    points = flatten(contour, 4)
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return {"box": (min(xs), min(ys), max(xs), max(ys)), "centre": _centroid(points),
            "ends": (tuple(median[0]), tuple(median[-1])) if median else None}


def cost(a, b):
    """How unlike two stroke descriptions are, in units."""
    box = sum(abs(u - v) for u, v in zip(a["box"], b["box"])) / 4
    total = math.dist(a["centre"], b["centre"]) + box
    if a["ends"] and b["ends"]:
        same = math.dist(a["ends"][0], b["ends"][0]) + math.dist(a["ends"][1], b["ends"][1])
        flipped = math.dist(a["ends"][0], b["ends"][1]) + math.dist(a["ends"][1], b["ends"][0])
        total += min(same, flipped) / 4
    return total


def hungarian(matrix):
    """Row -> column of least total cost for an n x m matrix with n <= m."""
    n, m = len(matrix), len(matrix[0])
    inf = float("inf")
    u, v = [0.0] * (n + 1), [0.0] * (m + 1)
    owner, way = [0] * (m + 1), [0] * (m + 1)
    for i in range(1, n + 1):
        owner[0] = i
        j0 = 0
        least = [inf] * (m + 1)
        used = [False] * (m + 1)
        while True:
            used[j0] = True
            i0, delta, j1 = owner[j0], inf, 0
            for j in range(1, m + 1):
                if not used[j]:
                    cur = matrix[i0 - 1][j - 1] - u[i0] - v[j]
                    if cur < least[j]:
                        least[j], way[j] = cur, j0
                    if least[j] < delta:
                        delta, j1 = least[j], j
            for j in range(m + 1):
                if used[j]:
                    u[owner[j]] += delta
                    v[j] -= delta
                else:
                    least[j] -= delta
            j0 = j1
            if owner[j0] == 0:
                break
        while j0:
            j1 = way[j0]
            owner[j0] = owner[j1]
            j0 = j1
    result = [None] * n
    for j in range(1, m + 1):
        if owner[j]:
            result[owner[j] - 1] = j - 1
    return result


def match(ours, theirs):
    """For each of our descriptions, (index of the reference stroke or None, cost)."""
    if not ours or not theirs:
        return [(None, None)] * len(ours)
    table = [[cost(a, b) for b in theirs] for a in ours]
    if len(ours) <= len(theirs):
        pairs = hungarian(table)
    else:
        columns = hungarian([list(row) for row in zip(*table)])
        pairs = [None] * len(ours)
        for j, i in enumerate(columns):
            pairs[i] = j
    out = []
    for i, j in enumerate(pairs):
        if j is None or table[i][j] > POOR_MATCH:
            out.append((None, None if j is None else table[i][j]))
        else:
            out.append((j, table[i][j]))
    return out


def reversed_median(a, b):
    """True when our centre line runs from the reference's end to its start."""
    if not a["ends"] or not b["ends"]:
        return False
    same = math.dist(a["ends"][0], b["ends"][0]) + math.dist(a["ends"][1], b["ends"][1])
    flipped = math.dist(a["ends"][0], b["ends"][1]) + math.dist(a["ends"][1], b["ends"][0])
    length = math.dist(*a["ends"])
    return flipped < same and same - flipped > length
