# SPDX-License-Identifier: MIT
"""Stroke kinds: named from a centre line's turns, and compared coarsely with cnchar's names.

The comparison only uses the way a stroke sets off, which is what tells strokes
apart in a writing order: rightwards (横 and 提 families), down (竖 family),
down-left (撇 family) or down-right (点, 捺, 斜钩). A stroke whose first
direction lies near a border counts as either kind, and a short stroke may be
any kind of 点.
"""

import math

from stroke_assets.directions import median_parts

# cnchar's letters by the way the stroke sets off.
CNCHAR_CLASSES = {
    **dict.fromkeys("jicrveopqaw", "H"),
    **dict.fromkeys("fghzxt", "S"),
    **dict.fromkeys("bu", "SD"),  # 竖弯, 竖弯钩: a kaishu 竖 that leans right
    "s": "P",
    **dict.fromkeys("nm", "PS"),  # 撇折, 撇点 set off nearly straight down
    "k": "D",
    # 捺, 斜钩, 卧钩: the flat 捺 of 之 and the 卧钩 of 心 set off rightwards
    **dict.fromkeys("ly", "DH"),
    "d": "HPD",  # 点2: a 点 that leans left or rises
}
# First-direction sectors in degrees, y down (0 right, 90 down), with overlap at the borders.
SECTORS = {"H": (-181.0, 28.0), "D": (12.0, 72.0), "S": (50.0, 120.0), "P": (88.0, 181.0)}
SHORT = 230.0  # a centre line shorter than this may be a 点 of any slant
HOOK = 130.0  # a last part shorter than this after a turn is a 钩 (or the 提 of 竖提)
ENTRY = 80.0  # a first part shorter than this is where the brush enters
REACH = 3  # how far apart two strokes may be and still count as swapped
BACKWARDS = 30.0  # how far a centre line may run back before it counts as reversed
_BASE = {"E": "横", "UE": "提", "W": "横", "U": "提", "S": "竖", "SW": "撇", "SE": "捺"}


def _angle(a, b):
    return math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))


def _sector(angle):
    if -30 < angle <= 22:
        return "E"
    if -100 < angle <= -30:
        return "UE"
    if 22 < angle <= 65:
        return "SE"
    if 65 < angle <= 115:
        return "S"
    if 115 < angle <= 170:
        return "SW"
    return "W" if abs(angle) > 170 else "U"


def _parts(median):
    """The ends of the parts between the centre line's sharp turns, y down."""
    parts = median_parts(median)
    ends = [parts[0][1][0]] + [vertices[-1] for _, vertices in parts]
    while len(ends) > 2 and math.dist(ends[0], ends[1]) < ENTRY:
        ends.pop(0)  # the brush's entry, not a part of the stroke
    return ends


def length(median):
    return sum(math.dist(a, b) for a, b in zip(median, median[1:]))


def classes(median):
    """The coarse kinds a stroke with this centre line may be."""
    kept = _parts(median)
    angle = _angle(kept[0], kept[1])
    out = {k for k, (lo, hi) in SECTORS.items() if lo <= angle <= hi}
    if length(median) < SHORT:
        out |= {"D", "P"}
    return out


def name(median):
    """A stroke name from the centre line: its first direction, then 折 per turn,
    钩 for a short last turn."""
    kept = _parts(median)
    sectors = [_sector(_angle(a, b)) for a, b in zip(kept, kept[1:])]
    merged = [sectors[0]]
    for s in sectors[1:]:
        if s != merged[-1]:
            merged.append(s)
    base = _BASE[merged[0]]
    if len(merged) == 1:
        return "点" if base in "捺撇" and length(median) < SHORT else base
    text = base
    for i, s in enumerate(merged[1:], 1):
        last = i == len(merged) - 1
        short = math.dist(kept[-2], kept[-1]) < HOOK
        if last and short:
            text += "提" if s in ("UE", "E") and base == "竖" else "钩"
        else:
            text += "折"
    return text


def against_name(median, letter):
    """Whether a centre line runs the other way than a stroke of cnchar's kind is written:
    a 横 or 提 leftwards, a 竖, 撇, 点 or 捺 upwards (by more than BACKWARDS units)."""
    dx = median[-1][0] - median[0][0]
    down = median[0][1] - median[-1][1]  # y up in the source
    if letter in "ji":
        return dx < -BACKWARDS and abs(dx) > abs(down)
    return letter in "fskl" and down < -BACKWARDS


def cnchar_names(letters, table):
    return [table.get(l, "?").split("|")[0] for l in letters]


def compatible(our_classes, letter):
    return bool(our_classes & set(CNCHAR_CLASSES.get(letter, "HSPD")))


def _swaps(ours, letters):
    """How many pairs of strokes at most REACH apart fit only when swapped.

    A real order difference moves a stroke a few places; a lone stroke that fits
    nowhere is a difference of naming, not of order."""
    ours = list(ours)
    swapped = 0
    for i in range(len(ours)):
        if compatible(ours[i], letters[i]):
            continue
        for j in range(i + 1, min(len(ours), i + REACH + 1)):
            if not compatible(ours[j], letters[j]) and compatible(ours[j], letters[i]) \
                    and compatible(ours[i], letters[j]):
                ours[i], ours[j] = ours[j], ours[i]
                swapped += 1
                break
    return swapped


def compare(ours, letters):
    """'same', 'order' (some strokes fit only when swapped) or 'kinds' (count or kinds differ)."""
    if len(ours) == len(letters) and all(compatible(c, l) for c, l in zip(ours, letters)):
        return "same"
    if len(ours) == len(letters) and _swaps(ours, letters):
        return "order"
    return "kinds"
