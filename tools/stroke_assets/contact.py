# SPDX-License-Identifier: MIT
"""Contact sheets of the characters taken from animCJK beside their neighbours in our set.

Each group shows one character taken from animCJK (on a tinted ground) and the two characters
drawn from hanzi-writer-data that Unihan files under the same radical with the nearest stroke
counts, all filled black at one size in the same em box, so a difference of weight, size or
form shows at a glance. Written to docs/added-characters/ by tools/build_assets.
"""

import os

from PIL import Image, ImageDraw

from .outline import flatten, rounded
from .pictures import _label_font
from .radical_match import unihan_radicals

CELL = 96
GROUPS_PER_ROW = 6
ROWS_PER_PAGE = 13
NEIGHBOURS = 2
GAP = 12
LABEL = 14
TINT = (255, 236, 236)
_TOP = 900


def neighbours(chars, others, counts):
    """{char: up to NEIGHBOURS characters of others under the same radical, nearest in stroke
    count first (then by code point)}."""
    radicals = unihan_radicals()
    by_radical = {}
    for other in sorted(others):
        by_radical.setdefault(radicals.get(other), []).append(other)
    out = {}
    for char in chars:
        pool = by_radical.get(radicals.get(char), [])
        out[char] = sorted(pool, key=lambda o: (abs(counts[o] - counts[char]), o))[:NEIGHBOURS]
    return out


def render_cell(contours, ground=(255, 255, 255)):
    scale = CELL / 1024
    image = Image.new("RGB", (CELL, CELL), ground)
    draw = ImageDraw.Draw(image)
    draw.rectangle([0, 0, CELL - 1, CELL - 1], outline=(200, 200, 200))
    for contour in contours:
        draw.polygon([(x * scale, (_TOP - y) * scale) for x, y in flatten(rounded(contour), 8)],
                     fill=(0, 0, 0))
    return image


def save_contact_sheets(strokes, chars, others, folder):
    """Pages contact-N.png in folder for chars (from animCJK) beside neighbours from others;
    strokes: {char: [Stroke]} of every character drawn."""
    os.makedirs(folder, exist_ok=True)
    for name in os.listdir(folder):
        if name.startswith("contact-") and name.endswith(".png"):
            os.remove(os.path.join(folder, name))
    counts = {c: len(ss) for c, ss in strokes.items()}
    near = neighbours(chars, others, counts)
    group_width = (1 + NEIGHBOURS) * CELL + GAP
    row_height = CELL + LABEL + GAP
    per_page = GROUPS_PER_ROW * ROWS_PER_PAGE
    font = _label_font(LABEL - 2)
    pages = [chars[i:i + per_page] for i in range(0, len(chars), per_page)]
    for number, page in enumerate(pages, 1):
        rows = (len(page) + GROUPS_PER_ROW - 1) // GROUPS_PER_ROW
        sheet = Image.new("RGB", (GROUPS_PER_ROW * group_width, rows * row_height), "white")
        draw = ImageDraw.Draw(sheet)
        for i, char in enumerate(page):
            x, y = (i % GROUPS_PER_ROW) * group_width, (i // GROUPS_PER_ROW) * row_height
            for k, shown in enumerate([char] + near[char]):
                ground = TINT if k == 0 else (255, 255, 255)
                cell = render_cell([s.contour for s in strokes[shown]], ground)
                sheet.paste(cell, (x + k * CELL, y))
                draw.text((x + k * CELL + CELL // 2, y + CELL + 1), f"U+{ord(shown):04X}",
                          fill=(90, 90, 90), font=font, anchor="mt")
        sheet.save(os.path.join(folder, f"contact-{number}.png"), optimize=True)
    return len(pages)
