# SPDX-License-Identifier: MIT
"""Writes the pinyin tables: readings (standard readings, default first) and pywords (words)."""

import os

from . import readings, words

TOOLS_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CACHE_DIR = os.path.join(TOOLS_DIR, ".cache")
OVERRIDES = os.path.join(TOOLS_DIR, "pinyin_overrides.json")
DEFAULTS_RECORD = os.path.join(TOOLS_DIR, "pinyin_defaults.txt")
OWN_WORDS = os.path.join(TOOLS_DIR, "pinyin_words.txt")
CLASSICAL_WORDS = os.path.join(TOOLS_DIR, "pinyin_classical.txt")
MARKED_READINGS = os.path.join(TOOLS_DIR, "pinyin_marked_readings.txt")
READINGS_FILE = "data/readings"


def reading_table(chars):
    common = words.package_first_readings(words.fetch_tarball(CACHE_DIR))
    return readings.choose_defaults(chars, readings.unihan_fields(),
                                    readings.load_overrides(OVERRIDES), common,
                                    readings.load_marked(MARKED_READINGS))


def word_table():
    package, licence = words.package_words(words.fetch_tarball(CACHE_DIR))
    return words.merged(package, words.own_words(OWN_WORDS)), licence


def write_pinyin_tables(assets_dir, chars, write):
    table, records, in_text = reading_table(chars)
    write(os.path.join(assets_dir, READINGS_FILE), readings.readings_bytes(chars, table))
    write(DEFAULTS_RECORD, (readings.DEFAULTS_HEADER + "".join(records)).encode("utf-8"))
    dictionary, licence = word_table()
    # A single character in the word table is its reading in running text where no word decides.
    dictionary.update({c: [r] for c, r in in_text.items()})
    write(os.path.join(assets_dir, words.WORDS_FILE), words.words_bytes(dictionary))
    write(os.path.join(assets_dir, words.LICENSE_NAME), licence)
    write(os.path.join(assets_dir, words.CLASSICAL_FILE),
          words.words_bytes(words.merged({}, words.own_words(CLASSICAL_WORDS))))
