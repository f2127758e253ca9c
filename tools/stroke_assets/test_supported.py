# SPDX-License-Identifier: MIT
"""Which characters are supported beyond GB 2312, and the checks of their two tables."""

import os
import shutil
import sys
import tempfile
import unittest

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, TOOLS)

from stroke_assets import build, source, tables  # noqa: E402
from stroke_assets.check import Report, check_tables  # noqa: E402

ASSETS = os.path.join(os.path.dirname(TOOLS), "assets")


class FakeSource:
    """A stroke source with a few records, each with the given number of strokes."""

    def __init__(self, counts):
        self._counts = counts

    def characters(self):
        return set(self._counts)

    def record(self, char):
        return {"strokes": ["M 0 0"] * self._counts[char]}


class AddedCharactersTest(unittest.TestCase):
    def test_table_characters_outside_gb2312_drawn_with_the_standard_count(self):
        src = FakeSource({
            "啰": 11,  # in the table, outside GB 2312, 11 strokes as the standard counts
            "瞭": 17,
            "一": 1,  # in GB 2312
            "丌": 3,  # outside GB 2312 and outside the table
            "苧": 9,  # in the table, but drawn with a 艹 of four strokes (standard: 8)
            "瑱": 14,  # the standard count, but drawn with 眞 (tools/stroke_exclusions.json)
        })
        self.assertEqual(source.added_hanzi(src), ["啰", "瞭"])
        excluded = source.excluded_hanzi(src, source.added_candidates(src))
        self.assertEqual(sorted(excluded), ["瑱", "苧"])
        self.assertIn("9 strokes", excluded["苧"])
        self.assertIn("眞", excluded["瑱"])

    def test_direction_tables_keep_their_encodings(self):
        class Piece:
            def __init__(self, digit):
                self.digit = digit

        pieces = {"一": [Piece("1")], "啰": [Piece("2"), Piece("1"), Piece("4")]}
        self.assertEqual(build.dh6763_bytes(pieces, ["一"]), b"\xd2\xbb|1\r\n")
        self.assertEqual(build.dhtgh_bytes(pieces, ["啰"]), "啰|214\n".encode("utf-8"))


class TableCheckTest(unittest.TestCase):
    """check_tables on a copy of the committed tables, each spoilt in one way."""

    FILES = (build.KT_FILE, build.DH_FILE, build.KT_ADDED_FILE, build.DH_ADDED_FILE,
             tables.PINYIN_FILE, tables.RADICAL_FILE)

    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.folder)
        self.copy_tables()

    def copy_tables(self):
        for name in self.FILES:
            os.makedirs(os.path.dirname(os.path.join(self.folder, name)), exist_ok=True)
            shutil.copy(os.path.join(ASSETS, name), os.path.join(self.folder, name))

    def errors(self):
        report = Report()
        chars, digits = check_tables(self.folder, None, report)
        return report.errors, chars, digits

    def rewrite(self, name, change):
        path = os.path.join(self.folder, name)
        with open(path, "rb") as f:
            data = f.read()
        with open(path, "wb") as f:
            f.write(change(data))

    def test_committed_tables_pass_and_list_every_character_once(self):
        errors, chars, digits = self.errors()
        self.assertEqual(errors, [])
        self.assertEqual(chars[0], "㬎")
        self.assertEqual(chars, sorted(set(chars)))
        added = set(chars) - set(source.gb2312_hanzi())
        self.assertEqual(len(chars), 6763 + len(added))
        self.assertTrue({"啰", "瞭"} <= added <= source.tgh_hanzi())
        self.assertEqual(set(digits), set(chars))

    def test_spoilt_tables_fail(self):
        spoil = {
            "line break in kttgh": (build.KT_ADDED_FILE, lambda d: d + b"\n"),
            "byte order mark in kttgh": (build.KT_ADDED_FILE, lambda d: b"\xef\xbb\xbf" + d),
            "GB 2312 character in kttgh": (build.KT_ADDED_FILE, lambda d: "一".encode() + d),
            "dhtgh out of order": (build.DH_ADDED_FILE,
                                   lambda d: b"".join(reversed(d.splitlines(True)))),
            "CR LF in dhtgh": (build.DH_ADDED_FILE, lambda d: d.replace(b"\n", b"\r\n")),
            "added character missing from readings": (
                tables.PINYIN_FILE, lambda d: d.replace("啰|".encode(), "啰x|".encode())),
        }
        for what, (name, change) in spoil.items():
            with self.subTest(what):
                self.copy_tables()
                self.rewrite(name, change)
                self.assertNotEqual(self.errors()[0], [])


if __name__ == "__main__":
    unittest.main()
