# SPDX-License-Identifier: MIT
"""Writes the stroke assets of momiao: the character lists, their direction tables and the two
stroke fonts."""

import datetime
import os

from . import animcjk, expected, source, tables
from .fontbuild import build_font
from .glyphs import character_strokes, load_corrections
from .pieces import cut_stroke

SHEET_FAMILY = "ZQJ_KaiTi_GB2312"
ANIM_FAMILY = "ZQJ_KaiTi_DH"
# The day the conversion was last changed; it also stamps the fonts' head table.
MODIFIED = datetime.date(2027, 1, 4)

TOOLS_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CACHE_DIR = os.path.join(TOOLS_DIR, ".cache")
CORRECTIONS = os.path.join(TOOLS_DIR, "stroke_corrections.json")
# Stroke count per character as the source gives it, for checks that run without the source.
STROKE_COUNTS = os.path.join(TOOLS_DIR, "stroke_counts.txt")
# The characters of 通用规范汉字表 outside GB 2312 that the source has but that are left out.
EXCLUDED = os.path.join(TOOLS_DIR, "excluded_characters.txt")
EXCLUDED_HEADER = (
    "# Characters of 通用规范汉字表 outside GB 2312 that the stroke data has but that are not\n"
    "# supported: character, code point, the reason. Written by tools/build_assets.\n")

SHEET_FILE = "fonts/ZQJ_KaiTi_GB2312.ttf"
ANIM_FILE = "fonts/ZQJ_KaiTi_DH.ttf"
KT_FILE = "data/kt6763"
DH_FILE = "data/dh6763"
# The supported characters outside GB 2312, and their direction digits.
KT_ADDED_FILE = "data/kttgh"
DH_ADDED_FILE = "data/dhtgh"
# Characters whose pieces are drawn for review: turns, hooks, curls and the longest entry.
PICTURED = "永我乃乙凸飞爨"


def notice(kind, corrections):
    reordered = "".join(sorted(c for c, e in corrections.items() if "order" in e))
    recut = "".join(sorted(c for c, e in corrections.items() if "outlines" in e))
    return (f"Modified on {MODIFIED.isoformat()} by the momiao project: derived from the stroke "
            f"outlines of hanzi-writer-data {source.VERSION}, which Make Me A Hanzi extracted "
            f"from fonts of Arphic Technology (AR PL KaitiM GB, AR PL UKai), and for characters "
            f"of 通用规范汉字表 it lacks or draws in another form from animCJK's "
            f"{animcjk.FOLDER} (commit {animcjk.COMMIT[:12]}, Arphic Public License), drawn from "
            f"the same fonts; {kind}; stroke "
            f"order of {reordered} corrected to GF 0023-2020"
            + (f"; strokes of {recut} recut into the standard strokes" if recut else "")
            + "; only the 6,763 characters of GB 2312 and the characters of 通用规范汉字表 "
            "outside it kept. Not an original Arphic font.")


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


def cut_characters(strokes):
    """{char: [Piece, ...]} in writing order."""
    return {c: [piece for s in ss for piece in cut_stroke(s)] for c, ss in strokes.items()}


def direction_bytes(pieces, chars, encoding, line_end):
    """Per character of chars: the character, "|", one digit per piece, line_end."""
    return b"".join(c.encode(encoding) + b"|" + "".join(p.digit for p in pieces[c]).encode("ascii")
                    + line_end for c in chars)


def dh6763_bytes(pieces, chars):
    """GBK, CR LF ended."""
    return direction_bytes(pieces, chars, "gbk", b"\r\n")


def dhtgh_bytes(pieces, chars):
    """UTF-8, LF ended."""
    return direction_bytes(pieces, chars, "utf-8", b"\n")


def build_animation(assets_dir, pieces, corrections, gb_chars, added_chars):
    glyphs = {c: [p.contour for p in ps] for c, ps in pieces.items()}
    recut = "".join(sorted(c for c, e in corrections.items() if "medians" in e))
    turned = "".join(sorted(c for c, e in corrections.items() if "reversed" in e))
    kind = ("each stroke cut into pieces at its sharp turns and hooks, one closed contour per "
            f"piece (centre lines of {recut} traced anew to place the cuts"
            + (f", of {turned} turned to follow the brush)" if turned else ")"))
    font = build_font(ANIM_FAMILY, glyphs, font_names(kind, corrections), MODIFIED)
    save_font(font, os.path.join(assets_dir, ANIM_FILE))
    _write(os.path.join(assets_dir, DH_FILE), dh6763_bytes(pieces, gb_chars))
    _write(os.path.join(assets_dir, DH_ADDED_FILE), dhtgh_bytes(pieces, added_chars))


def write_stroke_counts(strokes):
    text = "".join(f"{c} {len(ss)}\n" for c, ss in strokes.items())
    _write(STROKE_COUNTS, text.encode("utf-8"))


def read_stroke_counts(path=STROKE_COUNTS):
    with open(path, encoding="utf-8") as f:
        return {char: int(count) for char, count in (line.split() for line in f)}


def load_stroke_data(animcjk_dir=None):
    """(StrokeData of hanzi-writer-data and animCJK, animCJK's git directory).

    hanzi-writer-data is fetched with npm pack into tools/.cache/; animCJK is read from the git
    directory given, else from a shallow clone in tools/.cache/, at its pinned commit."""
    from .radical_match import RadicalFinder

    tarball = source.fetch_tarball(CACHE_DIR)
    print(f"stroke data: {tarball}")
    writer = source.StrokeSource(tarball)
    git_dir = animcjk.git_dir(CACHE_DIR, animcjk_dir)
    print(f"animCJK: {git_dir} at {animcjk.COMMIT}")
    taken = source.supported_hanzi(writer)
    records = animcjk.load_records(git_dir, sorted(source.tgh_hanzi() - set(taken)))
    finder = RadicalFinder(writer, load_corrections(CORRECTIONS), taken)
    data = source.StrokeData(writer, records, finder)
    data.animcjk_copying = animcjk.license_texts(git_dir)[0]
    return data, git_dir


def write_excluded(src):
    excluded = source.excluded_hanzi(src, source.added_candidates(src))
    text = "".join(f"{c}\tU+{ord(c):04X}\t{why}\n" for c, why in sorted(excluded.items()))
    _write(EXCLUDED, (EXCLUDED_HEADER + text).encode("utf-8"))


def build(assets_dir, pictures_dir, animcjk_dir=None, contact_dir=None):
    src, git_dir = load_stroke_data(animcjk_dir)
    gb_chars, added_chars = source.gb2312_hanzi(), source.added_hanzi(src)
    chars = sorted(gb_chars + added_chars)
    _write(os.path.join(assets_dir, KT_FILE), source.kt6763_bytes(gb_chars))
    _write(os.path.join(assets_dir, KT_ADDED_FILE), source.kttgh_bytes(added_chars))
    write_excluded(src)
    _write(os.path.join(assets_dir, source.LICENSE_NAME), src.license_text())
    if animcjk.license_texts(git_dir)[1].strip() != src.license_text().strip():
        raise SystemExit("animCJK's Arphic Public License differs from hanzi-writer-data's")
    _write(os.path.join(assets_dir, animcjk.LICENSE_NAME), src.animcjk_copying)
    corrections = load_corrections(CORRECTIONS)
    strokes = load_characters(src, chars, corrections)
    write_stroke_counts(strokes)
    tables.write_tables(assets_dir, chars, src, corrections, strokes, _write)
    build_sheet(assets_dir, strokes, corrections)
    pieces = cut_characters(strokes)
    build_animation(assets_dir, pieces, corrections, gb_chars, added_chars)
    table = expected.expectations(corrections, strokes, pieces)
    _write(expected.EXPECTED, expected.expectation_text(table).encode("utf-8"))
    # Only the build draws pictures (with PIL); checks import this module without it.
    from .pictures import save_piece_pictures

    save_piece_pictures(pieces, PICTURED, pictures_dir)
    if contact_dir:
        from .contact import save_contact_sheets

        taken = [c for c in added_chars if src.origin(c) == source.ANIMCJK_NAME]
        drawn = [c for c in chars if src.origin(c) == source.WRITER_NAME]
        save_contact_sheets(strokes, taken, drawn, contact_dir)
    from .look import check_one_look

    print(check_one_look(src.writer, git_dir, gb_chars))
    print(f"{len(src.from_animcjk())} characters from animCJK considered, "
          f"{len(set(src.from_animcjk()) & set(added_chars))} taken")
    print(f"wrote {KT_FILE}, {DH_FILE}, {KT_ADDED_FILE}, {DH_ADDED_FILE}, {SHEET_FILE}, {ANIM_FILE}, {tables.PINYIN_FILE}, "
          f"{tables.RADICAL_FILE}, {tables.MEDIAN_FILE} under {assets_dir}")
    return strokes, pieces
