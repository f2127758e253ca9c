# SPDX-License-Identifier: MIT
"""The two stroke-order references: animCJK's simplified-character SVGs and cnchar's order table.

Neither is needed by the build; the audit reads them from tools/.cache/.
"""

import json
import os
import re
import subprocess
import tarfile
from dataclasses import dataclass

from stroke_assets.outline import parse_svg_path

ANIMCJK_URL = "https://github.com/parsimonhi/animCJK"
ANIMCJK_FOLDER = "svgsZhHans"
CNCHAR_PACKAGE = "cnchar-order"
CNCHAR_VERSION = "3.2.6"
CNCHAR_TARBALL = f"{CNCHAR_PACKAGE}-{CNCHAR_VERSION}.tgz"
CNCHAR_SCRIPT = "package/cnchar.order.min.js"
# animCJK draws in a 1024 box with y down; the source box has y up with its top at 900.
TOP = 900

_STROKE = re.compile(r'<path id="z\d+d(\d+)[a-z]?" d="([^"]+)"')
_MEDIAN = re.compile(r'<path style="--d:[^"]*"[^>]*'
                     r'clip-path="url\(#z\d+c(\d+)[a-z]?\)" d="([^"]+)"')
_NUMBER = re.compile(r"-?\d+(?:\.\d+)?")


@dataclass
class RefStroke:
    contour: list  # segments, y up, as in the source
    median: list  # points, y up, from the start of the stroke


def _y_up(point):
    return (point[0], TOP - point[1])


def parse_animcjk_svg(text):
    """The strokes of one animCJK SVG in their order, in the source's frame."""
    outlines = {int(n): d for n, d in _STROKE.findall(text)}
    medians = {int(n): d for n, d in _MEDIAN.findall(text)}
    strokes = []
    for n in sorted(outlines):
        contour = [tuple(_y_up(p) for p in seg) for seg in parse_svg_path(outlines[n])]
        numbers = [float(v) for v in _NUMBER.findall(medians.get(n, ""))]
        median = [_y_up(p) for p in zip(numbers[0::2], numbers[1::2])]
        strokes.append(RefStroke(contour, median))
    return strokes


def animcjk_git_dir(cache_dir, given=None):
    """A git directory holding animCJK: the one given, or a shallow clone in the cache."""
    if given:
        return given
    path = os.path.join(cache_dir, "animCJK.git")
    if not os.path.exists(path):
        subprocess.run(["git", "clone", "--bare", "--depth", "1", ANIMCJK_URL, path], check=True)
    return path


def load_animcjk(git_dir, chars):
    """{char: [RefStroke, ...]} for the characters animCJK has, read in one git process."""
    listing = subprocess.run(
        ["git", f"--git-dir={git_dir}", "ls-tree", "HEAD", ANIMCJK_FOLDER + "/"],
        capture_output=True, text=True, check=True).stdout
    blobs = {}
    for line in listing.splitlines():
        meta, path = line.split("\t")
        stem = os.path.basename(path)[:-4]
        if path.endswith(".svg") and stem.isdigit():
            blobs[chr(int(stem))] = meta.split()[2]
    wanted = [c for c in chars if c in blobs]
    batch = subprocess.run(["git", f"--git-dir={git_dir}", "cat-file", "--batch"],
                           input="".join(blobs[c] + "\n" for c in wanted).encode(),
                           capture_output=True, check=True).stdout
    out, pos = {}, 0
    for char in wanted:
        header_end = batch.index(b"\n", pos)
        size = int(batch[pos:header_end].split()[2])
        body = batch[header_end + 1: header_end + 1 + size].decode("utf-8")
        pos = header_end + 1 + size + 1
        out[char] = parse_animcjk_svg(body)
    return out


def animcjk_commit(git_dir):
    return subprocess.run(["git", f"--git-dir={git_dir}", "rev-parse", "HEAD"],
                          capture_output=True, text=True, check=True).stdout.strip()


def cnchar_tarball(cache_dir):
    path = os.path.join(cache_dir, CNCHAR_TARBALL)
    if not os.path.exists(path):
        subprocess.run(["npm", "pack", f"{CNCHAR_PACKAGE}@{CNCHAR_VERSION}"], cwd=cache_dir,
                       check=True, capture_output=True)
    return path


def load_cnchar(tarball):
    """({char: letters}, {letter: stroke name}) from cnchar-order's script."""
    with tarfile.open(tarball, "r:gz") as tar:
        script = tar.extractfile(CNCHAR_SCRIPT).read().decode("utf-8")
    tables = [json.loads(m) for m in re.findall(r"JSON\.parse\('(.*?)'\)", script)]
    orders = next(t for t in tables if "一" in t)
    names = next(t for t in tables if "j" in t)
    return orders, {letter: entry["name"] for letter, entry in names.items()}
