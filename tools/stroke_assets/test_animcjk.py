# SPDX-License-Identifier: MIT
"""animCJK's SVGs as stroke records, the choice between the two sources, and the radical finder's
candidates."""

import os
import sys
import unittest

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, TOOLS)

from stroke_assets import animcjk, source  # noqa: E402
from stroke_assets.outline import parse_svg_path, signed_area  # noqa: E402
from stroke_assets.radical_match import candidates  # noqa: E402

# One stroke drawn clockwise in animCJK's frame (y down), its centre line with the brush's press.
SVG = ('<path id="z1d1" d="M100 100L300 100L300 300Z"/>'
       '<path id="z1d2" d="M100 500L300 500L100 700Z"/>'
       '<path style="--d:1s;" pathLength="3333" clip-path="url(#z1c1)" d="M100 100L300 300"/>'
       '<path style="--d:2s;" pathLength="3333" clip-path="url(#z1c2)" '
       'd="M136 767L192 825L339 516"/>')


class RecordTest(unittest.TestCase):
    def test_strokes_come_in_the_sources_frame_counter_clockwise(self):
        record = animcjk.parse_svg(SVG)
        self.assertEqual(len(record["strokes"]), 2)
        for path in record["strokes"]:
            self.assertGreater(signed_area(parse_svg_path(path)), 0)
        xs_ys = [p for seg in parse_svg_path(record["strokes"][0]) for p in seg]
        self.assertEqual({y for _, y in xs_ys}, {800.0, 600.0})  # y up: 900 - y
        self.assertEqual(record["medians"][0], [[100.0, 800.0], [300.0, 600.0]])

    def test_the_press_before_a_stroke_sets_off_is_dropped_and_a_hook_is_kept(self):
        record = animcjk.parse_svg(SVG)
        self.assertEqual(record["medians"][1], [[192.0, 75.0], [339.0, 384.0]])
        hook = [[0.0, 0.0], [0.0, -400.0], [-60.0, -360.0]]  # a 竖钩: long, then the hook
        self.assertEqual(animcjk.without_press(hook), hook)

    def test_strokes_drawn_in_parts_or_without_centre_lines_are_not_read(self):
        self.assertIsNone(animcjk.parse_svg(SVG.replace('id="z1d2"', 'id="z1d1b"')))
        self.assertIsNone(animcjk.parse_svg(SVG.split("<path style")[0]))
        with self.assertRaises(ValueError):
            animcjk.y_up_path("M0 0l10 10Z")


class FakeSource:
    def __init__(self, counts):
        self._counts = counts

    def characters(self):
        return set(self._counts)

    def record(self, char):
        return {"strokes": ["M 0 0"] * self._counts[char], "medians": []}


class ChoiceTest(unittest.TestCase):
    def test_animcjk_serves_what_hanzi_writer_data_lacks_or_leaves_out(self):
        writer = FakeSource({"啰": 11, "苧": 9, "一": 1})
        data = source.StrokeData(writer, {
            "啰": {"strokes": ["M 0 0"] * 11, "medians": []},  # hanzi-writer-data's stands
            "苧": {"strokes": ["M 0 0"] * 8, "medians": []},  # the standard 8 strokes
            "浥": {"strokes": ["M 0 0"] * 10, "medians": []},
            "滫": {"strokes": ["M 0 0"] * 14, "medians": []},  # another form (13)
            "丌": {"strokes": ["M 0 0"] * 3, "medians": []},  # not in the table
        })
        self.assertEqual(source.added_hanzi(data), ["啰", "浥", "苧"])
        self.assertEqual(data.origin("啰"), source.WRITER_NAME)
        self.assertEqual(data.origin("浥"), source.ANIMCJK_NAME)
        excluded = source.excluded_hanzi(data, source.added_candidates(data))
        self.assertEqual(list(excluded), ["滫"])
        self.assertIn("animCJK draws 14 strokes", excluded["滫"])


class CandidateTest(unittest.TestCase):
    def test_runs_or_first_and_last_runs(self):
        self.assertEqual(candidates(4, 2, True), [[0, 1], [1, 2], [2, 3]])
        self.assertEqual(candidates(5, 3, False), [[0, 3, 4], [0, 1, 4]])


if __name__ == "__main__":
    unittest.main()
