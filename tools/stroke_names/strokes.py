# SPDX-License-Identifier: MIT
"""The supported characters' strokes as the committed assets hold them.

Read from the assets rather than the stroke source, so the names always describe the strokes
the program draws, whatever corrections or characters the asset pipeline has added: the
characters and their order come from the pinyin table, the centre lines from the median
table (same order), the outlines from the sheet font.
"""

import os
import struct
from dataclasses import dataclass

from fontTools.ttLib import TTFont

from stroke_assets import build, tables
from stroke_assets.expected import contour_points


@dataclass
class NamedStroke:
    median: list  # centre line points, y up, font units
    contour: list  # outline points (on and off curve), y up, font units


def read_characters(assets_dir):
    """The supported characters in table order."""
    with open(os.path.join(assets_dir, tables.PINYIN_FILE), encoding="utf-8") as f:
        return [line.split("|", 1)[0] for line in f if line.strip()]


def _medians(data, count):
    pos, out = 0, []
    for _ in range(count):
        n = data[pos]
        pos += 1
        strokes = []
        for _ in range(n):
            points = data[pos]
            pos += 1
            strokes.append([struct.unpack_from("<hh", data, pos + 4 * i) for i in range(points)])
            pos += 4 * points
        out.append(strokes)
    if pos != len(data):
        raise ValueError(f"{tables.MEDIAN_FILE}: {len(data) - pos} bytes left after {count} characters")
    return out


def load_strokes(assets_dir, only=None):
    """{char: [NamedStroke, ...]} in writing order, for every supported character or for
    those of `only`."""
    chars = read_characters(assets_dir)
    with open(os.path.join(assets_dir, tables.MEDIAN_FILE), "rb") as f:
        medians = _medians(f.read(), len(chars))
    font = TTFont(os.path.join(assets_dir, build.SHEET_FILE))
    glyf, cmap = font["glyf"], font.getBestCmap()
    out = {}
    for char, lines in zip(chars, medians):
        if only is not None and char not in only:
            continue
        contours = contour_points(glyf[cmap[ord(char)]], glyf)
        if len(contours) != len(lines):
            raise ValueError(f"{char}: {len(lines)} centre lines but {len(contours)} outlines")
        out[char] = [NamedStroke(m, c) for m, c in zip(lines, contours)]
    return out
