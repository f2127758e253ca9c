#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Check the 63 pinyin sounds: present, exact WAVE layout, length, loudness.

Usage: check_sounds.py <assets_dir>   (exit status 1 when anything is wrong)
"""

import math
import os
import sys

TOOLS_DIR = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, TOOLS_DIR)  # so the checker can load this file by path

from wave_format import (HEADER_BYTES, LEAST_FRAMES, MAX_FRAMES,  # noqa: E402
                         SAMPLE_RATE, SOUND_NAMES, header_errors)

# Levels are distances from the unsigned 8-bit zero level 128.
FULL_SCALE = 127
LEAST_PEAK = 64  # normalised sounds peak well above half scale
LEAST_RMS = 8  # about -24 dB: speech, not hiss or silence
QUIET = 4  # below this a sample counts as silence
MAX_LEAD_FRAMES = SAMPLE_RATE // 4  # the voice starts within 250 ms


def signal_errors(samples):
    levels = [sample - 128 for sample in samples]
    if not levels:
        return ["no samples"]
    errors = []
    peak = max(abs(level) for level in levels)
    rms = math.sqrt(sum(level * level for level in levels) / len(levels))
    if peak >= FULL_SCALE:
        errors.append("clipped: samples reach full scale")
    elif peak < LEAST_PEAK:
        errors.append(f"too quiet: peak {peak} of {FULL_SCALE}")
    if rms < LEAST_RMS:
        errors.append(f"nearly silent: RMS {rms:.1f}")
    first_loud = next((index for index, level in enumerate(levels)
                       if abs(level) > QUIET), len(levels))
    if first_loud // 2 > MAX_LEAD_FRAMES:
        errors.append(f"{first_loud / 2 / SAMPLE_RATE:.2f} s of silence "
                      "before the voice")
    return errors


def sound_errors(blob):
    errors = header_errors(blob)
    if errors:
        return errors
    frames = (len(blob) - HEADER_BYTES) // 2
    if not LEAST_FRAMES <= frames <= MAX_FRAMES:
        errors.append(f"lasts {frames / SAMPLE_RATE:.3f} s, not 1.0 to "
                      f"{MAX_FRAMES / SAMPLE_RATE:.2f} s")
    return errors + signal_errors(blob[HEADER_BYTES:])


def check_sounds(assets_dir):
    """Error messages about <assets_dir>/sounds; empty when all is well."""
    sound_dir = os.path.join(assets_dir, "sounds")
    errors = []
    for name in SOUND_NAMES:
        path = os.path.join(sound_dir, name + ".wav")
        try:
            with open(path, "rb") as sound:
                blob = sound.read()
        except OSError as error:
            errors.append(f"{path}: {error.strerror}")
            continue
        errors += [f"{path}: {message}" for message in sound_errors(blob)]
    return errors


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: check_sounds.py <assets_dir>")
    problems = check_sounds(sys.argv[1])
    for problem in problems:
        print(problem)
    print(f"sounds: {len(SOUND_NAMES)} checked, {len(problems)} problems")
    sys.exit(1 if problems else 0)
