# SPDX-License-Identifier: MIT
"""Names by component: finding a component by its shape and what its names override."""

import os
import sys
import unittest
from types import SimpleNamespace

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from stroke_names import components  # noqa: E402

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def strokes(*medians):
    return [SimpleNamespace(median=m) for m in medians]


# 几 drawn large on its own, and again small on the right of a character after a 竖
JI = strokes([(300, 800), (200, 200)], [(400, 800), (700, 800), (700, 250), (800, 150), (900, 250)])
SMALL_JI = [[(x // 2 + 500, y // 2) for x, y in s.median] for s in JI]


class ComponentTest(unittest.TestCase):
    def test_which_differences_the_component_settles(self):
        cases = [
            ("横折弯钩", "横斜钩", "family"), ("横斜钩", "横折弯钩", "family"),
            ("横折弯", "横折折", "family"), ("竖折撇", "竖折折", "family"),
            ("竖折", "竖弯", "family"), ("竖弯", "竖折", "family"), ("横钩", "横撇", "family"),
            ("卧钩", "斜钩", "family"), ("卧钩", "竖弯钩", "family"), ("斜钩", "竖提", "family"),
            ("点", "撇", "family"), ("撇", "竖", "family"),
            # never the other way: a 竖 of the component is no 撇 of the character
            ("竖", "撇", None), ("竖弯钩", "斜钩", None), ("竖提", "斜钩", None),
            ("横", "提", "positional"), ("捺", "点", "positional"),
            ("横折钩", "横", None), ("横", "横", "same"),
        ]
        for component_name, name, expected in cases:
            with self.subTest(f"{component_name} in the component, {name} in the character"):
                self.assertEqual(components.relation(component_name, name), expected)

    def test_a_component_small_in_a_character_takes_its_names(self):
        table = {"几": ["撇", "横折弯钩"]}
        data = {"几": JI, "机": strokes([(100, 900), (100, 100)], *SMALL_JI)}
        names = {"几": ["撇", "横斜钩"], "机": ["竖", "撇", "横斜钩"]}
        named, changes, found = components.apply(table, data, names)
        self.assertEqual(named["几"], ["撇", "横折弯钩"])  # the component alone, from the table
        self.assertEqual(named["机"], ["竖", "撇", "横折弯钩"])
        self.assertEqual([(f.char, f.start) for f in found], [("机", 1)])
        self.assertIn(("机", 3, "横斜钩", "横折弯钩", "几"), changes)

    def test_another_shape_or_another_stroke_is_not_the_component(self):
        table = {"几": ["撇", "横折弯钩"]}
        flat = strokes([(100, 900), (100, 100)], [(500, 400), (600, 400)],
                       [(500, 300), (900, 300), (900, 100)])
        data = {"几": JI, "口": flat}
        # same classes of names, but a 横 and a 横折: no match
        self.assertEqual(components.find(table, data, {"几": ["撇", "横折弯钩"],
                                                       "口": ["竖", "撇", "横斜钩"]}), [])
        # the right shape but a name outside the pairs: another component
        data["机"] = strokes([(100, 900), (100, 100)], *SMALL_JI)
        self.assertEqual(components.find(table, data, {"几": ["撇", "横折弯钩"],
                                                       "口": ["竖", "撇", "横斜钩"],
                                                       "机": ["竖", "撇", "竖折"]}), [])

    def test_a_component_on_the_left_reaches_the_foot(self):
        left = strokes([(100, 900), (100, 100)], [(400, 500), (400, 100)], [(600, 900), (900, 900)])
        self.assertTrue(components.on_the_left(left, 0, 1))
        self.assertFalse(components.on_the_left(left, 2, 1))  # on the right
        high = strokes([(100, 900), (100, 600)], [(100, 400), (900, 100)])
        self.assertFalse(components.on_the_left(high, 0, 1))  # on the left but high up

    def test_the_component_table_reads(self):
        left = {}
        table = components.load_components(components.components_path(TOOLS), left)
        self.assertEqual(table["殳"], ["撇", "横折弯", "横撇", "捺"])
        self.assertEqual(left["女<"], ("好", ["撇点", "撇", "提"]))
        for key, (_, names) in left.items():
            self.assertEqual(len(names), len(table[key[:-1]]), key)


if __name__ == "__main__":
    unittest.main()
