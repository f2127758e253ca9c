# SPDX-License-Identifier: MIT
"""The stroke name table: the classifier's names, judged against cnchar-order.

Where cnchar's letters pair with our strokes (see reference.aligned) and a name differs, the
verdict for that pair of names in tools/stroke_name_verdicts.json decides: "reference" takes
the reference's name (the classifier misreads that kind of stroke), "ours" keeps ours (the
reference departs from the standard there). Then every component of the component table
takes its names wherever it stands (components.py). Single strokes can be set by hand, with a
reason, last of all.
"""

import json
from collections import defaultdict
from dataclasses import dataclass, field

from . import classify, components as component_names, reference


@dataclass
class Judged:
    names: dict  # {char: [name, ...]} as written to the table
    compared_chars: int = 0
    compared_strokes: int = 0
    agreeing_chars: int = 0
    agreeing_strokes: int = 0
    unaligned: list = field(default_factory=list)  # characters cnchar can't be paired with
    # {(ours, theirs): [(char, stroke number), ...]}
    disagreements: dict = field(default_factory=lambda: defaultdict(list))
    unjudged: list = field(default_factory=list)
    by_hand: list = field(default_factory=list)  # (char, stroke number, name, reason)
    # (char, stroke number, before, after, component) where a component's name was taken
    component_changes: list = field(default_factory=list)
    found: list = field(default_factory=list)  # components.Found kept


def load_verdicts(path):
    with open(path, encoding="utf-8") as f:
        table = json.load(f)
    for key, entry in table["pairs"].items():
        if entry.get("verdict") not in ("reference", "ours") or not entry.get("reason"):
            raise ValueError(f"verdict for {key} needs a verdict and a reason")
    return table


def name_all(strokes, letters, verdicts, components=None, left=None):
    """Names every stroke; judges each disagreement with cnchar by its verdict, then names
    the components as the component table does ({component: [names]}, or None)."""
    judged = Judged({})
    for char, ss in strokes.items():
        names = [classify.name(s.median, s.contour) for s in ss]
        code = letters.get(char)
        if code is not None and not reference.aligned(ss, code):
            judged.unaligned.append(char)
        elif code is not None:
            judged.compared_chars += 1
            judged.compared_strokes += len(ss)
            same = 0
            for i, (s, letter) in enumerate(zip(ss, code)):
                if reference.agrees(names[i], letter):
                    same += 1
                    continue
                theirs = reference.reference_name(letter, names[i], s.median)
                judged.disagreements[(names[i], theirs)].append((char, i + 1))
                verdict = verdicts["pairs"].get(f"{names[i]}>{theirs}")
                if verdict is None:
                    judged.unjudged.append((char, i + 1))
                elif verdict["verdict"] == "reference":
                    names[i] = theirs
            judged.agreeing_strokes += same
            judged.agreeing_chars += same == len(ss)
        judged.names[char] = names
    if components:
        judged.names, judged.component_changes, judged.found = component_names.apply(
            components, strokes, judged.names, left)
    for char, entries in verdicts.get("strokes", {}).items():
        if char not in judged.names:
            continue
        for number, entry in entries.items():
            judged.names[char][int(number) - 1] = entry["name"]
            judged.by_hand.append((char, int(number), entry["name"], entry["reason"]))
    return judged


def table_bytes(names):
    """Lines "永|点 横折钩 横撇 撇 捺" in UTF-8, LF ended, in the order of the other tables."""
    return "".join(f"{c}|{' '.join(ns)}\n" for c, ns in names.items()).encode("utf-8")


def agreeing_with_reference(strokes, letters, table):
    """How many strokes of the characters cnchar pairs with ours the table names as cnchar's
    letter allows."""
    return sum(reference.agrees(name, letter)
               for char, ss in strokes.items()
               if letters.get(char) is not None and reference.aligned(ss, letters[char])
               for name, letter in zip(table[char], letters[char]))
