# SPDX-License-Identifier: MIT
"""Rime's stroke table (Debian package rime-data-stroke) as a check of the five stroke classes.

Rime's table codes each character by the five classes of its strokes in writing order: h 横
(and 提), s 竖 (and 竖钩), p 撇, n 点 (and 捺), z 折 (every stroke with a turn or a hook). It
often lists a character more than once (a mainland and a Taiwan order, a variant); ours agrees
when it is one of them. The table is LGPL data: it is read where the package installs it, at
check time, and nothing of it is copied into our assets.
"""

import os

DICT = "/usr/share/rime-data/stroke.dict.yaml"
PACKAGE = "rime-data-stroke"
CLASSES = {"横": "h", "提": "h", "竖": "s", "竖钩": "s", "撇": "p", "点": "n", "捺": "n"}


def classes(names):
    """The five-class code of a list of stroke names: "点 横折钩 横撇 撇 捺" is "nzzpn"."""
    return "".join(CLASSES.get(name, "z") for name in names)


def load(path=DICT):
    """{char: [codes]} from Rime's stroke dictionary, in the order it lists them."""
    if not os.path.exists(path):
        raise FileNotFoundError(f"{path} is missing: apt-get install {PACKAGE}")
    out = {}
    with open(path, encoding="utf-8") as f:
        body = False
        for line in f:
            line = line.rstrip("\n")
            if not body:
                body = line == "..."
                continue
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) >= 2 and len(fields[0]) == 1:
                out.setdefault(fields[0], []).append(fields[1])
    return out


def differences(ours, theirs):
    """Where our code differs from the nearest of Rime's codes of the same length:
    [(stroke number, our class, Rime's)], or None when none has our length."""
    same_length = [code for code in theirs if len(code) == len(ours)]
    if not same_length:
        return None
    best = min(same_length, key=lambda code: sum(a != b for a, b in zip(ours, code)))
    return [(i + 1, a, b) for i, (a, b) in enumerate(zip(ours, best)) if a != b]
