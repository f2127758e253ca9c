#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The sound checker accepts a well-made set and names each kind of fault.

Run: /usr/bin/python3 -m unittest discover -s tools/sounds
"""

import math
import os
import struct
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from check_sounds import check_sounds  # noqa: E402
from wave_format import MIN_FRAMES, SOUND_NAMES, wave_bytes  # noqa: E402


def tone(frames, amplitude=100, lead=800):
    """Stereo 8-bit data: `lead` silent frames, then a 200 Hz tone."""
    levels = [0] * lead + [round(amplitude * math.sin(2 * math.pi * 200 * i
                                                      / 8000))
                           for i in range(frames - lead)]
    return bytes(min(255, max(0, 128 + level)) for level in levels
                 for _channel in range(2))


GOOD = wave_bytes(tone(MIN_FRAMES))


def with_list_chunk(blob):
    listing = struct.pack("<4sI", b"LIST", 4) + b"INFO"
    body = blob[:36] + listing + blob[36:]
    return body[:4] + struct.pack("<I", len(body) - 8) + body[8:]


def with_mono_format(blob):
    return blob[:22] + struct.pack("<H", 1) + blob[24:]


def with_riff_size(blob, size):
    return blob[:4] + struct.pack("<I", size) + blob[8:]


FAULTS = [
    ("LIST chunk", with_list_chunk(GOOD), "follows"),
    ("mono format", with_mono_format(GOOD), "\"fmt \" chunk"),
    ("RIFF size", with_riff_size(GOOD, 100), "RIFF size"),
    ("cut short", GOOD[:-1000], "RIFF size"),
    ("too short", wave_bytes(tone(7000)), "lasts"),
    ("too long", wave_bytes(tone(16100)), "lasts"),
    ("clipped", wave_bytes(tone(MIN_FRAMES, amplitude=140)), "clipped"),
    ("quiet", wave_bytes(tone(MIN_FRAMES, amplitude=30)), "too quiet"),
    ("silent", wave_bytes(bytes([128]) * (2 * MIN_FRAMES)), "too quiet"),
    ("late start", wave_bytes(tone(MIN_FRAMES, lead=4000)), "before the"),
    ("not a header", b"RIFF", "shorter than the header"),
]


class CheckSoundsTest(unittest.TestCase):
    def setUp(self):
        self.assets = tempfile.TemporaryDirectory()
        self.sounds = os.path.join(self.assets.name, "sounds")
        os.mkdir(self.sounds)
        for name in SOUND_NAMES:
            self.write(name, GOOD)

    def tearDown(self):
        self.assets.cleanup()

    def write(self, name, blob):
        with open(os.path.join(self.sounds, name + ".wav"), "wb") as sound:
            sound.write(blob)

    def test_accepts_a_well_made_set(self):
        self.assertEqual(check_sounds(self.assets.name), [])

    def test_names_each_fault(self):
        for fault, blob, words in FAULTS:
            with self.subTest(fault):
                self.write("ZH", blob)
                errors = check_sounds(self.assets.name)
                self.assertTrue(errors)
                self.assertTrue(all("ZH.wav" in error for error in errors))
                self.assertTrue(any(words in error for error in errors),
                                errors)

    def test_reports_a_missing_sound(self):
        os.remove(os.path.join(self.sounds, "VN.wav"))
        errors = check_sounds(self.assets.name)
        self.assertEqual(len(errors), 1, errors)
        self.assertIn("VN.wav", errors[0])


if __name__ == "__main__":
    unittest.main()
