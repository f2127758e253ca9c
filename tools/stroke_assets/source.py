# SPDX-License-Identifier: MIT
"""The pinned stroke data package and the supported characters.

The supported characters are the 6,763 of GB 2312 and the characters of 通用规范汉字表
(Unihan kTGH) outside GB 2312 that the stroke data has, less those whose strokes there are
not the standard's (excluded_hanzi says which and why). The stroke data is hanzi-writer-data,
and animCJK's for the characters of the table that hanzi-writer-data lacks or draws in
another form (StrokeData).
"""

import bz2
import functools
import hashlib
import json
import os
import subprocess
import tarfile

PACKAGE = "hanzi-writer-data"
VERSION = "2.0.1"
TARBALL = f"{PACKAGE}-{VERSION}.tgz"
TARBALL_SHA256 = "72baf3d82b114e60d6e40ea05f24d2262a05cd39d544e2f322ba2fceb7beff15"
LICENSE_NAME = "ARPHICPL.TXT"
WRITER_NAME = "hanzi-writer-data"
ANIMCJK_NAME = "animCJK"
UNIHAN_MAPPINGS = "/usr/share/unicode/Unihan_OtherMappings.txt.bz2"
UNIHAN_COUNTS = "/usr/share/unicode/Unihan_IRGSources.txt.bz2"
TOOLS_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# Characters of 通用规范汉字表 whose strokes in the data are faulty, each with its reason.
EXCLUSIONS = os.path.join(TOOLS_DIR, "stroke_exclusions.json")


def gb2312_hanzi():
    """The 6,763 characters of GB 2312 levels 1 and 2 (rows 0xB0-0xF7), by code point."""
    chars = []
    for row in range(0xB0, 0xF8):
        for cell in range(0xA1, 0xFF):
            try:
                chars.append(bytes((row, cell)).decode("gb2312"))
            except UnicodeDecodeError:
                pass  # the five unused cells at the end of row 0xD7
    chars.sort()
    return chars


def kt6763_bytes(chars):
    return "".join(chars).encode("gbk")


def unihan_first_values(path, field):
    """{char: the first value of `field`} from one of Debian's unicode-data Unihan files."""
    out = {}
    tag = f"\t{field}\t"
    with bz2.open(path, "rt", encoding="utf-8") as f:
        for line in f:
            if tag in line:
                code, _, value = line.rstrip("\n").split("\t")
                out[chr(int(code[2:], 16))] = value.split()[0]
    return out


@functools.lru_cache(maxsize=None)
def unihan_total_strokes(path=UNIHAN_COUNTS):
    """{char: kTotalStrokes} from Debian's unicode-data (the first value, the count for China)."""
    return {char: int(value) for char, value in unihan_first_values(path, "kTotalStrokes").items()}


@functools.lru_cache(maxsize=None)
def tgh_hanzi(path=UNIHAN_MAPPINGS):
    """The 8,105 characters of 通用规范汉字表: every character with a kTGH value in Unihan."""
    tag = "\tkTGH\t"
    with bz2.open(path, "rt", encoding="utf-8") as f:
        return frozenset(chr(int(line.split("\t")[0][2:], 16)) for line in f if tag in line)


def origin(src, char):
    """The name of the data the record of char comes from."""
    return src.origin(char) if hasattr(src, "origin") else WRITER_NAME


def load_exclusions(path=EXCLUSIONS):
    """{char: {data name: reason}} of tools/stroke_exclusions.json."""
    with open(path, encoding="utf-8") as f:
        table = json.load(f)["exclusions"]
    out = {}
    for char, entries in table.items():
        for name, reason in entries.items():
            if not reason:
                raise ValueError(f"exclusion of {char} from {name} gives no reason")
        out[char] = entries
    return out


def excluded_hanzi(src, candidates):
    """{char: reason} for the candidates left out: those the stroke data draws with another
    number of strokes than the standard counts (another form, as a 艹 of four strokes), and
    those tools/stroke_exclusions.json names for a fault in their strokes in that data."""
    counts = unihan_total_strokes()
    exclusions = load_exclusions()
    out = {}
    for char in candidates:
        name = origin(src, char)
        drawn = len(src.record(char)["strokes"])
        if drawn != counts.get(char):
            fault = (f"{name} draws {drawn} strokes, another form than the standard's "
                     f"{counts.get(char)} (Unihan kTotalStrokes)")
        elif name in exclusions.get(char, {}):
            fault = f"{name}: {exclusions[char][name]}"
        else:
            continue
        passed = src.passed_over(char) if hasattr(src, "passed_over") else []
        out[char] = "; ".join(passed + [fault])
    return out


def added_candidates(src):
    """The characters of 通用规范汉字表 outside GB 2312 that the stroke data has."""
    return sorted((tgh_hanzi() & src.characters()) - set(gb2312_hanzi()))


def added_hanzi(src):
    """The supported characters outside GB 2312, by code point: the candidates not excluded."""
    candidates = added_candidates(src)
    excluded = excluded_hanzi(src, candidates)
    return [c for c in candidates if c not in excluded]


def supported_hanzi(src):
    """Every supported character by code point: GB 2312's and the added ones."""
    return sorted(gb2312_hanzi() + added_hanzi(src))


class StrokeData:
    """hanzi-writer-data's records, and animCJK's for the characters of 通用规范汉字表 outside
    GB 2312 that hanzi-writer-data lacks or leaves out (another form); those animCJK draws in
    another form are left out in turn, by the same rules."""

    def __init__(self, writer, animcjk_records, radicals=None):
        self.writer = writer
        outside = tgh_hanzi() - set(gb2312_hanzi())
        taken = set(added_hanzi(writer))
        self._writer_excluded = excluded_hanzi(writer, added_candidates(writer))
        self._animcjk = {c: r for c, r in animcjk_records.items()
                         if c in outside and c not in taken}
        if radicals is not None:
            for char, record in self._animcjk.items():
                strokes = radicals(char, record)
                if strokes is not None:
                    record["radStrokes"] = strokes

    def characters(self):
        return self.writer.characters() | set(self._animcjk)

    def record(self, char):
        if char in self._animcjk:
            return self._animcjk[char]
        return self.writer.record(char)

    def origin(self, char):
        return ANIMCJK_NAME if char in self._animcjk else WRITER_NAME

    def from_animcjk(self):
        """The characters whose record is animCJK's, by code point."""
        return sorted(self._animcjk)

    def passed_over(self, char):
        """Why hanzi-writer-data's record of char is not taken, when animCJK's is."""
        if char in self._animcjk and char in self._writer_excluded:
            return [self._writer_excluded[char]]
        return []

    def license_text(self):
        return self.writer.license_text()


def kttgh_bytes(chars):
    return "".join(chars).encode("utf-8")


def _sha256(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def fetch_npm_tarball(cache_dir, package, version, sha256):
    """Returns the path of the verified tarball, fetching it with npm pack when absent."""
    os.makedirs(cache_dir, exist_ok=True)
    path = os.path.join(cache_dir, f"{package}-{version}.tgz")
    if not os.path.exists(path):
        done = subprocess.run(["npm", "pack", f"{package}@{version}"], cwd=cache_dir,
                              capture_output=True, text=True)
        if done.returncode != 0:
            raise SystemExit(f"npm pack {package}@{version} failed:\n{done.stderr}")
    digest = _sha256(path)
    if digest != sha256:
        raise SystemExit(f"{path}: sha256 {digest}, expected {sha256}")
    return path


def fetch_tarball(cache_dir):
    return fetch_npm_tarball(cache_dir, PACKAGE, VERSION, TARBALL_SHA256)


class StrokeSource:
    """Reads character records straight from the tarball."""

    def __init__(self, tarball_path):
        # Read whole in one pass: a gzip stream read out of order is decompressed again
        # from its start at every step back.
        with tarfile.open(tarball_path, "r:gz") as tar:
            self._members = {m.name: tar.extractfile(m).read() for m in tar if m.isfile()}

    def _read(self, name):
        return self._members.get("package/" + name)

    def characters(self):
        """Every character the package has a record of."""
        names = (n[len("package/"):-len(".json")] for n in self._members if n.endswith(".json"))
        return {n for n in names if len(n) == 1}

    def record(self, char):
        """{'strokes': [svg path, ...], 'medians': [[[x, y], ...], ...]} or None."""
        data = self._read(char + ".json")
        return None if data is None else json.loads(data)

    def license_text(self):
        return self._read(LICENSE_NAME)
