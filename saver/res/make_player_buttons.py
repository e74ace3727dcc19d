#!/usr/bin/env python3
"""Draws the lanternslide's toolbar images: Play, Pause, Previous, Next and Close, 16 x 16
each, side by side in one 80 x 16 bitmap with 256 colours.

make_player_buttons.py OUT.bmp

The background is light grey (192, 192, 192), which the toolbar replaces by the system's
button face colour."""
import struct
import sys

SIZE = 16
IMAGES = 5
BACKGROUND, INK, SHADE = 0, 1, 2
PALETTE = [(192, 192, 192), (0, 0, 0), (0, 96, 160)]


def blank():
    return [[BACKGROUND] * SIZE for _ in range(SIZE)]


def fill(image, x0, y0, x1, y1, colour=INK):
    for y in range(y0, y1):
        for x in range(x0, x1):
            image[y][x] = colour


def triangle(image, tip_x, base_x, colour=INK):
    """A triangle pointing right (tip_x > base_x) or left, centred vertically."""
    width = abs(tip_x - base_x)
    for i in range(width + 1):
        x = base_x + (i if tip_x > base_x else -i)
        half = (width - i) * 6 // width
        fill(image, x, 8 - half, x + 1, 8 + half, colour)


def play():
    image = blank()
    triangle(image, 12, 4, SHADE)
    return image


def pause():
    image = blank()
    fill(image, 4, 2, 7, 14, SHADE)
    fill(image, 9, 2, 12, 14, SHADE)
    return image


def previous():
    image = blank()
    fill(image, 3, 2, 5, 14)
    triangle(image, 5, 12)
    return image


def following():
    image = blank()
    triangle(image, 10, 3)
    fill(image, 11, 2, 13, 14)
    return image


def close():
    image = blank()
    for i in range(3, 13):
        fill(image, i, i, i + 2, i + 1)
        fill(image, 15 - i - 1, i, 15 - i + 1, i + 1)
    return image


def bitmap(images):
    width = SIZE * len(images)
    row_bytes = (width + 3) & ~3
    rows = []
    for y in reversed(range(SIZE)):  # bottom-up
        row = bytes(image[y][x] for image in images for x in range(SIZE))
        rows.append(row + bytes(row_bytes - width))
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE) + bytes(4 * (256 - len(PALETTE)))
    pixels = b"".join(rows)
    offset = 14 + 40 + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, SIZE, 1, 8, 0, len(pixels), 2835, 2835, 256, 0)
    return header + info + palette + pixels


def main():
    images = [play(), pause(), previous(), following(), close()]
    assert len(images) == IMAGES
    with open(sys.argv[1], "wb") as f:
        f.write(bitmap(images))


if __name__ == "__main__":
    main()
