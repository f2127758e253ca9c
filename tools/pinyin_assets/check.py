# SPDX-License-Identifier: MIT
"""Checks the pinyin tables against their sources: every character's readings are its standard
readings, the default among them and one that reads right alone, and the word tables well formed."""

import os

from . import readings, words
from .build import MARKED_READINGS, OVERRIDES, READINGS_FILE


def check_pinyin(assets, chars, fail):
    """Returns a summary; calls fail(message) for every fault."""
    with open(os.path.join(assets, READINGS_FILE), encoding="utf-8") as f:
        lines = f.read().splitlines()
    if [line[:1] for line in lines] != chars:
        fail(f"{READINGS_FILE}: characters are not the supported ones in code point order")
    unihan = readings.unihan_fields()
    overrides = readings.load_overrides(OVERRIDES)
    marked = readings.load_marked(MARKED_READINGS)
    for line in lines:
        char, _, listed = line.partition("|")
        standard, origin = readings.standard_readings(unihan.get(char, {"kMandarin": ""}))
        mine = listed.split(" ")
        if not mine or mine[0] not in standard:
            fail(f"{READINGS_FILE}: {char} reads {mine[0]!r}, not one of {origin} {standard}")
        elif sorted(mine) != sorted(standard):
            fail(f"{READINGS_FILE}: {char} lists {mine}, {origin} {standard}")
        elif char not in overrides:
            why = readings.why_not_alone(char, mine[0], standard, unihan.get(char, {}), marked)
            if why:
                fail(f"{READINGS_FILE}: {char} reads {mine[0]} alone, where {why}")
    count = 0
    for name in (words.WORDS_FILE, words.CLASSICAL_FILE):
        with open(os.path.join(assets, name), encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                word, bar, syllables = line.rstrip("\n").partition("|")
                if not bar or len(word) != len(syllables.split(" ")):
                    fail(f"{name}:{number}: malformed")
                count += 1
    if not os.path.exists(os.path.join(assets, words.LICENSE_NAME)):
        fail(f"{words.LICENSE_NAME} is missing")
    return f"{len(lines)} characters' readings checked against Unihan, {count} words"
