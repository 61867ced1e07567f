#!/usr/bin/env python3
"""Draws Kadenzo's icon, a pair of beamed eighth notes on a navy tile, and writes it as an ICO
file with a 32x32 and a 16x16 image, each 4 bits per pixel with a 1-bit transparency mask.

    tools/draw-icon.py src/res/icon/kadenzo.ico

The 32-pixel image is drawn from the shapes below, four samples a pixel; the 16-pixel image is
drawn by hand, pixel by pixel, so that it still reads as notes at that size."""

import struct
import sys

# The 16 colours, as (red, green, blue).
PALETTE = [
    (0, 0, 0),        # 0 under transparent pixels
    (26, 54, 107),    # 1 tile
    (15, 30, 64),     # 2 tile edge
    (255, 255, 255),  # 3 notes
    (141, 155, 181),  # 4 half note, half tile
    (84, 105, 144),   # 5 a quarter note
    (198, 205, 218),  # 6 three quarters note
    (60, 82, 128),    # 7 half edge, half tile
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
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2 and low <= x <= high and low <= y <= high


def ellipse(x, y, cx, cy, rx, ry, tilt):
    dx, dy = x - cx, y - cy
    u, v = dx + tilt * dy, dy - tilt * dx
    return (u / rx) ** 2 + (v / ry) ** 2 <= 1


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
                row.append(3 if share > 0.85 else 6 if share > 0.6 else 4 if share > 0.35
                           else 5 if share > 0.12 else 7 if edge else 1)
        pixels.append(row)
        mask.append(mask_row)
    return pixels, mask


def draw_small():
    rows = SMALL.strip().splitlines()
    pixels = [[0 if c == "." else int(c) for c in row] for row in rows]
    mask = [[1 if c == "." else 0 for c in row] for row in rows]
    return pixels, mask


def bitmap(pixels, mask):
    """The image as it stands in an ICO file: a header, the palette, then the colour and mask
    rows, bottom row first, each padded to four bytes."""
    size = len(pixels)
    colour_row = ((size * 4 + 31) // 32) * 4
    mask_row = ((size + 31) // 32) * 4
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0,
                         (colour_row + mask_row) * size, 0, 0, 16, 0)
    palette = b"".join(struct.pack("BBBB", b, g, r, 0) for r, g, b in PALETTE)
    colour = b""
    for row in reversed(pixels):
        packed = bytes((row[i] << 4) | row[i + 1] for i in range(0, size, 2))
        colour += packed.ljust(colour_row, b"\0")
    bits = b""
    for row in reversed(mask):
        packed = bytes(sum(row[i + j] << (7 - j) for j in range(8)) for i in range(0, size, 8))
        bits += packed.ljust(mask_row, b"\0")
    return header + palette + colour + bits


def ico(images):
    data = [bitmap(*image) for image in images]
    out = struct.pack("<HHH", 0, 1, len(data))
    offset = 6 + 16 * len(data)
    for (pixels, _), image in zip(images, data):
        size = len(pixels)
        out += struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(image), offset)
        offset += len(image)
    return out + b"".join(data)


if __name__ == "__main__":
    with open(sys.argv[1], "wb") as out:
        out.write(ico([draw_large(), draw_small()]))
