# SPDX-License-Identifier: MIT
"""The classifier's rules on drawn centre lines (font units, y up)."""

import math
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from stroke_names import classify, reference, strokes  # noqa: E402

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(os.path.dirname(TOOLS), "assets")


class ClassifyTest(unittest.TestCase):
    def test_one_name_per_shape(self):
        cases = {
            "横": [(100, 400), (800, 420)],
            "提": [(100, 200), (600, 500)],
            "竖": [(500, 800), (500, 100)],
            "撇": [(600, 800), (250, 250)],
            "捺": [(250, 800), (750, 300)],
            "点": [(400, 600), (500, 500)],
            "横折": [(100, 700), (700, 700), (700, 100)],
            "竖钩": [(500, 800), (500, 100), (400, 180)],
            "横折钩": [(100, 700), (700, 700), (700, 100), (600, 180)],
            "竖提": [(300, 800), (300, 200), (500, 350)],
            "撇点": [(500, 800), (300, 500), (600, 250)],
            "竖折折钩": [(200, 800), (200, 500), (700, 500), (700, 100), (600, 180)],
        }
        for name, median in cases.items():
            with self.subTest(name):
                self.assertEqual(classify.name(median), name)

    def test_pairs_one_letter_of_the_reference_stands_for(self):
        # cnchar-order has one letter for each pair; the shape tells them apart. The pairs the
        # shape does not settle in our stroke data (横折折 or 横折弯, 横折弯钩 or 横斜钩, 斜钩
        # or 卧钩) the component does (test_components).
        pairs = [
            ("横撇", [(200, 700), (600, 700), (350, 450)], "横钩", [(200, 700), (700, 700), (640, 640)]),
            ("竖折折", [(300, 800), (300, 550), (600, 550), (600, 200)],
             "竖折撇", [(300, 800), (300, 550), (600, 550), (350, 200)]),
            ("横折弯钩", [(200, 800), (500, 800), (480, 400), (500, 300), (560, 260), (800, 260),
                      (820, 380)],
             "横折钩", [(200, 800), (500, 800), (500, 300), (420, 360)]),
        ]
        for first, first_line, second, second_line in pairs:
            with self.subTest(f"{first} or {second}"):
                self.assertEqual(classify.name(first_line), first)
                self.assertEqual(classify.name(second_line), second)

    def test_the_outline_tells_a_turn_from_a_curve(self):
        # One centre line, down then right (y up), under two outlines 60 units wide: one
        # turns at a corner where the brush pauses (竖折, as 山), the other rounds its outer
        # side off (竖弯, as 西).
        median = [(300, 800), (300, 500), (300, 300), (500, 300), (700, 300)]
        square = [(270, 800), (330, 800), (330, 330), (700, 330), (700, 270), (290, 262),
                  (240, 240), (262, 290)]
        arc = [(270 + 100 * (1 - math.cos(math.radians(a))), 370 - 100 * math.sin(math.radians(a)))
               for a in range(0, 91, 10)]
        rounded = [(270, 800), (330, 800), (330, 330), (700, 330), (700, 270)] + arc[::-1]
        rounded = [(x, y) for x, y in rounded if not (x < 370 and y < 270)]
        self.assertEqual(classify.name(median, square), "竖折")
        self.assertEqual(classify.name(median, rounded), "竖弯")
        def fill(outline):
            return classify.outline_corner_fill([(x, -y) for x, y in outline],
                                                [(x, -y) for x, y in median],
                                                (300, -800), (300, -300), (700, -300))
        self.assertGreater(fill(square), classify.CORNER_FILLED)
        self.assertLess(fill(rounded), 0.1)
        # Without an outline the centre line's own bend decides: the right angle turns, a
        # bend of radius 100 curves.
        self.assertEqual(classify.name(median), "竖折")
        bend = [(400 - 100 * math.cos(math.radians(a)), 400 - 100 * math.sin(math.radians(a)))
                for a in range(0, 91, 5)]
        self.assertEqual(classify.name([(300, 900)] + bend + [(800, 300)]), "竖弯")

    def test_strokes_of_the_assets_either_side_of_the_filled_corner(self):
        # The committed strokes nearest the line between a turn and a curve, each as its
        # component names it: 酉's 竖弯 (as in 西) fills 0.78 of the square beyond its
        # corner, the 竖折 of 缶 in 绹 0.81; 矞's 竖弯 and 山's 竖折 lie far either side.
        cases = [("酉", 5, "竖弯", 0.75, 0.8), ("绹", 10, "竖折", 0.8, 0.85),
                 ("矞", 9, "竖弯", 0.3, 0.5), ("山", 2, "竖折", 1.0, 1.0)]
        loaded = strokes.load_strokes(ASSETS, {char for char, *_ in cases})
        for char, number, expected, low, high in cases:
            with self.subTest(f"{char} {number}"):
                stroke = loaded[char][number - 1]
                parts = classify.Parts(stroke.median)
                self.assertEqual(parts.sectors, ["S", "E"])
                fill = classify.outline_corner_fill(
                    [(x, -y) for x, y in stroke.contour], [(x, -y) for x, y in stroke.median],
                    *parts.ends)
                self.assertGreaterEqual(fill, low)
                self.assertLessEqual(fill, high)
                self.assertEqual(classify.name(stroke.median, stroke.contour), expected)

    def test_every_centre_line_gets_a_name(self):
        odd = [(100, 100), (120, 900), (130, 100), (800, 120), (100, 500)]
        self.assertIn(classify.name(odd), reference.LETTERS["c"] + list(classify.HOOKED.values())
                      + [n for pair in classify.FOLDS.values() for n in pair])

    def test_a_letter_for_two_names_agrees_with_either(self):
        self.assertTrue(reference.agrees("横钩", "e"))
        self.assertTrue(reference.agrees("横撇", "e"))
        self.assertFalse(reference.agrees("横折", "e"))
        self.assertEqual(reference.reference_name("b", "竖提", [(0, 0), (0, 1)]), "竖弯")
        self.assertEqual(reference.reference_name("b", "撇折", [(0, 0), (0, 1)]), "竖折")


if __name__ == "__main__":
    unittest.main()
