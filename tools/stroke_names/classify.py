# SPDX-License-Identifier: MIT
"""A stroke's standard name from its centre line, with the outline for the short strokes.

The centre line (y turned down) is simplified and cut at its turns into parts; each part gets
the sector of its direction: E rightwards (横), R rising to the right (提), D down-right (点,
捺), S down (竖), P down-left (撇), L leftwards, U upwards. A short first part is the brush
entering and is dropped; a last part that turns back up or left is a hook (钩), one
rising to the right after a 竖 is the 提 of 竖提. The sequence of sectors then gives the name,
and a corner that rounds rather than turns sharply makes a 折 a 弯. Where the outline is given,
the 竖折 and 竖弯 are told apart on the outline (outline_corner_fill): a 竖折 turns at a corner
that its outline fills out, a 竖弯 rounds it off. Elsewhere the centre line's own bend decides
(corner_is_sharp).
"""

import math

from stroke_assets.directions import simplify, split_vertices

TOLERANCE = 24.0  # simplification, font units
ENTRY = 70.0  # a first part shorter than this is where the brush enters
HOOK = 150.0  # after a 横, a part down to the left shorter than this is a hook (横钩)
HOOK_SHARE = 0.45  # ... and shorter than this share of the part before it
DOT = 260.0  # a stroke down to the right shorter than this is a 点, else a 捺
DOT_LEFT = 150.0  # ... down to the left and not tapering: a 点, else a 撇
TIP = 0.6  # an end narrower than this share of the start is a tapering tip
FLAT_TIP = 0.6  # a flat stroke ending narrower than this share of its middle is a 捺
RISE_SURE, RISE_MAYBE = 24.0, 8.0  # degrees: a 提 for certain, a 提 if it tapers
SHORT_DOWN = 220.0  # a stroke straight down shorter than this may be a 点 ...
DROP, DROP_WIDTH = 1.15, 0.3  # ... when it swells towards its end and is thick for its length
SHARP = 0.55  # share of a corner's turn made within a short reach of it: below, a curve
NEAR, FAR = 45.0, 160.0
SMALL_SHARE = 0.05  # small strokes (the zigzag of 辶) are simplified more finely
FOLD_DOWN = 122.0  # after a 横, a part steeper than this is a 折 down, else a 撇
FIRST_DOWN = 95.0  # a first part steeper than this before a turn right is a 竖, else a 撇


def _angle(a, b):
    return math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))


def sector(angle):
    if -17 < angle <= 22:
        return "E"
    if -80 < angle <= -17:
        return "R"
    if 22 < angle <= 64:
        return "D"
    if 64 < angle <= 99:
        return "S"
    if 99 < angle <= 170:
        return "P"
    if -150 < angle <= -80:
        return "U"
    return "L"


def length(points):
    return sum(math.dist(a, b) for a, b in zip(points, points[1:]))


def _along(points, start, distance, step):
    """The point `distance` units along the polyline from vertex `start`, walking by `step`."""
    i, left, here = start, distance, points[start]
    while 0 <= i + step < len(points):
        nxt = points[i + step]
        d = math.dist(here, nxt)
        if d >= left:
            t = left / d if d else 0
            return (here[0] + (nxt[0] - here[0]) * t, here[1] + (nxt[1] - here[1]) * t)
        left -= d
        here, i = nxt, i + step
    return here


def _turn(a, b, c):
    u = (b[0] - a[0], b[1] - a[1])
    v = (c[0] - b[0], c[1] - b[1])
    return math.degrees(math.atan2(u[0] * v[1] - u[1] * v[0], u[0] * v[0] + u[1] * v[1]))


def corner_is_sharp(points, index):
    """Whether the centre line turns at points[index] at once (折) or bends through it (弯)."""
    near = abs(_turn(_along(points, index, NEAR, -1), points[index], _along(points, index, NEAR, 1)))
    far = abs(_turn(_along(points, index, FAR, -1), points[index], _along(points, index, FAR, 1)))
    return far < 1 or near / far >= SHARP


# 竖折 or 竖弯: the share of the square beyond a corner's outer side (CORNER_SQUARE half widths
# each way) that the outline fills; a turn fills it, a curve cuts it off.
CORNER_SQUARE = 1.4
CORNER_FILLED = 0.8
CORNER_SAMPLES = 6  # points each way
HALF_WIDTH_SHARE = 0.75  # the stroke's half width: this share of the centre line is thinner
OUTLINE_DECIDES = {"SE"}  # the folds whose corner is measured on the outline


def _unit(a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    size = math.hypot(dx, dy) or 1.0
    return dx / size, dy / size


def _inside(p, polygon):
    x, y = p
    inside = False
    for (x1, y1), (x2, y2) in zip(polygon, polygon[1:] + polygon[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            inside = not inside
    return inside


def outline_corner_fill(contour, median, before, corner, after):
    """The share of the square beyond the outer side of a corner of the centre line that
    the outline fills: 1 where the stroke turns at a corner, less where it rounds it.
    The square reaches CORNER_SQUARE half widths back along the incoming part and away from
    the outgoing one. Points in any one orientation; contour and median lists of points."""
    edges = list(zip(contour, contour[1:] + contour[:1]))
    halves = sorted(min(_segment_distance(p, a, b) for a, b in edges) for p in median)
    side = CORNER_SQUARE * halves[int(len(halves) * HALF_WIDTH_SHARE)]
    u, v = _unit(before, corner), _unit(corner, after)
    filled = 0
    for i in range(CORNER_SAMPLES):
        for j in range(CORNER_SAMPLES):
            a = side * (i + 0.5) / CORNER_SAMPLES
            b = side * (j + 0.5) / CORNER_SAMPLES
            filled += _inside((corner[0] + u[0] * a - v[0] * b, corner[1] + u[1] * a - v[1] * b),
                              contour)
    return filled / CORNER_SAMPLES ** 2


class Parts:
    """The parts of a centre line: sectors, lengths and whether each corner is sharp."""

    def __init__(self, median):
        points = [(float(x), -float(y)) for x, y in median]
        self.total = length(points)
        kept = simplify(points, min(TOLERANCE, SMALL_SHARE * self.total))
        simple = [points[i] for i in kept]
        cuts = [0] + split_vertices(simple) + [len(simple) - 1]
        self.ends = [simple[i] for i in cuts]
        self.lengths = [length(simple[a:b + 1]) for a, b in zip(cuts, cuts[1:])]
        self.sharp = [corner_is_sharp(points, kept[i]) for i in cuts[1:-1]]
        self.simple = simple
        self.cuts = cuts
        if len(self.lengths) > 1 and self.lengths[0] < ENTRY:
            self.ends.pop(0)
            self.lengths.pop(0)
            self.sharp.pop(0)
        self.angles = [_angle(a, b) for a, b in zip(self.ends, self.ends[1:])]
        self.sectors = [sector(a) for a in self.angles]
        for i in range(1, len(self.sectors)):
            if self.sectors[i - 1] == "E" and 64 < self.angles[i] <= 170:
                self.sectors[i] = "S" if self.angles[i] <= FOLD_DOWN else "P"
        if len(self.sectors) > 1 and self.sectors[1] in "ER" and 64 < self.angles[0] <= 170:
            self.sectors[0] = "S" if self.angles[0] <= FIRST_DOWN else "P"
        if len(self.sectors) > 1 and self.sectors[0] in "RD" and self.sectors[1] in "SP":
            self.sectors[0] = "E"  # a 横 that rises or falls before it turns down
        self._merge()

    def _merge(self):
        i = 1
        while i < len(self.sectors):
            if self.sectors[i] == self.sectors[i - 1]:
                self.sectors.pop(i)
                self.angles.pop(i)
                self.ends.pop(i)
                self.lengths[i - 1] += self.lengths.pop(i)
                self.sharp.pop(i - 1)
            else:
                i += 1


def _hook(parts):
    """What the short last part is: '钩', '提' or ''."""
    if len(parts.sectors) < 2:
        return ""
    last, before = parts.sectors[-1], parts.sectors[-2]
    # no stroke is written upwards or leftwards but for its hook
    if last in "UL" or (last == "R" and before in "DE"):
        return "钩"
    if last == "R" and before in "SP":
        return "提"
    return ""


FOLDS = {
    # sequence of sectors after the hook is taken off: (name with a sharp last corner, curved)
    "E": ("横", "横"),
    "R": ("提", "提"),
    "S": ("竖", "竖"),
    "P": ("撇", "撇"),
    "D": ("捺", "捺"),
    "L": ("横", "横"),
    "U": ("提", "提"),
    "ES": ("横折", "横折"),
    "EP": ("横撇", "横撇"),
    "ED": ("横折", "横折"),
    "ESE": ("横折折", "横折弯"),
    "EPE": ("横折折", "横折弯"),
    "ESR": ("横折提", "横折提"),
    "EPR": ("横折提", "横折提"),
    "EPEP": ("横折折撇", "横折折撇"),
    "ESEP": ("横折折撇", "横折折撇"),
    "ESES": ("横折折折", "横折折折"),
    "EPES": ("横折折折", "横折折折"),
    "SE": ("竖折", "竖弯"),
    "SR": ("竖提", "竖提"),
    "SES": ("竖折折", "竖折折"),
    "SEP": ("竖折撇", "竖折撇"),
    "PE": ("撇折", "撇折"),
    "PR": ("撇折", "撇折"),
    "PD": ("撇点", "撇点"),
    "SD": ("竖弯", "竖弯"),
    "SP": ("竖", "竖"),  # a 竖 whose end flicks left
    "ESDP": ("横折折撇", "横折折撇"),
}
HOOKED = {
    "E": "横钩",
    "S": "竖钩",
    "P": "弯钩",
    "D": "斜钩",
    "ES": "横折钩",
    "EP": "横折钩",
    "ED": "横斜钩",
    "ESP": "横撇弯钩",
    "PES": "竖折折钩",
    "PEP": "竖折折钩",
    "EU": "卧钩",
    "ESE": "横折弯钩",
    "EPE": "横折弯钩",
    "EDE": "横折弯钩",
    "EPS": "横撇弯钩",
    "EPSE": "横撇弯钩",
    "EPES": "横折折折钩",
    "EPEP": "横折折折钩",
    "ESES": "横折折折钩",
    "ESEP": "横折折折钩",
    "SE": "竖弯钩",
    "SD": "竖弯钩",
    "SES": "竖折折钩",
    "SEP": "竖折折钩",
    "DE": "卧钩",
}


def _bend(parts):
    """The directions of the first and last simplified segments of the first part."""
    first = parts.simple[parts.cuts[0]: parts.cuts[1] + 1] if len(parts.cuts) > 1 else parts.simple
    return _angle(first[0], first[1]), _angle(first[-2], first[-1])


def _width_profile(median, contour):
    """The outline's width near the start, the middle and the end of the centre line."""
    polygon = [(float(x), float(y)) for x, y in contour]
    points = [(float(x), float(y)) for x, y in median]
    total = length(points)
    out = []
    for share in (0.15, 0.5, 0.9):
        p = _along(points, 0, share * total, 1)
        out.append(2 * min(_segment_distance(p, a, b)
                           for a, b in zip(polygon, polygon[1:] + polygon[:1])))
    return out


def _segment_distance(p, a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    d2 = dx * dx + dy * dy
    t = 0.0 if d2 == 0 else max(0.0, min(1.0, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / d2))
    return math.hypot(p[0] - a[0] - t * dx, p[1] - a[1] - t * dy)


def _single(parts, median, contour):
    """横 竖 撇 捺 点 提: a stroke without a turn."""
    angle, total = parts.angles[0], parts.total
    kind = parts.sectors[0]
    start, middle, end = _width_profile(median, contour) if contour else (1, 1, 1)
    if kind in "ERLU":
        # 提 sets off thick and ends in a point; 横 ends in a pause as thick as it began
        rising = -angle if kind in "ER" else 90
        if kind == "E" and total > DOT and end < FLAT_TIP * middle and parts.angles[0] > 0:
            return "捺"  # the flat 捺 of 之 and 辶
        if rising > RISE_SURE or (rising > RISE_MAYBE and end < TIP * start):
            return "提"
        return "横"
    if kind == "S":
        # a short stroke that swells like a drop is a 点 (the 点 of 冖 in 亭, of 心)
        if total < SHORT_DOWN and end > DROP * start and middle > DROP_WIDTH * total:
            return "点"
        return "竖"
    if kind == "P":
        # a 撇 tapers to a point, a 点 leaning left does not
        return "点" if total < DOT_LEFT and end > TIP * start else "撇"
    return "点" if total < DOT else "捺"


def name(median, contour=None):
    """The standard name of a stroke with this centre line and outline (y up, font units)."""
    parts = Parts(median)
    if len(parts.sectors) == 1:
        return _single(parts, median, contour)
    hook = _hook(parts)
    sectors = "".join(parts.sectors[:-1] if hook else parts.sectors)
    if hook == "钩" and sectors == "D":
        first, last = _bend(parts)
        if first > 55 and last < 30:
            return "竖弯钩"
        return "卧钩" if first < 25 else "斜钩"
    if sectors == "EP" and not hook and parts.lengths[1] < HOOK and \
            parts.lengths[1] < HOOK_SHARE * parts.lengths[0]:
        return "横钩"
    if hook == "钩" and sectors in HOOKED:
        return HOOKED[sectors]
    if hook == "提":
        sectors += "R"
    # an unusual turn at the end (a stray point of the centre line) is left out, so every
    # stroke gets the nearest standard name
    while sectors not in FOLDS:
        sectors = sectors[:-1]
    sharp, curved = FOLDS[sectors]
    corner = parts.sharp[len(sectors) - 2] if len(sectors) > 1 else True
    if contour and sectors in OUTLINE_DECIDES:
        k = len(sectors) - 1
        flip = [(float(x), -float(y)) for x, y in contour]
        line = [(float(x), -float(y)) for x, y in median]
        corner = outline_corner_fill(flip, line, parts.ends[k - 1], parts.ends[k],
                                     parts.ends[k + 1]) >= CORNER_FILLED
    return sharp if corner else curved
