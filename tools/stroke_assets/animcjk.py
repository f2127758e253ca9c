# SPDX-License-Identifier: MIT
"""animCJK's simplified characters as stroke records like hanzi-writer-data's.

animCJK (parsimonhi/animCJK) draws, in its folder svgsZhHans, characters of 通用规范汉字表 that
hanzi-writer-data lacks, from the same Arphic fonts and with mainland stroke order. Only those
SVGs (under the Arphic Public License) and the licence texts are read, at one pinned commit;
none of its other files (under the LGPL). A record holds the strokes as SVG paths and the
centre lines in hanzi-writer-data's frame (1024 units, y up, top at 900) and conventions (the
outline counter-clockwise, the centre line from where the brush sets off), and the strokes of
the radical, which animCJK's SVGs do not name, found by place and shape among the characters
of hanzi-writer-data filed under the same radical (radical_strokes).
"""

import math
import os
import re
import subprocess

from .outline import parse_svg_path, reversed_contour, signed_area

REPOSITORY = "parsimonhi/animCJK"
URL = f"https://github.com/{REPOSITORY}"
FOLDER = "svgsZhHans"
COMMIT = "ec5e17cca76c87587790bcbce5ea0b4d4fb753d6"
# The licence statement of the project and the Arphic Public License its SVGs are under.
COPYING = "licenses/COPYING.txt"
ARPHIC_LICENSE = "licenses/APL/english/ARPHICPL.TXT"
LICENSE_NAME = "ANIMCJK-COPYING.txt"
NAME = "animCJK"
# animCJK draws in a 1024 box with y down; hanzi-writer-data's box has y up with its top at 900.
TOP = 900

_STROKE = re.compile(r'<path id="z\d+d(\d+)([a-z]?)" d="([^"]+)"')
_MEDIAN = re.compile(r'<path style="--d:[^"]*"[^>]*'
                     r'clip-path="url\(#z\d+c(\d+)([a-z]?)\)" d="([^"]+)"')
_TOKEN = re.compile(r"[A-Za-z]|-?\d+(?:\.\d+)?")
_NUMBER = re.compile(r"-?\d+(?:\.\d+)?")


def _number(value):
    return str(int(value)) if value == int(value) else repr(value)


def y_up_path(text):
    """An SVG path of absolute M, L, Q, C and Z commands with every y turned to y up."""
    out, coords = [], []
    for token in _TOKEN.findall(text):
        if token.isalpha():
            if token not in "MLQCZ":
                raise ValueError(f"path command {token} in {text[:40]}")
            out.append(token)
            continue
        coords.append(float(token))
        if len(coords) == 2:
            out += [_number(coords[0]), _number(TOP - coords[1])]
            coords = []
    if coords:
        raise ValueError(f"odd number of coordinates in {text[:40]}")
    return " ".join(out)


def contour_path(contour):
    """An SVG path of one contour of line and quadratic segments."""
    def pair(p):
        return f"{_number(p[0])} {_number(p[1])}"

    parts = [f"M {pair(contour[0][0])}"]
    for seg in contour:
        parts.append(f"L {pair(seg[1])}" if len(seg) == 2 else f"Q {pair(seg[1])} {pair(seg[2])}")
    return " ".join(parts + ["Z"])


def counter_clockwise(path):
    """The path as it is when it runs counter-clockwise (y up), as hanzi-writer-data's all do,
    else reversed (animCJK draws some strokes the other way round)."""
    contour = parse_svg_path(path)
    if signed_area(contour) > 0:
        return path
    return contour_path(reversed_contour(contour))


# animCJK's centre lines start at the very tip of a stroke, where the brush presses in before it
# sets off; hanzi-writer-data's start where it sets off. A first part shorter than PRESS units
# that turns by PRESS_TURN degrees or more into a part at least twice as long is that press.
PRESS = 130.0
PRESS_TURN = 60.0


def without_press(median):
    """The centre line without the brush's press at its start (see PRESS)."""
    if len(median) < 3:
        return median
    a, b, c = median[:3]
    first, second = (b[0] - a[0], b[1] - a[1]), (c[0] - b[0], c[1] - b[1])
    turn = math.degrees(abs(math.atan2(first[0] * second[1] - first[1] * second[0],
                                       first[0] * second[0] + first[1] * second[1])))
    if math.dist(a, b) < PRESS and turn >= PRESS_TURN and math.dist(b, c) > 2 * math.dist(a, b):
        return median[1:]
    return median


def parse_svg(text):
    """{'strokes': [path, ...], 'medians': [[[x, y], ...], ...]} of one SVG, y up, in its
    order; None when a stroke is drawn in parts or lacks its centre line."""
    outlines = [(int(n), part, d) for n, part, d in _STROKE.findall(text)]
    medians = {int(n): d for n, part, d in _MEDIAN.findall(text)}
    if any(part for _, part, _ in outlines) or sorted(n for n, _, _ in outlines) != \
            list(range(1, len(outlines) + 1)) or set(medians) != {n for n, _, _ in outlines}:
        return None
    strokes, lines = [], []
    for n, _, d in sorted(outlines):
        strokes.append(counter_clockwise(y_up_path(d)))
        numbers = [float(v) for v in _NUMBER.findall(medians[n])]
        lines.append(without_press([[x, TOP - y] for x, y in zip(numbers[0::2], numbers[1::2])]))
    return {"strokes": strokes, "medians": lines}


def git_dir(cache_dir, given=None):
    """A git directory of animCJK holding the pinned commit: the one given, or a shallow clone
    in the cache, fetched once."""
    path = given or os.path.join(cache_dir, "animCJK.git")
    if not os.path.exists(path):
        subprocess.run(["git", "clone", "--bare", "--depth", "1", URL, path], check=True)
    if not has_commit(path):
        subprocess.run(["git", f"--git-dir={path}", "fetch", "--depth", "1", "origin", COMMIT],
                       check=True)
    return path


def has_commit(path):
    done = subprocess.run(["git", f"--git-dir={path}", "cat-file", "-e", COMMIT + "^{commit}"],
                          capture_output=True)
    return done.returncode == 0


def read_blobs(path, names):
    """{name: bytes} of the files at the pinned commit, read in one git process."""
    batch = subprocess.run(["git", f"--git-dir={path}", "cat-file", "--batch"],
                           input="".join(f"{COMMIT}:{n}\n" for n in names).encode(),
                           capture_output=True, check=True).stdout
    out, pos = {}, 0
    for name in names:
        header_end = batch.index(b"\n", pos)
        header = batch[pos:header_end].split()
        if header[-1] == b"missing":
            pos = header_end + 1
            continue
        size = int(header[2])
        out[name] = batch[header_end + 1: header_end + 1 + size]
        pos = header_end + 1 + size + 1
    return out


def load_records(path, chars):
    """{char: record} for those of chars that animCJK draws (in whole strokes)."""
    names = {f"{FOLDER}/{ord(c)}.svg": c for c in chars}
    out = {}
    for name, data in read_blobs(path, list(names)).items():
        record = parse_svg(data.decode("utf-8"))
        if record is not None:
            out[names[name]] = record
    return out


def license_texts(path):
    """(the project's licence statement, the Arphic Public License) at the pinned commit."""
    blobs = read_blobs(path, [COPYING, ARPHIC_LICENSE])
    return blobs[COPYING], blobs[ARPHIC_LICENSE]
