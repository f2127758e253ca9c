#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Generate the 63 pinyin sounds from readings.tsv with espeak-ng and sox.

Usage: make_sounds.py <assets_dir>   writes <assets_dir>/sounds/<NAME>.wav

Each sound is a plain RIFF WAVE file: a 16-byte "fmt " chunk (PCM, 2 channels,
8000 Hz, 8-bit unsigned) followed directly by the "data" chunk. Initials are
read short and padded to 1.019 s (16,344 bytes); finals and whole syllables
are read slowly and stretched, then padded to at least that length.

Made with eSpeak NG 1.51 and SoX v14.4.2 (Debian 12). Both are deterministic
and dither is off, so a rerun with these versions gives byte-identical files;
other versions may differ slightly in sound.
"""

import os
import subprocess
import sys
import tempfile

TOOLS_DIR = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, TOOLS_DIR)  # so the pipeline can load this file by path

from wave_format import (FRAME_BYTES, MAX_FRAMES, MIN_FRAMES,  # noqa: E402
                         SAMPLE_RATE, SOUND_NAMES, wave_bytes)

READINGS = os.path.join(TOOLS_DIR, "readings.tsv")

VOICE = "cmn-latn-pinyin"
EXPECTED_VERSIONS = {"espeak-ng": "1.51", "sox": "v14.4.2"}

# Words per minute handed to espeak-ng and the tempo factor applied after it:
# initials stay light and short, finals and whole syllables are drawn out.
SPEECH = {
    "initial": {"rate": 110, "tempo": None},
    "final": {"rate": 80, "tempo": 0.8},
    "whole": {"rate": 80, "tempo": 0.8},
}

LEAD_FRAMES = SAMPLE_RATE * 8 // 100  # 80 ms before the voice starts
TAIL_FRAMES = SAMPLE_RATE * 25 // 100  # at least 250 ms after it ends
SILENCE = 0x80  # unsigned 8-bit zero level


def load_readings(path=READINGS):
    """Returns [(name, group, pinyin, espeak_text)] in table order."""
    readings = []
    with open(path, encoding="utf-8") as table:
        for line in table:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            name, group, pinyin, text = line.split("\t")
            if group not in SPEECH:
                raise ValueError(f"{name}: unknown group {group!r}")
            readings.append((name, group, pinyin, text))
    names = sorted(name for name, *_ in readings)
    if names != sorted(SOUND_NAMES):
        raise ValueError(f"{path} does not name each sound exactly once")
    return readings


def tool_version(command):
    result = subprocess.run([command, "--version"], capture_output=True,
                            text=True, check=True)
    words = result.stdout.split()
    if command == "espeak-ng":
        return words[words.index("NG") + 2]
    return words[words.index("SoX") + 1]


def warn_on_other_versions():
    for command, expected in EXPECTED_VERSIONS.items():
        found = tool_version(command)
        if found != expected:
            print(f"warning: {command} {found} (the committed sounds were "
                  f"made with {expected}); output may differ",
                  file=sys.stderr)


def speak(text, rate, wav_path):
    subprocess.run(["espeak-ng", "-v", VOICE, "-s", str(rate), "-w",
                    wav_path, text], check=True)


def shape(wav_path, tempo):
    """Trims silence, stretches, resamples and normalises; returns raw
    8-bit unsigned stereo frames of the voice alone."""
    # Trim each end while reversed, fading it in: that is the fade-out.
    trim_end = ["silence", "1", "0.002", "0.05%", "fade", "q", "0.02",
                "reverse"]
    effects = ["reverse"] + trim_end + ["silence", "1", "0.002", "0.05%",
                                        "fade", "q", "0.005"]
    if tempo:
        effects += ["tempo", "-s", str(tempo)]
    effects += ["rate", "-v", str(SAMPLE_RATE), "gain", "-n", "-1",
                "channels", "2"]
    result = subprocess.run(
        ["sox", "-V1", "-D", wav_path, "-t", "raw", "-e", "unsigned-integer",
         "-b", "8", "-c", "2", "-r", str(SAMPLE_RATE), "-"] + effects,
        capture_output=True, check=True)
    return result.stdout


def pad(voice):
    frames = len(voice) // FRAME_BYTES
    total = max(MIN_FRAMES, LEAD_FRAMES + frames + TAIL_FRAMES)
    if total > MAX_FRAMES:
        raise ValueError(f"voice of {frames} frames is too long")
    lead = bytes([SILENCE]) * (LEAD_FRAMES * FRAME_BYTES)
    tail = bytes([SILENCE]) * ((total - LEAD_FRAMES - frames) * FRAME_BYTES)
    return lead + voice[:frames * FRAME_BYTES] + tail


def make_sound(group, text, scratch_dir):
    speech = SPEECH[group]
    raw_path = os.path.join(scratch_dir, "speech.wav")
    speak(text, speech["rate"], raw_path)
    return wave_bytes(pad(shape(raw_path, speech["tempo"])))


def main(assets_dir):
    warn_on_other_versions()
    out_dir = os.path.join(assets_dir, "sounds")
    os.makedirs(out_dir, exist_ok=True)
    with tempfile.TemporaryDirectory() as scratch_dir:
        for name, group, _pinyin, text in load_readings():
            sound = make_sound(group, text, scratch_dir)
            with open(os.path.join(out_dir, name + ".wav"), "wb") as out:
                out.write(sound)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: make_sounds.py <assets_dir>")
    main(sys.argv[1])
