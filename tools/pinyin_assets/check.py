# SPDX-License-Identifier: MIT
"""Checks the pinyin tables against their sources: every character's readings are its standard
readings, the default among them, and the word table well formed."""

import os

from . import readings, words
from .build import READINGS_FILE


def check_pinyin(assets, chars, fail):
    """Returns a summary; calls fail(message) for every fault."""
    with open(os.path.join(assets, READINGS_FILE), encoding="utf-8") as f:
        lines = f.read().splitlines()
    if [line[:1] for line in lines] != chars:
        fail(f"{READINGS_FILE}: characters are not the supported ones in code point order")
    unihan = readings.unihan_fields()
    for line in lines:
        char, _, listed = line.partition("|")
        standard, origin = readings.standard_readings(unihan.get(char, {"kMandarin": ""}))
        mine = listed.split(" ")
        if not mine or mine[0] not in standard:
            fail(f"{READINGS_FILE}: {char} reads {mine[0]!r}, not one of {origin} {standard}")
        elif sorted(mine) != sorted(standard):
            fail(f"{READINGS_FILE}: {char} lists {mine}, {origin} {standard}")
    count = 0
    with open(os.path.join(assets, words.WORDS_FILE), encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            word, bar, syllables = line.rstrip("\n").partition("|")
            if not bar or len(word) != len(syllables.split(" ")):
                fail(f"{words.WORDS_FILE}:{number}: malformed")
            count += 1
    if not os.path.exists(os.path.join(assets, words.LICENSE_NAME)):
        fail(f"{words.LICENSE_NAME} is missing")
    return f"{len(lines)} characters' readings checked against Unihan, {count} words"
