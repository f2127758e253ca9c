# SPDX-License-Identifier: MIT
"""The standard readings of every supported character and the reading each has on its own.

Readings: Unihan kTGHZ2013 (通用规范汉字字典), else kXHC1983 (现代汉语词典), else kMandarin,
from Debian's unicode-data, in the order the dictionary lists them. The default (the reading of
a character on its own, and in running text where no word decides) is the first listed reading
unless a reason says otherwise: a hand override in tools/pinyin_overrides.json; else the reading
the word converter pinyin-pro gives the character where no word decides, the one in most common
use; else Unihan's kMandarin, the customary reading; each only when it is a standard reading. Every default that is not the first listed
reading is written with its reason to tools/pinyin_defaults.txt.
"""

import bz2
import json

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


def choose_defaults(chars, unihan, overrides, common):
    """{char: readings with the default first}, and the lines recording every default that is
    not the first listed reading."""
    table, records = {}, []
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
        if default != readings[0]:
            records.append(f"{c}\t{default}\t{' '.join(readings)} ({origin})\t{reason}\n")
        table[c] = [default] + [r for r in readings if r != default]
    return table, records


def readings_bytes(chars, table):
    """Lines "长|cháng zhǎng": the default first, then the other readings; UTF-8, LF ended."""
    return "".join(f"{c}|{' '.join(table[c])}\n" for c in chars).encode("utf-8")


DEFAULTS_HEADER = (
    "# Characters whose reading on its own is not the first reading the dictionary lists:\n"
    "# character, reading chosen, the standard readings (their source), the reason.\n"
    "# Written by tools/build_assets; review changes here with every rebuild.\n")
