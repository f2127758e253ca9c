# SPDX-License-Identifier: MIT
"""The word dictionary of the running-text converter: words whose readings the character
defaults alone would get wrong, with their pinyin.

Source: the word lists (dict2 to dict5) of the npm package pinyin-pro, MIT licensed (its
LICENSE is kept as assets/PINYIN-PRO-LICENSE.txt), and our own list tools/pinyin_words.txt,
which wins where both name a word. 一 and 不 are stored in their base tone: the converter
applies their tone changes itself when asked.
"""

import re
import tarfile

from stroke_assets.source import fetch_npm_tarball

from .readings import tab_separated

PACKAGE = "pinyin-pro"
VERSION = "3.29.4"
TARBALL_SHA256 = "433bc66ce6bcc23ff293b268a39452461e92987b9a13eefb7242cbe3103998cd"
CHARACTER_LIST = "package/dist/esm/data/dict1.mjs"
WORD_LISTS = [f"package/dist/esm/data/dict{n}.mjs" for n in range(2, 6)]
LICENSE_MEMBER = "package/LICENSE"
LICENSE_NAME = "PINYIN-PRO-LICENSE.txt"
WORDS_FILE = "data/pywords"
# Words and single characters that read otherwise in classical verse and prose (为 wéi, 一骑
# yī jì), from tools/pinyin_classical.txt; the converter looks there first in such texts.
CLASSICAL_FILE = "data/pyclassical"

_ENTRY = re.compile(r"^\s+['\"]?([^\s:'\"]+)['\"]?:\s*['\"]([^'\"]+)['\"],?\s*$")
_CHARACTER_ENTRY = re.compile(r"^\s+'?([^:'\n]+)'?: \[([^\]]*)\]", re.M)
_BASE_TONE = {"一": {"yí": "yī", "yì": "yī"}, "不": {"bú": "bù"}}


def fetch_tarball(cache_dir):
    return fetch_npm_tarball(cache_dir, PACKAGE, VERSION, TARBALL_SHA256)


def package_words(tarball):
    """({word: [syllables]}, licence bytes) from the package."""
    words = {}
    with tarfile.open(tarball, "r:gz") as tar:
        for member in WORD_LISTS:
            for line in tar.extractfile(member).read().decode("utf-8").splitlines():
                m = _ENTRY.match(line)
                if m:
                    words[m.group(1)] = m.group(2).split()
        licence = tar.extractfile(LICENSE_MEMBER).read()
    return words, licence


def package_first_readings(tarball):
    """{char: the reading pinyin-pro gives it in running text when no word decides}."""
    with tarfile.open(tarball, "r:gz") as tar:
        text = tar.extractfile(CHARACTER_LIST).read().decode("utf-8")
    first = {}
    for m in _CHARACTER_ENTRY.finditer(text):
        reading = m.group(1).split()[0]
        for char in re.findall(r"'([^']+)'", m.group(2)):
            first[char] = reading
    return first


def own_words(path):
    """Lines "word<TAB>pinyin<TAB>why"; '#' starts a comment line. A 儿 that only adds 儿化
    to the syllable before it reads "r" (一会儿 yī huì r)."""
    return {word: pinyin.split()
            for word, pinyin, _ in tab_separated(path, "word, pinyin and reason")}


def base_tones(word, syllables):
    return [_BASE_TONE.get(c, {}).get(s, s) for c, s in zip(word, syllables)]


def merged(package, own):
    table = {}
    for word, syllables in list(package.items()) + list(own.items()):
        if len(syllables) != len(word):
            continue  # a few entries carry erhua or Latin letters; none is needed
        table[word] = base_tones(word, syllables)
    return table


def words_bytes(table):
    """Lines "银行|yín háng", sorted by word; UTF-8, LF ended."""
    return "".join(f"{w}|{' '.join(table[w])}\n" for w in sorted(table)).encode("utf-8")
