# SPDX-License-Identifier: MIT
"""The reading each character has alone: never a marked or a rare one while a common one exists."""

import os
import sys
import unittest

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, TOOLS)

from pinyin_assets import readings  # noqa: E402
from pinyin_assets.build import MARKED_READINGS, OVERRIDES  # noqa: E402

ASSETS = os.path.join(os.path.dirname(TOOLS), "assets")


class ReadingAlone(unittest.TestCase):
    def test_a_marked_or_rare_choice_gives_way_to_the_customary_reading(self):
        unihan = {
            "夹": {"kTGHZ2013": "1:gā 2:jiā 3:jiá", "kMandarin": "jiā",
                   "kHanyuPinlu": "jiā(95) jiá(23)"},
            "钻": {"kTGHZ2013": "1:zuān 2:zuàn", "kMandarin": "zuān", "kHanyuPinlu": "zuān(205)"},
            "永": {"kTGHZ2013": "1:yǒng", "kMandarin": "yǒng"},
        }
        common = {"夹": "jiá", "钻": "zuàn", "永": "yǒng"}
        marked = {"夹": {"jiá": "only in 夹袄"}}
        table, records, in_text = readings.choose_defaults(["夹", "钻", "永"], unihan, {}, common,
                                                           marked)
        self.assertEqual(table["夹"][0], "jiā")
        self.assertEqual(table["钻"][0], "zuān")
        self.assertEqual(table["永"], ["yǒng"])
        # pinyin-pro's choice stays the reading in running text unless it is marked.
        self.assertEqual(in_text, {"钻": "zuàn"})
        # Only a default that is not the first listed reading is recorded, with its reason.
        self.assertEqual([r.split("\t")[:2] for r in records], [["夹", "jiā"]])
        self.assertIn("jiá is marked", records[0])

    def test_every_supported_character_reads_right_alone(self):
        unihan = readings.unihan_fields()
        overrides = readings.load_overrides(OVERRIDES)
        marked = readings.load_marked(MARKED_READINGS)
        with open(os.path.join(ASSETS, "data", "readings"), encoding="utf-8") as f:
            lines = f.read().splitlines()
        wrong = []
        for line in lines:
            char, _, listed = line.partition("|")
            mine = listed.split(" ")
            if char in overrides:
                continue
            why = readings.why_not_alone(char, mine[0], mine, unihan.get(char, {}), marked)
            if why:
                wrong.append(f"{char} {mine[0]}: {why}")
        self.assertEqual(wrong, [])
        for char, reading in [("夹", "jiā"), ("咳", "ké"), ("啦", "la"), ("蹶", "jué"),
                              ("咀", "jǔ"), ("仔", "zǐ"), ("栅", "zhà"), ("牟", "móu"),
                              ("嘎", "gā")]:
            self.assertIn(f"{char}|{reading} ", "\n".join(lines) + " ")


if __name__ == "__main__":
    unittest.main()
