# SPDX-License-Identifier: MIT
"""The standard readings of every supported character and the reading each has on its own.

Readings: Unihan kTGHZ2013 (通用规范汉字字典), else kXHC1983 (现代汉语词典), else kMandarin,
from Debian's unicode-data, in the order the dictionary lists them. The default (the reading of
a character on its own, and in running text where no word decides) is the first listed reading
unless a reason says otherwise: a hand override in tools/pinyin_overrides.json; else the reading
the word converter pinyin-pro gives the character where no word decides, the one in most common
use; else Unihan's kMandarin, the customary reading; each only when it is a standard reading. Every default that is not the first listed
reading is written with its reason to tools/pinyin_defaults.txt.

A default must read right alone: never a reading tools/pinyin_marked_readings.txt marks (rare,
literary, dialectal, a name's, an interjection's), and never one that Unihan's kHanyuPinlu (the
frequencies of 现代汉语频率词典) counts at under a quarter of another standard reading, unless a
hand override gives its reason. Where the choice above is such a reading, the customary kMandarin
reading or else the most frequent one takes its place.
"""

import bz2
import json
import re

UNIHAN_READINGS = "/usr/share/unicode/Unihan_Readings.txt.bz2"
FIELDS = ("kTGHZ2013", "kXHC1983", "kMandarin")


def unihan_fields(path=UNIHAN_READINGS):
    """{char: {field: value}} for the reading fields of Unihan."""
    table = {}
    with bz2.open(path, "rt", encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            code, field, value = line.rstrip("\n").split("\t")
            if field in FIELDS or field == "kHanyuPinlu":
                table.setdefault(chr(int(code[2:], 16)), {})[field] = value
    return table


def _unique(items):
    out = []
    for item in items:
        if item not in out:
            out.append(item)
    return out


def standard_readings(fields):
    """(readings in listed order, name of the field they come from)."""
    for name in FIELDS[:2]:
        if name in fields:
            # "038.110:cháng 466.110:zhǎng": page and position, then the reading.
            return _unique(entry.split(":")[1] for entry in fields[name].split()), name
    return _unique(fields["kMandarin"].split()), "kMandarin"


def load_overrides(path):
    with open(path, encoding="utf-8") as f:
        table = json.load(f)["overrides"]
    for char, entry in table.items():
        if not entry.get("source"):
            raise ValueError(f"pinyin override of {char} names no source")
    return table


def tab_separated(path, what):
    """The (first, second, third) columns of each line; '#' starts a comment line. `what` names
    the columns for the message when a line has not three or its third is empty."""
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            if line.startswith("#") or not line.strip():
                continue
            parts = line.rstrip("\n").split("\t")
            if len(parts) != 3 or not parts[2]:
                raise ValueError(f"{path}:{number}: expected {what}")
            yield parts


def load_marked(path):
    """{char: {reading: mark}} from lines "char<TAB>reading<TAB>mark and source"."""
    marked = {}
    for char, reading, mark in tab_separated(path, "character, reading and mark"):
        marked.setdefault(char, {})[reading] = mark
    return marked


def frequencies(fields):
    """{reading: count} from kHanyuPinlu, "jiā(95) jiá(23)"."""
    counts = {}
    for entry in fields.get("kHanyuPinlu", "").split():
        m = re.match(r"(.+)\((\d+)\)$", entry)
        if m:
            counts[m.group(1)] = counts.get(m.group(1), 0) + int(m.group(2))
    return counts


def why_not_alone(char, reading, readings, fields, marked):
    """Why `reading` would read wrong on its own; empty when it reads right."""
    if len(readings) < 2:
        return ""
    if reading in marked.get(char, {}):
        return f"{reading} is marked: {marked[char][reading]}"
    counts = frequencies(fields)
    top = max((counts.get(r, 0) for r in readings), default=0)
    if top and counts.get(reading, 0) * 4 < top:
        return f"kHanyuPinlu counts {reading} at {counts.get(reading, 0)} of {top}"
    return ""


def reading_alone(char, readings, fields, marked):
    """The customary kMandarin reading, else the most frequent, else the first unmarked one."""
    counts = frequencies(fields)
    customary = fields.get("kMandarin", "").split()[:1]
    candidates = customary + sorted(readings, key=lambda r: -counts.get(r, 0)) + readings
    for r in candidates:
        if r in readings and not why_not_alone(char, r, readings, fields, marked):
            return r
    return readings[0]


def choose_defaults(chars, unihan, overrides, common, marked=None):
    """{char: readings with the default first}, the lines recording every default that is
    not the first listed reading, and {char: reading in running text} where that is not the
    default: pinyin-pro's reading, where only reading right alone moved the default off it (its
    word lists leave out the words that read so: 钻石 zuàn, 粘土 nián), unless it is marked."""
    table, records, in_text = {}, [], {}
    for c in chars:
        fields = unihan.get(c)
        if fields is None:
            raise ValueError(f"no reading for {c}")
        readings, origin = standard_readings(fields)
        customary = fields.get("kMandarin", "").split()[:1]
        if c in overrides:
            default = overrides[c]["pinyin"]
            reason = overrides[c]["source"]
            if default not in readings:
                raise ValueError(f"override {c} {default} is not among {origin} {readings}")
        elif common.get(c) in readings:
            default = common[c]
            reason = "pinyin-pro's reading where no word decides, the one in most common use"
        elif customary and customary[0] in readings:
            default = customary[0]
            counts = fields.get("kHanyuPinlu")
            reason = "Unihan kMandarin gives it as the customary reading" + (
                f" (kHanyuPinlu frequencies {counts})" if counts else "")
        else:
            default, reason = readings[0], ""
        wrong_alone = c not in overrides and why_not_alone(c, default, readings, fields,
                                                           marked or {})
        if wrong_alone:
            if default not in (marked or {}).get(c, {}):
                in_text[c] = default
            default = reading_alone(c, readings, fields, marked or {})
            reason = f"reads right alone, where {wrong_alone}"
        if default != readings[0]:
            records.append(f"{c}\t{default}\t{' '.join(readings)} ({origin})\t{reason}\n")
        table[c] = [default] + [r for r in readings if r != default]
    return table, records, in_text


def readings_bytes(chars, table):
    """Lines "长|cháng zhǎng": the default first, then the other readings; UTF-8, LF ended."""
    return "".join(f"{c}|{' '.join(table[c])}\n" for c in chars).encode("utf-8")


DEFAULTS_HEADER = (
    "# Characters whose reading on its own is not the first reading the dictionary lists:\n"
    "# character, reading chosen, the standard readings (their source), the reason.\n"
    "# Written by tools/build_assets; review changes here with every rebuild.\n")
