#!/usr/bin/python3
"""Draws Kadenzo's icon, a pair of beamed eighth notes on a navy tile, in every form the program
and the desktop use:

    tools/draw-icon.py src/res/icon packaging/icons

writes src/res/icon/kadenzo.ico (32x32 and 16x16, each image stored in it as a PNG) and, in
packaging/icons, the PNGs of 16, 32 and 48 pixels and the SVG of the desktop's icon theme, and the
PNGs of 192 and 512 pixels and the maskable one of 512 pixels that the web build's site installs
with.

The 32-pixel image is drawn from the shapes below, four samples a pixel, in 16 colours with
every pixel either shown or transparent; the 16-pixel image is drawn by hand, pixel by pixel, so
that it still reads as notes at that size. The PNGs of 48 pixels and more are drawn from the shapes
too, in full colour, and the SVG is the same shapes as vectors.

Pillow (Debian's python3-pil) writes the images; only a developer who draws the icon again needs
it, so no package list names it: the script installs it with tools/ensure-packages."""

import argparse
import os
import subprocess

# The 16 colours, as (red, green, blue).
PALETTE = [
    (0, 0, 0),  # 0 under transparent pixels
    (26, 54, 107),  # 1 tile
    (15, 30, 64),  # 2 tile edge
    (255, 255, 255),  # 3 notes
    (141, 155, 181),  # 4 half note, half tile
    (84, 105, 144),  # 5 a quarter note
    (198, 205, 218),  # 6 three quarters note
    (60, 82, 128),  # 7 half edge, half tile
] + [(0, 0, 0)] * 8

SMALL = """
..222222222222..
.21111111111112.
2111111111133312
2111113333333312
2111113333311312
2111113111111312
2111113111111312
2111113111111312
2111113111111312
2111113111133312
2111333111333312
2113333111333112
2113331111111112
2111111111111112
.21111111111112.
..222222222222..
"""


def rounded_square(x, y, low, high, radius):
    cx = min(max(x, low + radius), high - radius)
    cy = min(max(y, low + radius), high - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius**2 and low <= x <= high and low <= y <= high


def ellipse(x, y, cx, cy, rx, ry, tilt):
    dx, dy = x - cx, y - cy
    u, v = dx + tilt * dy, dy - tilt * dx
    return (u / rx) ** 2 + (v / ry) ** 2 <= 1


# The shapes, on a 32-unit square; the SVG repeats them (keep the two in step).
def notes(x, y):
    head = ellipse(x, y, 10.0, 23.5, 4.2, 3.0, -0.35) or ellipse(x, y, 21.5, 21.0, 4.2, 3.0, -0.35)
    stems = (12.6 <= x <= 14.4 and 8 <= y <= 23) or (24.1 <= x <= 25.9 and 5.5 <= y <= 20.5)
    beam_top = 8.0 - (x - 12.6) * (2.5 / 13.3)
    beam = 12.6 <= x <= 25.9 and beam_top <= y <= beam_top + 4.0
    return head or stems or beam


def draw_large(size=32, samples=4):
    pixels, mask = [], []
    for py in range(size):
        row, mask_row = [], []
        for px in range(size):
            tile = note = edge = 0
            for sy in range(samples):
                for sx in range(samples):
                    x = px + (sx + 0.5) / samples
                    y = py + (sy + 0.5) / samples
                    if rounded_square(x, y, 1, 31, 6):
                        tile += 1
                        if not rounded_square(x, y, 2, 30, 5):
                            edge += 1
                        elif notes(x, y):
                            note += 1
            total = samples * samples
            mask_row.append(0 if tile * 2 >= total else 1)
            if tile * 2 < total:
                row.append(0)
            elif edge * 2 >= tile:
                row.append(2)
            else:
                share = note / tile
                row.append(
                    3
                    if share > 0.85
                    else 6
                    if share > 0.6
                    else 4
                    if share > 0.35
                    else 5
                    if share > 0.12
                    else 7
                    if edge
                    else 1
                )
        pixels.append(row)
        mask.append(mask_row)
    return pixels, mask


def draw_small():
    rows = SMALL.strip().splitlines()
    pixels = [[0 if c == "." else int(c) for c in row] for row in rows]
    mask = [[1 if c == "." else 0 for c in row] for row in rows]
    return pixels, mask


def rgba_image(rows):
    """rows of (red, green, blue, alpha) as a Pillow image."""
    from PIL import Image  # only once main has made sure Pillow is installed

    image = Image.new("RGBA", (len(rows[0]), len(rows)))
    image.putdata([pixel for row in rows for pixel in row])
    return image


def paletted_rgba(pixels, mask):
    return [
        [PALETTE[p] + (0 if m else 255,) for p, m in zip(row, mask_row)]
        for row, mask_row in zip(pixels, mask)
    ]


def tile_colour(x, y):
    """The icon's colour at a point of the 32-unit square, or None outside the tile."""
    if not rounded_square(x, y, 1, 31, 6):
        return None
    inner = rounded_square(x, y, 1.7, 30.3, 5.3)
    return PALETTE[3] if inner and notes(x, y) else PALETTE[1] if inner else PALETTE[2]


# A system cuts a maskable icon to a shape of its own, which may be as small as the circle of 80 %
# of the icon's width; the notes reach 14.4 units from the centre, so shrunk to 0.8 they stay
# 11.5 units in, inside that circle's 12.8.
MASKABLE_NOTES_SCALE = 0.8


def maskable_colour(x, y):
    """The colour of the maskable icon: the tile fills the square, the notes shrunk around the
    centre; the system draws the tile's outline."""
    u = 16 + (x - 16) / MASKABLE_NOTES_SCALE
    v = 16 + (y - 16) / MASKABLE_NOTES_SCALE
    return PALETTE[3] if notes(u, v) else PALETTE[1]


def draw_rgba(size, colour_at=tile_colour, samples=4):
    """The shapes at any size, each pixel the mean colour of its samples."""
    scale = 32 / size
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            colours = []
            for sy in range(samples):
                for sx in range(samples):
                    x = (px + (sx + 0.5) / samples) * scale
                    y = (py + (sy + 0.5) / samples) * scale
                    colour = colour_at(x, y)
                    if colour is not None:
                        colours.append(colour)
            if not colours:
                row.append((0, 0, 0, 0))
                continue
            mean = [sum(c[i] for c in colours) // len(colours) for i in range(3)]
            row.append(tuple(mean) + (255 * len(colours) // (samples * samples),))
        rows.append(row)
    return rows


SVG = """<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
  <title>Kadenzo</title>
  <rect x="1.35" y="1.35" width="29.3" height="29.3" rx="5.65" fill="#1a366b" stroke="#0f1e40" stroke-width="0.7"/>
  <g fill="#ffffff">
    <ellipse cx="10" cy="23.5" rx="4.2" ry="3" transform="rotate(-19.3 10 23.5)"/>
    <ellipse cx="21.5" cy="21" rx="4.2" ry="3" transform="rotate(-19.3 21.5 21)"/>
    <rect x="12.6" y="8" width="1.8" height="15"/>
    <rect x="24.1" y="5.5" width="1.8" height="15"/>
    <polygon points="12.6,8 25.9,5.5 25.9,9.5 12.6,12"/>
  </g>
</svg>
"""  # noqa: E501 (the lines of packaging/icons/kadenzo.svg as they stand)


def main():
    parser = argparse.ArgumentParser(
        description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter
    )
    parser.add_argument("ico_dir", help="the folder of kadenzo.ico (src/res/icon)")
    parser.add_argument("theme_dir", help="the folder of the desktop's icons (packaging/icons)")
    args = parser.parse_args()
    subprocess.run(
        [
            os.path.join(os.path.dirname(os.path.abspath(__file__)), "ensure-packages"),
            "python3-pil",
        ],
        check=True,
    )
    large, small = (rgba_image(paletted_rgba(*image)) for image in (draw_large(), draw_small()))
    # Pillow stores an ICO's images as PNG, which the system has read since Windows Vista, and
    # Wine, Qt and NSIS read too.
    large.save(
        os.path.join(args.ico_dir, "kadenzo.ico"),
        format="ICO",
        sizes=[(32, 32), (16, 16)],
        append_images=[small],
    )
    for size, image in ((16, small), (32, large)):
        image.save(os.path.join(args.theme_dir, f"kadenzo-{size}.png"), format="PNG")
    for name, size, colour_at in (
        ("48", 48, tile_colour),
        ("192", 192, tile_colour),
        ("512", 512, tile_colour),
        ("maskable-512", 512, maskable_colour),
    ):
        rgba_image(draw_rgba(size, colour_at)).save(
            os.path.join(args.theme_dir, f"kadenzo-{name}.png"), format="PNG"
        )
    with open(os.path.join(args.theme_dir, "kadenzo.svg"), "w", encoding="utf-8") as out:
        out.write(SVG)


if __name__ == "__main__":
    main()
