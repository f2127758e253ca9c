# SPDX-License-Identifier: MIT
"""Whether two stroke sources draw at one weight and size: stroke width and glyph box compared
over the characters both draw.

A character's stroke width is twice its strokes' total area over their total outline length
(for a long thin shape, its mean width; the two sources' centre lines are drawn to different
rules, so they are left out); its glyph box is the box round all its strokes. For each character of the
sample both sources have, the ratio of the second source's figure to the first's is taken; the
medians of the ratios say whether the second draws heavier, lighter, larger or smaller.
"""

import math
import statistics

from .glyphs import character_strokes
from .outline import flatten, signed_area

# Characters compared: every SAMPLE_STEP-th one both sources draw, in code point order.
SAMPLE_STEP = 10


def figures(strokes):
    """(stroke width, box width, box height, box centre x, box centre y) of one character."""
    area = sum(abs(signed_area(s.contour)) for s in strokes)
    length = sum(math.dist(a, b) for s in strokes
                 for a, b in zip(flatten(s.contour), flatten(s.contour)[1:] + flatten(s.contour)[:1]))
    xs = [p[0] for s in strokes for seg in s.contour for p in seg]
    ys = [p[1] for s in strokes for seg in s.contour for p in seg]
    return (2 * area / length, max(xs) - min(xs), max(ys) - min(ys),
            (max(xs) + min(xs)) / 2, (max(ys) + min(ys)) / 2)


def compare(first, second, chars):
    """{figure: median ratio second / first (centres: median difference in units)} over the
    sample of chars both sources draw, and the sample's size."""
    both = [c for c in sorted(chars) if first.record(c) and second.record(c)][::SAMPLE_STEP]
    rows = [(figures(character_strokes(first, c, {})), figures(character_strokes(second, c, {})))
            for c in both]
    names = ("stroke width", "box width", "box height")
    out = {name: statistics.median(b[i] / a[i] for a, b in rows) for i, name in enumerate(names)}
    out["box centre x"] = statistics.median(b[3] - a[3] for a, b in rows)
    out["box centre y"] = statistics.median(b[4] - a[4] for a, b in rows)
    return out, len(rows)


class Records:
    """A stroke source over a {char: record} table."""

    def __init__(self, records):
        self._records = records

    def record(self, char):
        return self._records.get(char)


# The largest departure of a median ratio from 1 that still counts as one look.
TOLERANCE = 0.03


def check_one_look(writer, git_dir, chars):
    """Compares animCJK's drawings of chars with hanzi-writer-data's; returns the summary line
    and raises when animCJK draws visibly heavier, lighter, larger or smaller."""
    from . import animcjk

    ratios, size = compare(writer, Records(animcjk.load_records(git_dir, chars)), chars)
    line = (f"one look over {size} characters both draw, animCJK to hanzi-writer-data: "
            + ", ".join(f"{name} {value:.3f}" for name, value in ratios.items()))
    off = [name for name in ("stroke width", "box width", "box height")
           if abs(ratios[name] - 1) > TOLERANCE]
    if off or abs(ratios["box centre x"]) > 8 or abs(ratios["box centre y"]) > 8:
        raise SystemExit(line + ": they differ; normalise animCJK's strokes before taking them")
    return line
