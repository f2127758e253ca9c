# SPDX-License-Identifier: MIT
"""Checks the committed stroke assets against the contract the program relies on."""

import collections
import os
import re

from fontTools.pens.boundsPen import BoundsPen
from fontTools.ttLib import TTFont

from . import build, expected, source, tables
from .glyphs import character_strokes, load_corrections
from .pieces import cut_stroke

KT_SIZE = 13526
EXAMPLES = {"一": "1", "丁": "123", "三": "111", "永": "11231221", "我": "312312421"}
BBOX_TOLERANCE = 2
# Pieces tile their stroke; rounding the cut points may change the area by a hairline.
AREA_TOLERANCE = 0.002
# The stroke fonts of 7,276 characters and the letter font come to about 12.2 MiB.
FONTS_LIMIT = 14 * 1024 * 1024
_DH_LINE = re.compile(rb"(..)\|([1-4]+)\r\n", re.DOTALL)
_DH_ADDED_LINE = re.compile(r"(.)\|([1-4]+)\n", re.DOTALL)


class Report:
    def __init__(self):
        self.errors = []

    def fail(self, message):
        self.errors.append(message)


def _contour_areas(glyph, glyf):
    """Signed area of each contour (positive counter-clockwise, y up), quadratics exact."""
    if glyph.numberOfContours <= 0:
        return []
    coords, ends, flags = glyph.getCoordinates(glyf)
    areas, start = [], 0
    for end in ends:
        pts = [(coords[i], bool(flags[i] & 1)) for i in range(start, end + 1)]
        start = end + 1
        first = next((i for i, (_, on) in enumerate(pts) if on), None)
        if first is None:  # all off-curve: start at an implied point
            a, b = pts[-1][0], pts[0][0]
            pts = [(((a[0] + b[0]) / 2, (a[1] + b[1]) / 2), True)] + pts
            first = 0
        pts = pts[first:] + pts[:first] + [pts[first]]
        twice = 0.0
        current, control = pts[0][0], None
        for p, on in pts[1:]:
            if not on and control is not None:  # two controls: implied on-curve between them
                mid = ((control[0] + p[0]) / 2, (control[1] + p[1]) / 2)
                twice += _quad_cross(current, control, mid)
                current = mid
            if on:
                twice += _cross(current, p) if control is None else _quad_cross(current, control, p)
                current, control = p, None
            else:
                control = p
        areas.append(twice / 2)
    return areas


def _cross(a, b):
    return a[0] * b[1] - a[1] * b[0]


def _quad_cross(p0, c, p1):
    return (2 * _cross(p0, c) + 2 * _cross(c, p1) + _cross(p0, p1)) / 3


def _bounds(glyph_set, name):
    pen = BoundsPen(glyph_set)
    glyph_set[name].draw(pen)
    return pen.bounds


def _direction_entries(data, line, name, report):
    """[(char, digits)] of a direction table whose lines match `line`."""
    entries, pos = [], 0
    for m in line.finditer(data):
        if m.start() != pos:
            break
        entries.append((m.group(1), m.group(2)))
        pos = m.end()
    if pos != len(data):
        report.fail(f"{name}: malformed at position {pos}")
    return entries


def _read(assets, name):
    with open(os.path.join(assets, name), "rb") as f:
        return f.read()


def check_added(added, src, report):
    """The added characters are those of 通用规范汉字表 outside GB 2312, ascending; with the
    source at hand, exactly those it has."""
    if added != sorted(set(added)):
        report.fail(f"{build.KT_ADDED_FILE}: not in ascending code point order")
    outside = set(added) - (source.tgh_hanzi() - set(source.gb2312_hanzi()))
    if outside:
        report.fail(f"{build.KT_ADDED_FILE}: {''.join(sorted(outside))} not in 通用规范汉字表 "
                    "outside GB 2312")
    if src is not None and added != source.added_hanzi(src):
        report.fail(f"{build.KT_ADDED_FILE}: not the characters of 通用规范汉字表 outside "
                    "GB 2312 that the source has")


def check_tables(assets, src, report):
    """Returns (every supported character by code point, {char: digit string}) as read,
    checking the formats on the way."""
    kt = _read(assets, build.KT_FILE)
    if len(kt) != KT_SIZE:
        report.fail(f"kt6763: {len(kt)} bytes, expected {KT_SIZE}")
    listed = list(kt.decode("gbk", errors="replace"))
    if listed != source.gb2312_hanzi():
        report.fail("kt6763: not the GB 2312 level 1 and 2 characters in code point order")
    entries = [(c.decode("gbk", errors="replace"), d.decode("ascii")) for c, d in
               _direction_entries(_read(assets, build.DH_FILE), _DH_LINE, "dh6763", report)]
    if [c for c, _ in entries] != listed:
        report.fail("dh6763: characters differ from kt6763 or are out of order")
    kt_added = _read(assets, build.KT_ADDED_FILE)
    added = list(kt_added.decode("utf-8", errors="replace"))
    if kt_added.startswith(b"\xef\xbb\xbf") or any(not 0x3400 <= ord(c) for c in added):
        report.fail(f"{build.KT_ADDED_FILE}: holds a byte order mark, separator or line break")
    check_added(added, src, report)
    added_entries = _direction_entries(_read(assets, build.DH_ADDED_FILE).decode("utf-8"),
                                       _DH_ADDED_LINE, build.DH_ADDED_FILE, report)
    if [c for c, _ in added_entries] != added:
        report.fail(f"{build.DH_ADDED_FILE}: characters differ from {build.KT_ADDED_FILE} or "
                    "are out of order")
    supported = sorted(listed + added)
    for name in (tables.PINYIN_FILE, tables.RADICAL_FILE):
        with open(os.path.join(assets, name), encoding="utf-8") as f:
            if [line.split("|", 1)[0] for line in f] != supported:
                report.fail(f"{name}: not every supported character in code point order")
    digits = dict(entries + added_entries)
    for char, want in EXAMPLES.items():
        if digits.get(char) != want:
            report.fail(f"dh6763: {char} has {digits.get(char)!r}, expected {want!r}")
    return supported, digits


def _open_font(assets, file, family, report):
    font = TTFont(os.path.join(assets, file))
    name = font["name"]
    if name.getDebugName(1) != family:
        report.fail(f"{file}: family {name.getDebugName(1)!r}, expected {family!r}")
    for name_id in (10, 13):
        text = name.getDebugName(name_id) or ""
        if "Modified on" not in text or "hanzi-writer-data" not in text or "animCJK" not in text:
            report.fail(f"{file}: name record {name_id} lacks the modification notice")
    glyf = font["glyf"]
    if glyf[".notdef"].numberOfContours != 0:
        report.fail(f"{file}: .notdef is not empty")
    return font


def check_fonts(assets, chars, digits, stroke_counts, report):
    sheet = _open_font(assets, build.SHEET_FILE, build.SHEET_FAMILY, report)
    anim = _open_font(assets, build.ANIM_FILE, build.ANIM_FAMILY, report)
    expected = {ord(c) for c in chars}
    for font, file in ((sheet, build.SHEET_FILE), (anim, build.ANIM_FILE)):
        if set(font.getBestCmap()) != expected:
            report.fail(f"{file}: cmap is not exactly the supported characters")
    sheet_cmap, anim_cmap = sheet.getBestCmap(), anim.getBestCmap()
    sheet_glyf, anim_glyf = sheet["glyf"], anim["glyf"]
    sheet_set, anim_set = sheet.getGlyphSet(), anim.getGlyphSet()
    for char in chars:
        code = ord(char)
        if code not in sheet_cmap or code not in anim_cmap:
            continue
        name_s, name_a = sheet_cmap[code], anim_cmap[code]
        areas_s = _contour_areas(sheet_glyf[name_s], sheet_glyf)
        areas_a = _contour_areas(anim_glyf[name_a], anim_glyf)
        if len(areas_s) != stroke_counts.get(char):
            report.fail(f"{char}: {len(areas_s)} sheet contours, {stroke_counts.get(char)} strokes")
        if len(areas_a) != len(digits.get(char, "")):
            report.fail(f"{char}: {len(areas_a)} animation contours, "
                        f"{len(digits.get(char, ''))} direction digits")
        if any(a >= 0 for a in areas_s + areas_a):
            report.fail(f"{char}: a contour is empty or not wound clockwise like the others")
        total_s, total_a = -sum(areas_s), -sum(areas_a)
        if abs(total_s - total_a) > AREA_TOLERANCE * total_s:
            report.fail(f"{char}: pieces cover {total_a:.0f} square units, strokes {total_s:.0f}")
        box_s, box_a = _bounds(sheet_set, name_s), _bounds(anim_set, name_a)
        if box_s is None or box_a is None or \
                max(abs(x - y) for x, y in zip(box_s, box_a)) > BBOX_TOLERANCE:
            report.fail(f"{char}: bounding boxes {box_s} and {box_a} differ")
    size = sum(os.path.getsize(os.path.join(assets, "fonts", f))
               for f in os.listdir(os.path.join(assets, "fonts")))
    if size > FONTS_LIMIT:
        report.fail(f"fonts: {size} bytes together, limit {FONTS_LIMIT}")
    return sheet


def check_corrected(sheet, digits, src, report):
    """Every corrected character has its strokes in the corrected order and its digits.

    The expectation file comes from the pipeline; with the source at hand it is
    derived here again from the source and the corrections table."""
    corrections = load_corrections(build.CORRECTIONS)
    wanted = expected.read_expectations()
    if set(wanted) != set(corrections):
        report.fail(f"{os.path.basename(expected.EXPECTED)} does not list exactly the corrected "
                    "characters; rebuild the assets")
    if src is not None:
        strokes = {c: character_strokes(src, c, corrections) for c in corrections}
        pieces = {c: [p for s in ss for p in cut_stroke(s)] for c, ss in strokes.items()}
        if expected.expectations(corrections, strokes, pieces) != wanted:
            report.fail(f"{os.path.basename(expected.EXPECTED)} differs from the source with "
                        "the corrections applied")
    cmap, glyf = sheet.getBestCmap(), sheet["glyf"]
    for char, (want_digits, want_boxes) in sorted(wanted.items()):
        name = cmap.get(ord(char))
        boxes = expected.contour_boxes(glyf[name], glyf) if name else []
        if boxes != want_boxes:
            report.fail(f"{char}: sheet strokes are not in the corrected order")
        if digits.get(char) != want_digits:
            report.fail(f"{char}: direction digits {digits.get(char)!r}, corrected {want_digits!r}")
    return len(wanted)


def check_radicals(assets, report):
    """Every radical set the corrections name is the one data/radicals holds for its character."""
    corrections = load_corrections(build.CORRECTIONS)
    with open(os.path.join(assets, tables.RADICAL_FILE), encoding="utf-8") as f:
        held = dict(line.rstrip("\n").split("|", 1) for line in f)
    fixed = {c: e["radical"] for c, e in corrections.items() if "radical" in e}
    for char, strokes in sorted(fixed.items()):
        want = ",".join(map(str, sorted(strokes)))
        if held.get(char) != want:
            report.fail(f"{char}: {tables.RADICAL_FILE} has radical strokes {held.get(char)!r}, "
                        f"corrected {want!r}")
    return len(fixed)


def check_unihan_counts(counts, report):
    """Every character has as many strokes as Unihan counts."""
    unihan = source.unihan_total_strokes()
    for char, count in sorted(counts.items()):
        if unihan.get(char) != count:
            report.fail(f"{char}: {count} strokes, Unihan kTotalStrokes {unihan.get(char)}")
    return len(counts)


def summary(digits):
    counts = collections.Counter("".join(digits.values()))
    parts = " ".join(f'"{d}" {counts[d]}' for d in "1234")
    return f"{sum(counts.values())} pieces: {parts}"
