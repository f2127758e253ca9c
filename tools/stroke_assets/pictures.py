# SPDX-License-Identifier: MIT
"""Pictures of a character's animation pieces: each piece filled in its own
translucent colour (an overlap would show darker, a gap white) and labelled
with its direction digit."""

import math
import os

from PIL import Image, ImageDraw, ImageFont

from .outline import flatten, rounded

PALETTE = [
    (230, 25, 75), (60, 180, 75), (0, 130, 200), (245, 130, 48), (145, 30, 180),
    (70, 190, 190), (240, 50, 230), (150, 150, 20), (0, 128, 128), (170, 110, 40),
    (128, 0, 0), (0, 0, 128), (128, 128, 0), (100, 100, 100),
]
FILL_ALPHA = 170
_LABEL_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
_TOP = 900  # source y of the top of the em box


def _label_font(size):
    if os.path.exists(_LABEL_FONT):
        return ImageFont.truetype(_LABEL_FONT, size)
    return ImageFont.load_default()


def _halfway(points):
    """The point halfway along a polyline."""
    lengths = [math.dist(a, b) for a, b in zip(points, points[1:])]
    remaining = sum(lengths) / 2
    for (a, b), length in zip(zip(points, points[1:]), lengths):
        if remaining <= length and length > 0:
            f = remaining / length
            return (a[0] + (b[0] - a[0]) * f, a[1] + (b[1] - a[1]) * f)
        remaining -= length
    return points[0]


def render_pieces(pieces, size=512):
    """An RGB picture of the pieces (as the animation font holds them) on white."""
    scale = size / 1024

    def to_px(p):
        return (p[0] * scale, (_TOP - p[1]) * scale)

    image = Image.new("RGBA", (size, size), (255, 255, 255, 255))
    for i, piece in enumerate(pieces):
        layer = Image.new("RGBA", image.size, (0, 0, 0, 0))
        ImageDraw.Draw(layer).polygon([to_px(p) for p in flatten(rounded(piece.contour), 12)],
                                      fill=PALETTE[i % len(PALETTE)] + (FILL_ALPHA,))
        image = Image.alpha_composite(image, layer)
    draw = ImageDraw.Draw(image)
    font = _label_font(max(12, size // 22))
    for piece in pieces:
        draw.text(to_px(_halfway(piece.median)), piece.digit, fill=(0, 0, 0), font=font,
                  anchor="mm", stroke_width=max(1, size // 200), stroke_fill=(255, 255, 255))
    return image.convert("RGB")


def save_piece_pictures(pieces_by_char, chars, folder, size=512):
    """Writes U<code>.png for each character; returns the file names."""
    os.makedirs(folder, exist_ok=True)
    names = []
    for char in chars:
        name = f"U{ord(char):04X}.png"
        render_pieces(pieces_by_char[char], size).save(os.path.join(folder, name), optimize=True)
        names.append(name)
    return names


def render_centre_lines(pieces, size=512):
    """The pieces as render_pieces draws them, with each piece's centre line on top: a dot
    where the brush sets down, an arrow where it lifts, so a reversed or corner-skipping
    line shows."""
    scale = size / 1024

    def to_px(p):
        return (p[0] * scale, (_TOP - p[1]) * scale)

    image = render_pieces(pieces, size)
    draw = ImageDraw.Draw(image)
    width = max(2, size // 170)
    for piece in pieces:
        points = [to_px(p) for p in piece.median]
        draw.line(points, fill=(0, 0, 0), width=width, joint="curve")
        x, y = points[0]
        r = width * 2
        draw.ellipse([x - r, y - r, x + r, y + r], fill=(0, 0, 0))
        (ax, ay), (bx, by) = points[-2], points[-1]
        angle = math.atan2(by - ay, bx - ax)
        head = [(bx, by)] + [(bx - 5 * r * math.cos(angle + s), by - 5 * r * math.sin(angle + s))
                             for s in (0.45, -0.45)]
        draw.polygon(head, fill=(0, 0, 0))
    return image


RADICAL_BLUE = (30, 144, 255)
_GRID_LINE = (128, 128, 0)


def render_order_sheet(contours, radical, cell=110, columns=8):
    """A stroke-order sheet: one box per stroke, each with the strokes written so far, the
    radical's strokes (indices into contours) in blue and the rest in black, on a grid of
    dashed centre lines."""
    gap = max(2, cell // 12)
    rows = (len(contours) + columns - 1) // columns
    width = gap + min(columns, len(contours)) * (cell + gap)
    image = Image.new("RGB", (width, gap + rows * (cell + gap)), (255, 255, 255))
    draw = ImageDraw.Draw(image)
    pad = cell * 0.08
    scale = (cell - 2 * pad) / 1024
    for count in range(1, len(contours) + 1):
        left = gap + (count - 1) % columns * (cell + gap)
        top = gap + (count - 1) // columns * (cell + gap)
        draw.rectangle([left, top, left + cell - 1, top + cell - 1], outline=_GRID_LINE)
        middle = cell // 2
        for t in range(0, cell, 6):
            draw.line([(left + t, top + middle), (left + min(t + 3, cell - 1), top + middle)],
                      fill=_GRID_LINE)
            draw.line([(left + middle, top + t), (left + middle, top + min(t + 3, cell - 1))],
                      fill=_GRID_LINE)
        for index, contour in enumerate(contours[:count]):
            points = [(left + pad + p[0] * scale, top + pad + (_TOP - p[1]) * scale)
                      for p in flatten(rounded(contour), 12)]
            draw.polygon(points, fill=RADICAL_BLUE if index in radical else (0, 0, 0))
    return image
