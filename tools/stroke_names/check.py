# SPDX-License-Identifier: MIT
"""Checks data/strokenames: every supported character, one standard name per stroke."""

import os

from stroke_assets import tables

TABLE = "data/strokenames"
STANDARD = set(
    "横 提 竖 撇 点 捺 横折 横撇 横钩 横折钩 横折提 横折折 横折弯 横斜钩 横折弯钩 横撇弯钩 "
    "横折折撇 横折折折 横折折折钩 竖折 竖提 竖钩 竖弯 竖弯钩 竖折撇 竖折折 竖折折钩 撇折 撇点 "
    "弯钩 斜钩 卧钩".split())


def check_stroke_names(assets_dir, counts, fail):
    """counts: {char: stroke count} of every supported character."""
    path = os.path.join(assets_dir, TABLE)
    if not os.path.exists(path):
        fail(f"{TABLE} is missing (run tools/build_stroke_names)")
        return "stroke names missing"
    with open(path, encoding="utf-8") as f:
        names = {c: ns.split(" ") for c, ns in (line.rstrip("\n").split("|", 1) for line in f)}
    if set(names) != set(counts):
        fail(f"{TABLE} lists other characters than {tables.PINYIN_FILE}; "
             "run tools/build_stroke_names")
    for char, count in counts.items():
        given = names.get(char, [])
        if len(given) != count or not STANDARD.issuperset(given):
            fail(f"{TABLE}: {char} has names {' '.join(given)} for {count} strokes")
    return "stroke names checked"
