# SPDX-License-Identifier: MIT
"""Writes the stroke assets of momiao: kt6763, dh6763 and the two stroke fonts."""

import datetime
import os

from . import source
from .fontbuild import build_font
from .glyphs import character_strokes, load_corrections

SHEET_FAMILY = "ZQJ_KaiTi_GB2312"
ANIM_FAMILY = "ZQJ_KaiTi_DH"
# The day the conversion was last changed; it also stamps the fonts' head table.
MODIFIED = datetime.date(2026, 12, 15)

TOOLS_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CACHE_DIR = os.path.join(TOOLS_DIR, ".cache")
CORRECTIONS = os.path.join(TOOLS_DIR, "stroke_corrections.json")

SHEET_FILE = "fonts/ZQJ_KaiTi_GB2312.ttf"
ANIM_FILE = "fonts/ZQJ_KaiTi_DH.ttf"
KT_FILE = "data/kt6763"
DH_FILE = "data/dh6763"


def notice(kind, corrections):
    fixed = "".join(sorted(corrections))
    return (f"Modified on {MODIFIED.isoformat()} by the momiao project: derived from the stroke "
            f"outlines of hanzi-writer-data {source.VERSION}, which Make Me A Hanzi extracted from "
            f"Arphic PL KaiTi (AR PL KaitiM GB); {kind}; stroke order of {fixed} corrected to "
            f"GF 0023-2020. Not an original Arphic font.")


def font_names(kind, corrections):
    text = notice(kind, corrections)
    return {
        "copyright": "Copyright (c) 1999 Arphic Technology Co., Ltd.; modifications (c) "
                     f"{MODIFIED.year} the momiao project",
        "description": text,
        "licenseDescription": "Arphic Public License; see ARPHICPL.TXT. " + text,
        "licenseInfoURL": "https://www.npmjs.com/package/hanzi-writer-data",
        "manufacturer": "momiao project",
    }


def _write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def load_characters(src, chars, corrections):
    return {c: character_strokes(src, c, corrections) for c in chars}


def save_font(font, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    font.save(path)


def build_sheet(assets_dir, strokes, corrections):
    glyphs = {c: [s.contour for s in ss] for c, ss in strokes.items()}
    kind = "each stroke converted to one closed contour, in writing order"
    font = build_font(SHEET_FAMILY, glyphs, font_names(kind, corrections), MODIFIED)
    save_font(font, os.path.join(assets_dir, SHEET_FILE))


def build(assets_dir, only_sheet=False):
    tarball = source.fetch_tarball(CACHE_DIR)
    src = source.StrokeSource(tarball)
    chars = source.gb2312_hanzi()
    _write(os.path.join(assets_dir, KT_FILE), source.kt6763_bytes(chars))
    _write(os.path.join(assets_dir, source.LICENSE_NAME), src.license_text())
    corrections = load_corrections(CORRECTIONS)
    strokes = load_characters(src, chars, corrections)
    build_sheet(assets_dir, strokes, corrections)
    return strokes
