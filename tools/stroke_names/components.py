# SPDX-License-Identifier: MIT
"""Names by component: a component's strokes are named the same way in every character.

The components and the standard's names of their strokes are listed by hand in
tools/stroke_name_components.txt. Where a component stands in a character is found on the
stroke data's own outlines: the component is a supported character itself, and a run of
consecutive strokes of another character that has the component's shape (centre lines
resampled and scaled into the run's box, close to the component's own within MATCH) and
names of the same families is that component.

Within a found component the component's names win over the character's where the two
differ only as a pair of FAMILY_PAIRS: names the classifier and cnchar-order cannot reliably tell
apart (横撇 or 横钩, 竖折 or 竖弯, 横折弯钩 or 横斜钩 ...), which the standard settles by the
component and not by the stroke's look in one character. A difference the standard makes by
position (POSITIONAL: a 横 that rises into a 提 at the foot of a component on the left, a 捺
that shrinks to a 点 when the component gives way on the right) keeps the character's name.
"""

import collections
import math
import os

K = 8  # points a centre line is resampled to
MATCH = 0.09  # mean distance of the resampled points, in the run's box, that is a match
MIN_SPAN = 0.3  # a box side shorter than this share of the other counts as this long
# a stroke whose name the component changes must be about as long, in the run's box, as the
# component's (a short 点 is no 竖 of 口) ...
LENGTH_RATIO = 1.5
FAMILY_MATCH = 0.09  # ... and the run closer to the component's shape,
SEVERAL_MATCH = 0.07  # ... closer still where it changes more than one stroke or a short
SHORT_STROKES = {"点", "撇", "竖"}  # stroke only (a 丷's 撇 and 冖 look much like 宀)

# Names the classifier and cnchar-order cannot reliably tell apart, as pairs (the component's
# name, the character's) where the component's wins. Both ways unless ONE_WAY.
FAMILY_PAIRS = [
    ("横撇", "横钩"), ("横撇", "横折"), ("横钩", "横折"),
    ("横折折", "横折弯"),
    ("竖折折", "竖折撇"),
    ("斜钩", "卧钩"),
    ("竖折", "竖弯"),
    ("横折弯钩", "横斜钩"),
    ("点", "撇"),
]
# One way only: the component's name wins over the character's, never the other way round. A
# 卧钩 read as a 竖弯钩 or 横钩 (心 in 聪), a 斜钩 cut into a 竖提 (戈), a 竖折 or 竖弯 whose foot
# rises like a 提, a steep 撇 or an upright 点 the classifier took for a 竖, the flat 捺 of 辶
# and 走 taken for a 横, 辶's small zigzag (横折折撇) taken for a 横折. But a 竖 of the
# component is never a 撇 or 点 of the character: that run is another component (卑's 撇 is
# no 竖 of 土), and a 竖弯钩 is never a 斜钩 (戊's 斜钩 is no 竖弯钩 of 儿).
ONE_WAY = [
    ("卧钩", "竖弯钩"), ("卧钩", "横钩"), ("斜钩", "竖提"), ("竖折", "竖提"), ("竖弯", "竖提"),
    ("撇", "竖"), ("点", "竖"), ("捺", "横"), ("横折折撇", "横折"),
]
_WINS = {pair for a, b in FAMILY_PAIRS for pair in ((a, b), (b, a))} | set(ONE_WAY)

# (the component's name, the character's): why the standard writes it so in that position,
# and where the component must stand for it ("left" reaching the character's foot, "top").
POSITIONAL = {
    ("横", "提"): ("the last 横 of a component on the left (女, 王, 土, 子, 虫, 工) rises into "
                 "a 提", ("left",)),
    ("捺", "点"): ("a component on the left or top (木, 禾, 火, 又, 米, 人, 大) shortens its 捺 "
                 "to a 点 to make room", ("left", "top")),
    ("竖弯钩", "竖提"): ("竖弯钩 on the left (七 in 切, 匕 in 比) ends in a 提", ("left",)),
    ("竖钩", "竖"): ("小 and 亅 on top (尖, 尚) lose their hook", ("top",)),
    ("竖弯钩", "竖弯"): ("a 竖弯钩 with a component below or to its right (西, 四 in 酉) loses "
                     "its hook", ("left", "top")),
}

# Coarse classes for finding candidate runs quickly: strokes with a turn or hook, and the rest.
_COARSE = {"横": "v", "提": "v", "竖钩": "v", "竖": "v", "撇": "v", "点": "v", "捺": "v"}


def coarse(names):
    return "".join(_COARSE.get(n, "z") for n in names)


LEFT = "<"  # "女<好|撇点 撇 提": the names of 女 on the left, shaped as the first strokes of 好
TOP = "^"  # "禾^香|撇 横 竖 撇 点": the names of 禾 on top, shaped as the first strokes of 香
LEFT_EDGE, LEFT_REACH = 0.15, 0.6  # on the left: from this share of the width to at most that
TOP_CLEAR = 0.3  # on top: this share of the height below it is free of it
LEFT_MATCH = 0.07  # a component on the left or top matches its example this closely


def load_components(path, left=None):
    """{component: [names]} from lines "几|撇 横折弯钩"; "#" starts a comment. Lines
    "女<好|撇点 撇 提" (on the left) and "禾^香|撇 横 竖 撇 点" (on top) go into `left`
    ({"女<": (example character, [names])})."""
    out = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            char, names = line.split("|", 1)
            where = LEFT if LEFT in char else TOP if TOP in char else None
            if where:
                comp, example = char.split(where)
                if left is not None:
                    left[comp + where] = (example, names.split())
                continue
            if char in out:
                raise ValueError(f"{path}:{number}: {char} is listed twice")
            out[char] = names.split()
    return out


def _resample(points):
    pts = [(float(x), float(y)) for x, y in points]
    seg = [math.dist(a, b) for a, b in zip(pts, pts[1:])]
    total = sum(seg)
    if not seg or total == 0:
        return [pts[0]] * K
    out, i, done = [], 0, 0.0
    for j in range(K):
        target = total * j / (K - 1)
        while i < len(seg) - 1 and done + seg[i] < target:
            done += seg[i]
            i += 1
        t = 0.0 if seg[i] == 0 else min(1.0, (target - done) / seg[i])
        a, b = pts[i], pts[i + 1]
        out.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
    return out


def shape(medians):
    """The centre lines resampled and scaled into their common box (each side at least
    MIN_SPAN of the other, so a thin run is not stretched)."""
    lines = [_resample(m) for m in medians]
    xs = [p[0] for line in lines for p in line]
    ys = [p[1] for line in lines for p in line]
    x0, y0 = min(xs), min(ys)
    w, h = max(xs) - x0, max(ys) - y0
    big = max(w, h, 1.0)
    w, h = max(w, MIN_SPAN * big), max(h, MIN_SPAN * big)
    return [[((x - x0) / w, (y - y0) / h) for x, y in line] for line in lines]


def _length(line):
    return sum(math.dist(p, q) for p, q in zip(line, line[1:]))


def distance(a, b):
    return sum(math.dist(p, q) for la, lb in zip(a, b) for p, q in zip(la, lb)) / (len(a) * K)


def relation(component_name, name):
    """'same', 'family' (the component's name wins), 'positional' (the character's stays),
    or None (another stroke: the run is not this component)."""
    if component_name == name:
        return "same"
    if (component_name, name) in POSITIONAL:
        return "positional"
    if (component_name, name) in _WINS:
        return "family"
    return None


Found = collections.namedtuple("Found", "component char start distance")


def find(components, strokes, names):
    """Every place a component stands: [Found], best matches first.

    components: {component: [names]}; strokes: {char: [stroke with .median]};
    names: {char: [names]} as named so far."""
    runs = collections.defaultdict(list)
    sizes = {len(ns) for ns in components.values()}
    for char, ns in names.items():
        classes = coarse(ns)
        for n in sizes:
            for start in range(len(ns) - n + 1):
                runs[classes[start:start + n]].append((char, start))
    out = []
    for comp, comp_names in components.items():
        if comp not in strokes:
            continue
        n = len(comp_names)
        own = shape([s.median for s in strokes[comp]])
        for char, start in runs[coarse(comp_names)]:
            if char == comp:
                continue
            here = names[char][start:start + n]
            relations = [relation(c, h) for c, h in zip(comp_names, here)]
            if None in relations:
                continue
            if any(r == "positional" and not placed(strokes[char], start, n, POSITIONAL[
                    (c, h)][1]) for r, c, h in zip(relations, comp_names, here)):
                continue  # a 提 where the component is not on the left: another component
            theirs = shape([s.median for s in strokes[char][start:start + n]])
            d = distance(own, theirs)
            if d >= MATCH:
                continue
            changed = [i for i, (c, h) in enumerate(zip(comp_names, here))
                       if relation(c, h) == "family"]
            if len(changed) == n:
                continue  # a component keeps at least one name: this is another
            short = any(here[i] in SHORT_STROKES for i in changed)
            limit = SEVERAL_MATCH if len(changed) > 1 or short else FAMILY_MATCH
            if changed and (d >= limit or any(
                    not 1 / LENGTH_RATIO < (_length(theirs[i]) + 1e-3) / (_length(own[i]) + 1e-3)
                    < LENGTH_RATIO for i in changed)):
                continue
            out.append(Found(comp, char, start, d))
    # the larger component first, then the closer match
    out.sort(key=lambda f: (-len(components[f.component]), f.distance))
    return out


def placed(strokes, start, n, places):
    """Whether strokes[start:start + n] stand in one of the places ("left", "top")."""
    return ("left" in places and on_the_left(strokes, start, n)) or \
        ("top" in places and on_top(strokes, start, n))


def on_top(strokes, start, n):
    """Whether strokes[start:start + n] stand at the top of the character, something below."""
    ys = [y for s in strokes for _, y in s.median]
    run_y = [y for s in strokes[start:start + n] for _, y in s.median]
    y0, height = min(ys), max(ys) - min(ys)
    return height > 0 and min(run_y) - y0 >= TOP_CLEAR * height


def on_the_left(strokes, start, n):
    """Whether strokes[start:start + n] stand on the left of the character, down to its foot
    (the upper 土 of 圭 in 卦 is on the left, but its 横 does not rise)."""
    xs = [x for s in strokes for x, _ in s.median]
    ys = [y for s in strokes for _, y in s.median]
    run_x = [x for s in strokes[start:start + n] for x, _ in s.median]
    run_y = [y for s in strokes[start:start + n] for _, y in s.median]
    x0, width = min(xs), max(xs) - min(xs)
    y0, height = min(ys), max(ys) - min(ys)
    return width > 0 and min(run_x) - x0 <= LEFT_EDGE * width and \
        max(run_x) - x0 <= LEFT_REACH * width and min(run_y) - y0 <= LEFT_EDGE * height


def apply(components, strokes, names, left=None):
    """Names every component as the component table does; returns (names, changes, found).

    left: {component + "<" or "^": (example, [names])} where a component on the left or on top
    is written otherwise (a 横 that rises into a 提, a 捺 that shortens to a 点): there those
    names are taken over the positional ones too.
    changes: [(char, stroke number, before, after, component)]; found: the matches kept
    (a stroke belongs to the first component found over it)."""
    left = left or {}
    names = {c: list(ns) for c, ns in names.items()}
    changes = []
    for comp, comp_names in components.items():
        if comp in names and names[comp] != comp_names:
            if len(names[comp]) != len(comp_names):
                raise ValueError(f"{comp}: {len(comp_names)} names listed for "
                                 f"{len(names[comp])} strokes")
            for i, (before, after) in enumerate(zip(names[comp], comp_names)):
                if before != after:
                    changes.append((comp, i + 1, before, after, comp))
            names[comp] = list(comp_names)
    taken = set()
    kept = []
    for f in find(components, strokes, names):
        n = len(components[f.component])
        cells = {(f.char, f.start + i) for i in range(n)}
        if cells & taken:
            continue
        taken |= cells
        kept.append(f)
        for i, comp_name in enumerate(components[f.component]):
            here = names[f.char][f.start + i]
            if relation(comp_name, here) == "family":
                names[f.char][f.start + i] = comp_name
                changes.append((f.char, f.start + i + 1, here, comp_name, f.component))
    for key, (example, wanted) in left.items():
        comp, placed = key[:-1], on_the_left if key.endswith(LEFT) else on_top
        n = len(wanted)
        own = shape([s.median for s in strokes[example][:n]])
        for char, ss in strokes.items():
            for start in range(len(ss) - n + 1):
                here = names[char][start:start + n]
                if here == wanted or any(relation(c, h) is None
                                         for c, h in zip(components[comp], here)):
                    continue
                if not placed(ss, start, n) or distance(
                        own, shape([s.median for s in ss[start:start + n]])) >= LEFT_MATCH:
                    continue
                for i, name in enumerate(wanted):
                    if here[i] != name:
                        names[char][start + i] = name
                        changes.append((char, start + i + 1, here[i], name, key))
    return names, changes, kept


def consistency(components, found, names):
    """{component: [Counter of names per stroke]} over the characters it was found in,
    the component itself included."""
    out = {}
    for comp, comp_names in components.items():
        out[comp] = [collections.Counter([n]) for n in comp_names]
    for f in found:
        for i, counter in enumerate(out[f.component]):
            counter[names[f.char][f.start + i]] += 1
    return out


def components_path(tools_dir):
    return os.path.join(tools_dir, "stroke_name_components.txt")
