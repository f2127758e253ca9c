# SPDX-License-Identifier: MIT
"""The audit report: counts, every disagreement with its verdict, reversed centre lines."""

import collections

ANIM = "animCJK"
CNCHAR = "cnchar"
NUMERIC = "table"
REFERENCES = (ANIM, CNCHAR, NUMERIC)
_VERDICT_FIELD = {ANIM: "anim_verdict", CNCHAR: "cnchar_verdict", NUMERIC: "numeric_verdict"}
# Verdicts, in the order the report counts them.
FIXED = "fixed"
REFERENCE_WRONG = "reference wrong"
DOUBTFUL = "doubtful"
NAMES_ONLY = "names only"
SAME_ORDER = "same order"
UNJUDGED = "unjudged"


def _numbers(order):
    return " ".join(str(n) if n else "?" for n in order)


def anim_text(comparison):
    """Our strokes in animCJK's order: numbers and names."""
    names = [comparison.names[n - 1] if n else "?" for n in comparison.anim_order]
    return f"{_numbers(comparison.anim_order)} ({' '.join(names)})"


def own_text(comparison):
    return f"{_numbers(range(1, len(comparison.names) + 1))} ({' '.join(comparison.names)})"


def cnchar_text(comparison, letter_names):
    return " ".join(letter_names[l].split("|")[0] for l in comparison.cnchar_letters)


def _agrees(comparison, reference):
    return getattr(comparison, _VERDICT_FIELD[reference]) in ("same", "missing")


def _numeric_state(comparison):
    verdict = comparison.numeric_verdict
    if verdict == "same":
        return "agrees"
    where = ", ".join(map(str, comparison.numeric_misfits))
    return f"{verdict} (strokes {where})" if where else verdict


def rows(source, font, corrections, verdicts):
    """One row per character and reference where a reference disagrees with the source
    or with the font."""
    out = []
    for char, before in source.items():
        after = font[char]
        for reference in REFERENCES:
            if _agrees(before, reference) and _agrees(after, reference):
                continue
            given = verdicts.get(char, {}).get(reference)
            if given:
                verdict, reason = given["verdict"], given["reason"]
            elif char in corrections and _agrees(after, reference):
                verdict, reason = FIXED, corrections[char]["fix"]
            elif reference == CNCHAR and after.cnchar_verdict == "kinds" \
                    and after.anim_verdict == "same":
                verdict = NAMES_ONLY
                reason = ("cnchar names some strokes otherwise (折 and 钩 kinds, 点 and 撇); "
                          "animCJK has our order")
            else:
                verdict, reason = UNJUDGED, ""
            out.append((char, reference, before, after, verdict, reason))
    return out


def counts(source, table):
    compared = [c for c, r in source.items()
                if any(getattr(r, f) != "missing" for f in _VERDICT_FIELD.values())]
    disagreeing = {row[0] for row in table}
    by_verdict = collections.defaultdict(set)
    for char, _, _, _, verdict, _ in table:
        by_verdict[verdict].add(char)
    return len(compared), len(compared) - len(disagreeing), disagreeing, by_verdict


def _row_text(row, letter_names):
    char, reference, before, after, verdict, reason = row
    if reference == ANIM:
        ours = own_text(before)
        theirs = anim_text(before) if before.anim_order else "-"
        now = "agrees" if after.anim_verdict == "same" else anim_text(after)
        kind = before.anim_verdict if before.anim_verdict != "same" else after.anim_verdict
    elif reference == NUMERIC:
        ours = " ".join(before.names)
        theirs = before.numeric_digits
        now = _numeric_state(after)
        kind = before.numeric_verdict if before.numeric_verdict != "same" else after.numeric_verdict
    else:
        ours = " ".join(before.names)
        theirs = cnchar_text(before, letter_names)
        now = "agrees" if after.cnchar_verdict == "same" else after.cnchar_verdict
        kind = before.cnchar_verdict if before.cnchar_verdict != "same" else after.cnchar_verdict
    return f"| {char} | {reference} ({kind}) | {ours} | {theirs} | {now} | {verdict} | {reason} |"


def added_line(source, table, added):
    """The counts of the characters added beyond GB 2312, on a line of their own."""
    compared, identical, disagreeing, by_verdict = counts(
        {c: r for c, r in source.items() if c in added}, [row for row in table if row[0] in added])
    return (f"The {len(added)} characters of 通用规范汉字表 outside GB 2312 on their own: "
            f"{compared} compared, {identical} agreeing, {len(disagreeing)} disagreeing, "
            f"{len(by_verdict[FIXED])} fixed, {len(by_verdict[REFERENCE_WRONG])} judged "
            f"reference-wrong, {len(by_verdict[DOUBTFUL])} doubtful, "
            f"{len(by_verdict[SAME_ORDER])} same order, {len(by_verdict[NAMES_ONLY])} names only, "
            f"{len(by_verdict[UNJUDGED])} not yet judged.")


def write_report(path, header, footer, source, font, corrections, verdicts, letter_names,
                 reversed_rows, radical_lines=(), added=()):
    table = rows(source, font, corrections, verdicts)
    compared, identical, disagreeing, by_verdict = counts(source, table)
    changed = "".join(sorted(corrections))
    lines = list(header)
    lines += [
        "## Counts", "",
        "| | characters |", "|---|---|",
        f"| compared with at least one reference | {compared} |",
        f"| identical (every reference has the source's order) | {identical} |",
        "| disagreeing (a reference differs from the source or from the font) | "
        f"{len(disagreeing)} |",
        f"| fixed (the font now has the reference's order) | {len(by_verdict[FIXED])} |",
        f"| judged reference-wrong | {len(by_verdict[REFERENCE_WRONG])} |",
        f"| doubtful, left as they are | {len(by_verdict[DOUBTFUL])} |",
        f"| same order, the reference draws another glyph | {len(by_verdict[SAME_ORDER])} |",
        "| names only (cnchar names strokes otherwise; the order agrees) | "
        f"{len(by_verdict[NAMES_ONLY])} |",
        f"| not yet judged | {len(by_verdict[UNJUDGED])} |",
        "",
        "A character judged on several references may count under two verdicts (虐: fixed after "
        "cnchar, animCJK judged wrong).",
        "",
        added_line(source, table, set(added)),
        "",
        "| reference | characters it has | agreeing with the font | disagreeing with the font "
        "| disagreeing with the source |",
        "|---|---|---|---|---|",
    ]
    for reference in REFERENCES:
        field = _VERDICT_FIELD[reference]
        had = [c for c, r in font.items() if getattr(r, field) != "missing"]
        agree_font = sum(getattr(font[c], field) == "same" for c in had)
        agree_source = sum(getattr(source[c], field) == "same" for c in had)
        lines.append(f"| {reference} | {len(had)} | {agree_font} | {len(had) - agree_font} "
                     f"| {len(had) - agree_source} |")
    lines += [
        "",
        f"Characters changed by `tools/stroke_corrections.json` ({len(corrections)}): {changed}.",
        "",
        f"Doubtful: {''.join(sorted(by_verdict[DOUBTFUL])) or 'none'}.",
        "",
        "## Disagreements", "",
        "Our strokes are numbered in the source's order and named from their centre lines "
        "(first direction, then 折 for each sharp turn and 钩 for a short last one). For animCJK "
        "the order column lists our stroke numbers in the order animCJK writes them (`?`: no "
        "stroke of ours matches). *Font* is the comparison after the corrections (our strokes "
        "then numbered in the font's order). For the numeric table the reference column gives "
        "its digits (1 横 or 提, 2 竖 or 竖钩, 3 撇, 4 点 or 捺, 5 any other stroke with a turn or "
        "a hook) and the font column the strokes of ours that do not fit the digit at their "
        "place.", "",
        "| char | reference | source order | reference order | font | verdict | reason |",
        "|---|---|---|---|---|---|---|",
    ]
    ranks = (UNJUDGED, FIXED, REFERENCE_WRONG, DOUBTFUL, SAME_ORDER, NAMES_ONLY)
    order = {v: i for i, v in enumerate(ranks)}
    for row in sorted(table, key=lambda r: (order.get(r[4], 9), r[0], r[1])):
        lines.append(_row_text(row, letter_names))
    lines += ["", "## Centre lines against the brush", "",
              "Strokes whose centre line starts where animCJK's ends and ends where it starts.", "",
              "| char | stroke | source from, to | animCJK from, to | verdict | reason |",
              "|---|---|---|---|---|---|"]
    for char, stroke, ours, theirs, verdict, reason, kind in reversed_rows:
        if kind == "reversed":
            lines.append(f"| {char} | {stroke} | {ours} | {theirs} | {verdict} | {reason} |")
    lines += ["", "Strokes whose centre line runs the other way than cnchar's name for the "
              "stroke at the same place is written (a 横 leftwards, a 竖, 撇, 点 or 捺 "
              "upwards).", "",
              "| char | stroke | source from, to | cnchar | verdict | reason |",
              "|---|---|---|---|---|---|"]
    for char, stroke, ours, theirs, verdict, reason, kind in reversed_rows:
        if kind == "direction":
            lines.append(f"| {char} | {stroke} | {ours} | {theirs} | {verdict} | {reason} |")
    lines += [""] + list(radical_lines) + list(footer)
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    return table, by_verdict
