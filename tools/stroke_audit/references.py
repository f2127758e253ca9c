# SPDX-License-Identifier: MIT
"""The two stroke-order references: animCJK's simplified-character SVGs and cnchar's order table.

animCJK is read as the build reads it (stroke_assets.animcjk, at its pinned commit); cnchar is
not needed by the build, and the audit fetches it into tools/.cache/.
"""

import json
import os
import re
import subprocess
import tarfile
from dataclasses import dataclass

from stroke_assets import animcjk
from stroke_assets.outline import parse_svg_path

ANIMCJK_URL = animcjk.URL
ANIMCJK_FOLDER = animcjk.FOLDER
CNCHAR_PACKAGE = "cnchar-order"
CNCHAR_VERSION = "3.2.6"
CNCHAR_TARBALL = f"{CNCHAR_PACKAGE}-{CNCHAR_VERSION}.tgz"
CNCHAR_SCRIPT = "package/cnchar.order.min.js"


@dataclass
class RefStroke:
    contour: list  # segments, y up, as in the source
    median: list  # points, y up, from the start of the stroke


def load_animcjk(git_dir, chars):
    """{char: [RefStroke, ...]} for the characters animCJK draws, at its pinned commit."""
    return {char: [RefStroke(parse_svg_path(path), [tuple(p) for p in median])
                   for path, median in zip(record["strokes"], record["medians"])]
            for char, record in animcjk.load_records(git_dir, chars).items()}


def animcjk_commit(git_dir):
    return animcjk.COMMIT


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
