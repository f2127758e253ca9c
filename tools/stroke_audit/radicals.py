# SPDX-License-Identifier: MIT
"""Radical sets: whether the strokes data/radicals names form a radical at its place.

Two checks over every character with a radical set:

- A set's pattern is the numeric table's digits at the set's places (taken where the table
  has our order). Among the characters that Unihan files under one radical (kRSUnicode),
  a pattern that no more than RARE of at least COMMON characters share is looked at, unless
  it is the pattern of a radical character or of one of its simplified forms (CJKRadicals).
- For a character whose order the corrections change, the source's radical strokes are
  renumbered with the strokes; where they named places in the standard order rather than
  its own strokes, the renumbered set is wrong, so every such character whose set moves
  is looked at as well.
"""

import collections

from stroke_assets.source import unihan_first_values

UNIHAN_RADICALS = "/usr/share/unicode/Unihan_IRGSources.txt.bz2"
CJK_RADICALS = "/usr/share/unicode/CJKRadicals.txt"
RARE = 2
COMMON = 4


def unihan_radicals(path=UNIHAN_RADICALS):
    """{char: radical number as Unihan writes it, e.g. "149'"}, from the first kRSUnicode value."""
    return {char: value.split(".")[0]
            for char, value in unihan_first_values(path, "kRSUnicode").items()}


def radical_characters(path=CJK_RADICALS):
    """Every unified ideograph CJKRadicals.txt gives for a radical or its simplified form."""
    out = set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            fields = [x.strip() for x in line.split(";")]
            out.add(chr(int(fields[2], 16)))
            if fields[1]:
                out.add(chr(int(fields[1], 16)))
    return out


def patterns(sets, table, font_agrees):
    """{char: digits of its radical strokes} where the table has our order."""
    out = {}
    for char, strokes in sets.items():
        digits = table.get(char)
        if strokes and digits and font_agrees(char) and max(strokes) < len(digits):
            out[char] = "".join(digits[i] for i in strokes)
    return out


def looked_at(sets, table, font_agrees, radicals, radical_chars, moved):
    """{char: why the set is looked at} for every set the checks single out."""
    found = patterns(sets, table, font_agrees)
    known = {table[c] for c in radical_chars if c in table}
    by_radical = collections.defaultdict(collections.Counter)
    for char, pattern in found.items():
        by_radical[radicals.get(char)][pattern] += 1
    out = {}
    for char, pattern in found.items():
        seen = by_radical[radicals.get(char)]
        if seen[pattern] <= RARE and sum(seen.values()) >= COMMON and pattern not in known:
            common = seen.most_common(1)[0][0]
            out[char] = f"strokes {pattern}, where Unihan's radical has {common} in most characters"
    for char in moved:
        out.setdefault(char, "the order is corrected, so the source's radical strokes move")
    return out


FIXED = "fixed"
UNJUDGED = "unjudged"


def report_lines(looked, sets, corrections, verdicts):
    """The report's section on radical sets."""
    rows, by_verdict = [], collections.Counter()
    for char, why in sorted(looked.items()):
        entry = corrections.get(char, {})
        given = verdicts.get(char, {}).get("radical")
        if "radical" in entry:
            verdict, reason = FIXED, entry["fix"]
        elif given:
            verdict, reason = given["verdict"], given["reason"]
        else:
            verdict, reason = UNJUDGED, ""
        by_verdict[verdict] += 1
        strokes = " ".join(str(i + 1) for i in sets[char])
        rows.append(f"| {char} | {why} | {strokes} | {verdict} | {reason} |")
    fixed = "".join(sorted(c for c, e in corrections.items() if "radical" in e))
    lines = [
        "## Radical sets", "",
        f"The radical strokes of all {sum(1 for s in sets.values() if s)} characters that name "
        "them (`data/radicals`) were checked. A set's pattern is the numeric table's digits at its "
        "places, taken where the table has our order. Among the characters Unihan files under "
        f"one radical, a pattern that at most {RARE} of at least {COMMON} characters share is "
        "looked at, unless it is the pattern of a radical or of one of its simplified forms; so "
        "is every character whose order the corrections change and whose source radical "
        "strokes move with it. Each set looked at was drawn with `--color-radical` and judged: "
        "*radical at its place* when the strokes form a radical (the one Unihan gives or the "
        "one the source takes, in the form it has in that character), *fixed* when "
        "`tools/stroke_corrections.json` names the radical's strokes instead.", "",
        f"Looked at: {len(looked)}; radical at its place: "
        f"{sum(n for v, n in by_verdict.items() if v not in (FIXED, UNJUDGED))}; fixed: "
        f"{by_verdict[FIXED]}; not yet judged: {by_verdict[UNJUDGED]}. Radical sets named by "
        f"hand in `tools/stroke_corrections.json` ({len(fixed)}): {fixed}, among them those the "
        "source names none for.", "",
        "Strokes are numbered in the font's order.", "",
        "| char | why looked at | radical strokes | verdict | reason |",
        "|---|---|---|---|---|",
    ] + rows + [""]
    return lines, by_verdict[UNJUDGED]
