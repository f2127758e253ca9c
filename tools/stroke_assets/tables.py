# SPDX-License-Identifier: MIT
"""Per-character tables beside the stroke fonts: pinyin, radical strokes and stroke centre lines.

All three list every supported character (GB 2312's and the added ones) in code point order,
and name strokes by their index in corrected writing order, as the stroke fonts hold them.
"""

import os
import struct

from pinyin_assets.build import write_pinyin_tables

PINYIN_FILE = "data/readings"
RADICAL_FILE = "data/radicals"
MEDIAN_FILE = "data/medians"


def remapped_radical(record, entry):
    """The source's radical strokes as indices in corrected order; None when it names none."""
    if entry and "radical" in entry:  # the source names other strokes than the radical's
        return sorted(entry["radical"])
    strokes = record.get("radStrokes")
    if strokes is None:
        return None
    order = entry.get("order", list(range(len(record["strokes"])))) if entry else None
    if order is None:
        return sorted(strokes)
    return sorted(order.index(s) for s in strokes)


def radical_bytes(chars, src, corrections):
    """Lines "好|0,1,2" in UTF-8, LF ended; nothing after the bar when the source names none."""
    lines = []
    for c in chars:
        radical = remapped_radical(src.record(c), corrections.get(c))
        text = "" if radical is None else ",".join(map(str, radical))
        lines.append(f"{c}|{text}\n")
    return "".join(lines).encode("utf-8")


def median_bytes(strokes):
    """Per character in order: u8 stroke count; per stroke u8 point count, then the points as
    little-endian int16 x, y in font units (1024 to the em, y up, baseline at 0)."""
    out = bytearray()
    for ss in strokes.values():
        out.append(len(ss))
        for s in ss:
            out.append(len(s.median))
            for x, y in s.median:
                out += struct.pack("<hh", round(x), round(y))
    return bytes(out)


def write_tables(assets_dir, chars, src, corrections, strokes, write):
    write_pinyin_tables(assets_dir, chars, write)
    write(os.path.join(assets_dir, RADICAL_FILE), radical_bytes(chars, src, corrections))
    write(os.path.join(assets_dir, MEDIAN_FILE), median_bytes(strokes))
