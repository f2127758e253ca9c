# SPDX-License-Identifier: MIT
"""The classifier's rules on drawn centre lines (font units, y up)."""

import math
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from stroke_names import classify, reference  # noqa: E402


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
