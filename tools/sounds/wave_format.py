# SPDX-License-Identifier: MIT
"""The one WAVE layout every pinyin sound uses, written and checked here.

"RIFF" size "WAVE", a 16-byte "fmt " chunk (PCM, 2 channels, 8000 Hz,
8-bit unsigned, block align 2), then directly the "data" chunk.
"""

import struct

# One sound per button of the pinyin chart, named by its caption in capitals.
SOUND_NAMES = (
    "A", "AI", "AN", "ANG", "AO", "B", "C", "CH", "CHI", "CI", "D", "E", "EI",
    "EN", "ENG", "ER", "F", "G", "H", "I", "IE", "IN", "ING", "IU", "J", "K",
    "L", "M", "N", "O", "ONG", "OU", "P", "Q", "R", "RI", "S", "SH", "SHI",
    "SI", "T", "U", "UI", "UN", "V", "VE", "VN", "W", "WU", "X", "Y", "YE",
    "YI", "YIN", "YING", "YU", "YUAN", "YUE", "YUN", "Z", "ZH", "ZHI", "ZI")

SAMPLE_RATE = 8000
CHANNELS = 2
BITS = 8
FRAME_BYTES = CHANNELS * BITS // 8
BYTE_RATE = SAMPLE_RATE * FRAME_BYTES
HEADER_BYTES = 44

MIN_FRAMES = 8150  # 16,344-byte files, the length of the short initials
MAX_FRAMES = SAMPLE_RATE * 201 // 100  # 2.01 s
LEAST_FRAMES = SAMPLE_RATE  # shortest length accepted: 1.0 s

FMT_CHUNK = struct.pack("<4sIHHIIHH", b"fmt ", 16, 1, CHANNELS, SAMPLE_RATE,
                        BYTE_RATE, FRAME_BYTES, BITS)


def wave_bytes(data):
    """A complete file around `data`, whole frames of 8-bit stereo."""
    if len(data) % FRAME_BYTES:
        raise ValueError("data is not a whole number of frames")
    return (struct.pack("<4sI4s", b"RIFF", HEADER_BYTES - 8 + len(data),
                        b"WAVE") + FMT_CHUNK +
            struct.pack("<4sI", b"data", len(data)) + data)


def header_errors(blob):
    """What is wrong with the layout of a file's bytes; empty when none."""
    if len(blob) < HEADER_BYTES:
        return [f"only {len(blob)} bytes, shorter than the header"]
    errors = []
    riff, riff_size, wave = struct.unpack_from("<4sI4s", blob, 0)
    if riff != b"RIFF" or wave != b"WAVE":
        errors.append("not a RIFF WAVE file")
    if riff_size != len(blob) - 8:
        errors.append(f"RIFF size {riff_size}, file holds {len(blob) - 8}")
    if blob[12:36] != FMT_CHUNK:
        errors.append("\"fmt \" chunk is not 16-byte PCM, 2 channels, "
                      "8000 Hz, 8 bits, block align 2")
    data_id, data_size = struct.unpack_from("<4sI", blob, 36)
    if data_id != b"data":
        errors.append(f"chunk {data_id!r} follows \"fmt \", not \"data\"")
    elif data_size != len(blob) - HEADER_BYTES:
        errors.append(f"data size {data_size}, file holds "
                      f"{len(blob) - HEADER_BYTES}")
    elif data_size % FRAME_BYTES:
        errors.append(f"data size {data_size} is not whole frames")
    return errors
