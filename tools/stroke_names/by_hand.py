# SPDX-License-Identifier: MIT
"""Our own list of frequent characters named by hand (tools/stroke_names_by_hand.txt),
compared stroke by stroke with the table; writes its report."""

import collections
import os


def load(path):
    """({char: [names]}, {(char, stroke number): (name, reason)}) from the list: lines
    "永|点 横折钩 横撇 撇 捺", and "=字5 竖钩: reason" where the table's name was judged right."""
    named, judged = {}, {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if line.startswith("="):
                where, reason = line[1:].split(":", 1)
                place, name = where.split(" ", 1)
                judged[(place[0], int(place[1:]))] = (name.strip(), reason.strip())
                continue
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            char, names = line.split("|", 1)
            if char in named:
                raise ValueError(f"{path}:{number}: {char} is listed twice")
            named[char] = names.split()
    return named, judged


def check(path, report_path, table):
    """Compares every listed character with the table; writes the report; returns problems."""
    named, judged = load(path)
    problems, rows = [], []
    counts = collections.Counter()
    for char, names in named.items():
        ours = table.get(char)
        if ours is None:
            problems.append(f"{char}: listed by hand but not supported")
            continue
        if len(ours) != len(names):
            problems.append(f"{char}: {len(names)} names by hand, {len(ours)} strokes in the table")
            continue
        for i, (hand, name) in enumerate(zip(names, ours)):
            counts[hand] += 1
            if hand == name:
                continue
            verdict = judged.get((char, i + 1))
            if verdict is None or verdict[0] != name:
                problems.append(f"{char}{i + 1}: by hand {hand}, the table {name}: unjudged")
            rows.append((char, i + 1, hand, name, verdict[1] if verdict else "**unjudged**"))
    for (char, number), (name, _) in judged.items():
        if char in named and not any(r[0] == char and r[1] == number for r in rows):
            problems.append(f"{char}{number}: judged, but the list and the table agree")
    strokes = sum(counts.values())
    lines = [
        "# Stroke names against our list named by hand", "",
        "Written by `tools/check_stroke_names` from `assets/data/strokenames` and "
        "`tools/stroke_names_by_hand.txt` (its head says how it was made and from what).", "",
        f"- Characters: {len(named)}; strokes: {strokes}; names of the standard used: "
        f"{len(counts)}.",
        f"- The table agrees on {strokes - len(rows)} strokes; {len(rows)} differ, each judged "
        "below (the table's name kept, with the reason). Differences found earlier were mended: "
        "the table's through `tools/stroke_name_verdicts.json`, the list's own slips in the list.",
        "", "| name | strokes named so by hand |", "|---|---|",
    ]
    lines += [f"| {name} | {n} |" for name, n in counts.most_common()]
    lines += ["", "## Differences", "", "| character | stroke | by hand | the table | why the table's stays |",
              "|---|---|---|---|---|"]
    lines += [f"| {c} | {n} | {h} | {t} | {why} |" for c, n, h, t, why in rows]
    with open(report_path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    print(f"by hand: {len(named)} characters, {strokes} strokes, {len(rows)} differ (judged); "
          f"wrote {report_path}")
    return problems


def table_path(tools_dir):
    return os.path.join(tools_dir, "stroke_names_by_hand.txt")
