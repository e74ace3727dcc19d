#!/usr/bin/env python3
"""Draws the wizard's two 55 x 55 header pictures as 24-bit BMP files: a setup box for the
pages that lead up to the installation, and a check mark for the last page.
   make_header_bitmaps.py PAGE.bmp DONE.bmp"""
import struct
import sys

SIZE = 55
BAND = (0, 88, 238)  # the header band's blue, so the pictures sit on it without an edge


def write_bmp(path, pixel):
    row = SIZE * 3
    pad = (4 - row % 4) % 4
    body = bytearray()
    for y in range(SIZE - 1, -1, -1):  # bottom-up rows
        for x in range(SIZE):
            r, g, b = pixel(x, y)
            body += bytes((b, g, r))
        body += b"\0" * pad
    header = struct.pack("<2sIHHI", b"BM", 54 + len(body), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE, 1, 24, 0, len(body), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + body)


def box(x, y):
    # A carton seen from the front with its lid open and a disc rising out of it.
    if 14 <= x <= 44 and 26 <= y <= 50:
        shade = 200 - (y - 26) * 2
        return (shade, shade - 40, 60) if x < 42 else (150, 110, 40)
    if 10 <= x <= 48 and 22 <= y <= 25:
        return (230, 190, 90)
    dx, dy = x - 29, y - 13
    if dx * dx + dy * dy <= 100:
        return (40, 40, 40) if dx * dx + dy * dy <= 6 else (220, 225, 235)
    return BAND


def check(x, y):
    # A white disc with a green check mark.
    dx, dy = x - 27, y - 27
    if dx * dx + dy * dy > 24 * 24:
        return BAND
    on_short = 14 <= x <= 24 and abs((y - 27) - (x - 14)) <= 3
    on_long = 22 <= x <= 41 and abs((y - 37) + (x - 22) * 1.1) <= 3
    return (30, 160, 60) if on_short or on_long else (250, 250, 250)


write_bmp(sys.argv[1], box)
write_bmp(sys.argv[2], check)
