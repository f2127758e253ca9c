# SPDX-License-Identifier: MIT
"""tools/stroke_names.md: agreement with cnchar-order and every judged disagreement."""

import os


def _percent(part, whole):
    return f"{100.0 * part / whole:.1f}%" if whole else "-"


def _taken(judged, verdicts):
    """How many differing strokes take the reference's name, by the verdicts."""
    return sum(len(v) for k, v in judged.disagreements.items()
               if verdicts["pairs"].get(f"{k[0]}>{k[1]}", {}).get("verdict") == "reference")


def added_line(judged, verdicts, count):
    """The figures of the characters beyond GB 2312 (judged over those alone), on one line."""
    differing = sum(len(v) for v in judged.disagreements.values())
    taken = _taken(judged, verdicts)
    return (f"The {count} characters of 通用规范汉字表 outside GB 2312 on their own: "
            f"{judged.compared_chars} compared ({judged.compared_strokes} strokes), "
            f"{len(judged.unaligned)} not compared ({''.join(judged.unaligned) or 'none'}), the "
            f"rest missing from cnchar; the classifier agrees on {judged.agreeing_strokes} "
            f"strokes, names differ for {differing}: the reference's name taken for {taken}, "
            f"ours kept for {differing - taken - len(judged.unjudged)}, "
            f"{len(judged.unjudged)} unjudged.")


def write_report(path, judged, verdicts, total_chars, total_strokes, cnchar_version,
                 added="", extra=(), final=None):
    """final: how many compared strokes the written table, after the components and the
    strokes set by hand, names as cnchar-order's letters allow."""
    extra = list(extra)
    pairs = sorted(judged.disagreements.items(), key=lambda kv: (-len(kv[1]), kv[0]))
    differing = sum(len(v) for v in judged.disagreements.values())
    taken = _taken(judged, verdicts)
    after = judged.agreeing_strokes + taken
    lines = [
        "# Stroke names", "",
        "Written by `tools/build_stroke_names`, which also writes `assets/data/strokenames`. "
        "Verdicts are kept in `tools/stroke_name_verdicts.json`.", "",
        f"- Named: {total_strokes} strokes of {total_chars} characters, each from its centre "
        "line and outline as the committed assets hold them (`tools/stroke_names/classify.py`).",
        f"- Reference: npm package cnchar-order {cnchar_version} (MIT, licence in "
        "`assets/CNCHAR-ORDER-LICENSE.txt`), made independently of our stroke data. Its letters "
        "are read as names as `tools/stroke_names/reference.py` says; a letter that stands for "
        "two names (横撇 or 横钩, 斜钩 or 卧钩, ...) agrees with either, and cnchar writes 竖弯 "
        "for 竖折 and 横斜钩 for 横折弯钩.",
        f"- Compared: {judged.compared_chars} characters, {judged.compared_strokes} strokes. "
        f"Not compared: {len(judged.unaligned)} characters whose cnchar letters can't be paired "
        "with our strokes one to one (another count or order; the stroke-order audit "
        "`tools/stroke_audit.md` covers those), and the characters cnchar lacks.",
        "- Named by component after the verdicts (below), then checked by `tools/check_stroke_names` "
        "against Rime's stroke table (`tools/stroke_names_rime.md`) and our list named by hand "
        "(`tools/stroke_names_by_hand.md`); the characters whose names changed are drawn in "
        "`docs/stroke-names/`.", "",
        "| | characters | strokes |", "|---|---|---|",
        f"| the classifier agrees | {judged.agreeing_chars} "
        f"({_percent(judged.agreeing_chars, judged.compared_chars)}) | "
        f"{judged.agreeing_strokes} ({_percent(judged.agreeing_strokes, judged.compared_strokes)}) |",
        f"| names differ | | {differing} |",
        f"| judged: the reference's name taken | | {taken} |",
        f"| judged: ours kept | | {differing - taken - len(judged.unjudged)} |",
        f"| unjudged | | {len(judged.unjudged)} |",
        f"| the table agrees, after the verdicts | | {after} "
        f"({_percent(after, judged.compared_strokes)}) |",
    ] + ([f"| the written table agrees (after the components and the strokes set by hand) | | "
          f"{final} ({_percent(final, judged.compared_strokes)}) |"] if final is not None else []
         ) + [""] + ([added, ""] if added else []) + [
        "Method. The disagreements fall into a few dozen pairs of names (ours, the "
        "reference's). Each pair was judged by a person from the characters first listed "
        "under it: which component the stroke belongs to and the name the standard "
        "(现代汉语通用字笔顺规范, GB 13000.1's fold strokes) gives that stroke of that "
        "component. The verdict and its reason then stand for every character of the pair; "
        "the long lists were not looked at character by character, so a few strokes of a "
        "pair may deserve the other verdict. Where the reference was judged right, the "
        "table takes its name (the classifier's rule for that kind of stroke is too "
        "coarse); where ours was, ours stays. Single strokes that neither names right are "
        "set by hand (below).", "",
        "## Disagreements by pair", "",
        "| ours | cnchar | strokes | verdict | reason | characters (stroke number) |",
        "|---|---|---|---|---|---|",
    ]
    for (ours, theirs), where in pairs:
        entry = verdicts["pairs"].get(f"{ours}>{theirs}")
        verdict = {"reference": "reference's name", "ours": "ours kept"}.get(
            entry["verdict"] if entry else "", "**unjudged**")
        reason = entry["reason"] if entry else ""
        listed = " ".join(f"{c}{n}" for c, n in where)
        lines.append(f"| {ours} | {theirs} | {len(where)} | {verdict} | {reason} | {listed} |")
    if judged.by_hand:
        lines += ["", "## Set by hand", "", "| character | stroke | name | reason |",
                  "|---|---|---|---|"]
        lines += [f"| {c} | {n} | {name} | {reason} |" for c, n, name, reason in judged.by_hand]
    lines += ["", "## Characters not compared", "", "".join(judged.unaligned), ""]
    lines += extra
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))
    return after


def component_lines(table, judged, least=5, placed=None):
    """The names by component: what the component table changed, and for every component
    found in at least `least` characters how many name each of its strokes the same way."""
    from . import components
    by_hand = {(c, n) for c, n, _, _ in judged.by_hand}
    counts = components.consistency(table, judged.found, judged.names)
    found_in = {}
    for f in judged.found:
        found_in.setdefault(f.component, []).append(f)
    lines = [
        "## Names by component", "",
        f"{len(table)} components and the standard's names of their strokes are listed by hand "
        "in `tools/stroke_name_components.txt`. A component is found where a run of consecutive "
        "strokes of a character has its shape on the stroke data's own centre lines "
        "(`tools/stroke_names/components.py`): "
        f"{len(judged.found)} places in {len({f.char for f in judged.found})} characters. "
        "There the component's names are taken where the table's differ only as names the "
        "classifier and cnchar-order cannot tell apart (横撇/横钩/横折, 横折折/横折弯, "
        "竖折折/竖折撇, 斜钩/卧钩, 竖折/竖弯, 横折弯钩/横斜钩, 点/撇); the standard decides those "
        "by the component. A difference the standard makes by position stays, where the "
        "component stands there (on the left down to the character's foot, or on top); "
        "elsewhere such a run is another component:", "",
        "| the component's name | the character's | why |", "|---|---|---|",
    ]
    lines += [f"| {a} | {b} | {why} ({' or '.join(where)}) |"
              for (a, b), (why, where) in components.POSITIONAL.items()]
    if placed:
        lines += ["", "Components the standard writes otherwise on the left (down to the "
                  "character's foot) or on top, taken wherever the component stands there, "
                  "with a character that shows it:", "",
                  "| component | where | names there | as in |", "|---|---|---|---|"]
        lines += [f"| {key[:-1]} | {'on the left' if key.endswith(components.LEFT) else 'on top'} "
                  f"| {' '.join(names)} | {example} |" for key, (example, names) in placed.items()]
    lines += ["", "### Consistency", "",
              f"Every component found in at least {least} characters (itself included), with how "
              "many characters name each of its strokes as the component table does. Every other "
              "name is one the standard writes in that position (above), or set by hand (the "
              "table of strokes set by hand says why).", "",
              "| component | characters | stroke: same / other names |", "|---|---|---|"]
    unexplained = 0
    for comp, names in table.items():
        places = found_in.get(comp, [])
        if len(places) + 1 < least:
            continue
        cells = []
        for i, name in enumerate(names):
            counter = counts[comp][i]
            other = []
            for other_name, n in sorted(counter.items(), key=lambda kv: -kv[1]):
                if other_name == name:
                    continue
                positional = (name, other_name) in components.POSITIONAL
                hand = all((f.char, f.start + i + 1) in by_hand for f in places
                           if judged.names[f.char][f.start + i] == other_name)
                if not positional and not hand:
                    unexplained += n
                tag = "position" if positional else ("by hand" if hand else "**unexplained**")
                other.append(f"{other_name} {n} ({tag})")
            cells.append(f"{name} {counter[name]}" + (f" / {', '.join(other)}" if other else ""))
        lines.append(f"| {comp} | {len(places) + 1} | {'; '.join(cells)} |")
    lines += ["", f"Unexplained differences: {unexplained}.", "",
              "### Changed by the component table", "",
              "| component | the table had | now | strokes | characters (stroke number) |",
              "|---|---|---|---|---|"]
    grouped = {}
    for char, number, before, after, comp in judged.component_changes:
        grouped.setdefault((comp, before, after), []).append(f"{char}{number}")
    for (comp, before, after), where in sorted(grouped.items(), key=lambda kv: -len(kv[1])):
        lines.append(f"| {comp} | {before} | {after} | {len(where)} | {' '.join(where)} |")
    return lines + [""]
