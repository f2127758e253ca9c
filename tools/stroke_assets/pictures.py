# SPDX-License-Identifier: MIT
"""Pictures of a glyph's contours, each filled in its own colour and labelled."""

import os

from PIL import Image, ImageDraw, ImageFont

from .outline import flatten

PALETTE = [
    (230, 25, 75), (60, 180, 75), (0, 130, 200), (245, 130, 48), (145, 30, 180),
    (70, 190, 190), (240, 50, 230), (150, 150, 20), (0, 128, 128), (170, 110, 40),
    (128, 0, 0), (0, 0, 128), (128, 128, 0), (100, 100, 100),
]
_LABEL_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
_TOP = 900  # source y of the top of the em box


def _font(size):
    if os.path.exists(_LABEL_FONT):
        return ImageFont.truetype(_LABEL_FONT, size)
    return ImageFont.load_default()


def render(contours, labels, size=512, lines=()):
    """contours: lists of segments (source units); labels: (text, anchor point) per contour.

    lines: optional polylines drawn thin on top (for example medians).
    """
    scale = size / 1024
    image = Image.new("RGB", (size, size), "white")
    draw = ImageDraw.Draw(image)

    def to_px(p):
        return (p[0] * scale, (_TOP - p[1]) * scale)

    for i, contour in enumerate(contours):
        colour = PALETTE[i % len(PALETTE)]
        draw.polygon([to_px(p) for p in flatten(contour, 12)], fill=colour + (255,),
                     outline=(255, 255, 255))
    for line in lines:
        draw.line([to_px(p) for p in line], fill=(0, 0, 0), width=1)
    font = _font(max(12, size // 24))
    for text, anchor in labels:
        x, y = to_px(anchor)
        draw.text((x, y), text, fill=(0, 0, 0), font=font, anchor="mm",
                  stroke_width=2, stroke_fill=(255, 255, 255))
    return image
