# SPDX-License-Identifier: MIT
"""The strokes of a character's radical, found where the stroke data names none.

Unihan files the character under a radical (kRSUnicode). hanzi-writer-data names the radical
strokes of the characters it has: those filed under the same radical are the references. The
radical has as many strokes as most references give it (Unihan's residual counts follow the
traditional form, so they cannot tell), and is written in one run of strokes when most
references write it so, else as a first run and a last (a radical that encloses, as 匚 or 囗
with its last stroke after the inside). Each such choice of strokes is compared stroke by
stroke, in order, with each reference's radical by place and shape (the cost of the
stroke-order audit's pairing); the choice nearest the closest references wins. The radical
check of tools/audit_strokes looks at the outcome with the others.
"""

import collections
import functools

from stroke_audit.matching import cost, describe

from .glyphs import Stroke, character_strokes
from .outline import parse_svg_path
from .source import UNIHAN_COUNTS, unihan_first_values
from .tables import remapped_radical

# References compared per character (the first by code point), and how many of the closest
# decide.
REFERENCES = 60
CLOSEST = 5


def unihan_radicals(path=UNIHAN_COUNTS):
    """{char: radical number as Unihan writes it, e.g. "149'"}, from the first kRSUnicode value."""
    return {char: value.split(".")[0]
            for char, value in unihan_first_values(path, "kRSUnicode").items()}


def candidates(count, size, one_run):
    """Index lists of `size` strokes among `count`: every run, or every first run joined to a
    last run."""
    if one_run:
        return [list(range(start, start + size)) for start in range(count - size + 1)]
    return [list(range(head)) + list(range(count - size + head, count))
            for head in range(1, size)]


class RadicalFinder:
    """Finds the radical strokes of records that name none, from writer's named radicals."""

    def __init__(self, writer, corrections, references):
        self._writer = writer
        self._corrections = corrections
        self._radicals = unihan_radicals()
        self._by_radical = {}
        for char in sorted(references):
            if char in self._radicals:
                self._by_radical.setdefault(self._radicals[char], []).append(char)

    @functools.lru_cache(maxsize=None)
    def _reference(self, char):
        """(the radical's strokes, their shapes, whether they are one run) of a reference."""
        record = self._writer.record(char)
        strokes = remapped_radical(record, self._corrections.get(char))
        if not strokes:
            return None
        shapes = [describe(s.contour, s.median)
                  for s in character_strokes(self._writer, char, self._corrections)]
        run = strokes == list(range(strokes[0], strokes[0] + len(strokes)))
        return [shapes[i] for i in strokes], run

    def __call__(self, char, record):
        """Indices of the radical strokes of char in the record's order, or None."""
        if char not in self._radicals:
            return None
        refs = [r for r in (self._reference(c) for c in self._by_radical.get(self._radicals[char], []))
                if r is not None][:REFERENCES]
        if not refs:
            return None
        # Unihan counts the residual strokes of the traditional form, so the radical's size is
        # the one most of its references have; so is whether it is written in one run.
        size = collections.Counter(len(shapes) for shapes, _ in refs).most_common(1)[0][0]
        refs = [(shapes, run) for shapes, run in refs if len(shapes) == size]
        one_run = sum(run for _, run in refs) * 2 >= len(refs)
        strokes = [Stroke(parse_svg_path(path), [tuple(p) for p in median])
                   for path, median in zip(record["strokes"], record["medians"], strict=True)]
        if size > len(strokes):
            return None
        shapes = [describe(s.contour, s.median) for s in strokes]

        def distance(chosen):
            each = sorted(sum(cost(shapes[i], ref[n]) for n, i in enumerate(chosen)) / size
                          for ref, _ in refs)
            return sum(each[:CLOSEST]) / len(each[:CLOSEST])

        return min(candidates(len(strokes), size, one_run), key=distance)
