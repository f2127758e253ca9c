# SPDX-License-Identifier: MIT
"""The independent checks: Rime's five classes and the list named by hand."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from stroke_names import by_hand, rime  # noqa: E402
from stroke_names.check import STANDARD  # noqa: E402

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TABLE = os.path.join(os.path.dirname(TOOLS), "assets", "data", "strokenames")


class RimeTest(unittest.TestCase):
    def test_names_fall_into_the_five_classes(self):
        self.assertEqual(rime.classes("点 横折钩 横撇 撇 捺".split()), "nzzpn")  # 永
        self.assertEqual(rime.classes("横 竖钩".split()), "hs")  # 丁: a 竖钩 is a 竖
        self.assertEqual(rime.classes("横 竖 提 撇 竖弯钩".split()), "hshpz")  # 北: a 提 is a 横

    def test_the_table_is_read_past_its_header_with_every_code(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "stroke.dict.yaml")
            with open(path, "w", encoding="utf-8") as f:
                f.write("# comment\n---\nname: stroke\n...\n\n丁\thz\n丁\ths\n一\th\t100\nab\th\n")
            self.assertEqual(rime.load(path), {"丁": ["hz", "hs"], "一": ["h"]})
            with self.assertRaises(FileNotFoundError):
                rime.load(os.path.join(folder, "missing.yaml"))

    def test_a_difference_is_placed_against_the_nearest_code(self):
        self.assertEqual(rime.differences("phzhznp", ["phshzpn", "phzhzpn"]),
                         [(6, "n", "p"), (7, "p", "n")])
        self.assertIsNone(rime.differences("hs", ["hss"]))


class ByHandTest(unittest.TestCase):
    def test_the_table_names_every_character_of_the_list_as_named_by_hand(self):
        with open(TABLE, encoding="utf-8") as f:
            table = {c: ns.split(" ") for c, ns in (line.rstrip("\n").split("|", 1) for line in f)}
        named, _ = by_hand.load(by_hand.table_path(TOOLS))
        self.assertGreaterEqual(len(named), 400)
        self.assertEqual({n for ns in named.values() for n in ns}, STANDARD)  # every name
        with tempfile.TemporaryDirectory() as folder:
            problems = by_hand.check(by_hand.table_path(TOOLS), os.path.join(folder, "r.md"),
                                     table)
        self.assertEqual(problems, [])

    def test_every_difference_needs_a_verdict_naming_the_tables_name(self):
        table = {"了": ["横撇", "竖钩"], "永": ["点", "横折钩", "横撇", "撇", "捺"]}
        with tempfile.TemporaryDirectory() as folder:
            listed = os.path.join(folder, "list.txt")
            report = os.path.join(folder, "report.md")
            with open(listed, "w", encoding="utf-8") as f:
                f.write("# head\n了|横撇 弯钩\n永|点 横折钩 横撇 撇 捺\n")
            self.assertEqual(by_hand.check(listed, report, table),
                             ["了2: by hand 弯钩, the table 竖钩: unjudged"])
            with open(listed, "a", encoding="utf-8") as f:
                f.write("=了2 竖钩: the curve is slight\n")
            self.assertEqual(by_hand.check(listed, report, table), [])
            with open(report, encoding="utf-8") as f:
                self.assertIn("| 了 | 2 | 弯钩 | 竖钩 | the curve is slight |", f.read())
            with open(listed, "a", encoding="utf-8") as f:
                f.write("=永1 点: agrees anyway\n")
            self.assertEqual(by_hand.check(listed, report, table),
                             ["永1: judged, but the list and the table agree"])


if __name__ == "__main__":
    unittest.main()
