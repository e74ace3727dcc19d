#!/usr/bin/env python3
"""Draws the 16 toolbar images (16 x 16 each, one 256 x 16 strip) and writes them as a
16-colour BMP file: python3 make_toolbar_bitmap.py OUT.bmp"""
import math
import struct
import sys

W, H = 256, 16
# Palette: index -> (r, g, b). 0 is the button face the toolbar shows through.
PALETTE = [(192, 192, 192), (0, 0, 0), (255, 255, 255), (0, 0, 160), (0, 128, 0), (0, 200, 0),
           (200, 0, 0), (128, 128, 128), (255, 255, 0), (90, 160, 230), (40, 110, 40)]
FACE, BLACK, WHITE, BLUE, GREEN, LIGHT_GREEN, RED, GREY, YELLOW, SKY, DARK_GREEN = range(11)

pixels = [[FACE] * W for _ in range(H)]


def put(img, x, y, c):
    if 0 <= x < 16 and 0 <= y < 16:
        pixels[y][img * 16 + x] = c


def rect(img, x0, y0, x1, y1, c, fill=None):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            edge = x in (x0, x1) or y in (y0, y1)
            if edge:
                put(img, x, y, c)
            elif fill is not None:
                put(img, x, y, fill)


def line(img, x0, y0, x1, y1, c):
    n = max(abs(x1 - x0), abs(y1 - y0), 1)
    for i in range(n + 1):
        put(img, round(x0 + (x1 - x0) * i / n), round(y0 + (y1 - y0) * i / n), c)


def page(img):
    rect(img, 2, 1, 12, 14, BLACK, WHITE)


def arrow(img, left):
    xs = range(5, 11)
    for x in xs:
        put(img, x, 8, BLUE)
    tip = 4 if left else 11
    d = 1 if left else -1
    for k in range(3):
        put(img, tip + d * k, 8 - k, BLUE)
        put(img, tip + d * k, 8 + k, BLUE)


def landscape(img):
    rect(img, 2, 3, 13, 12, BLACK, SKY)
    for x in range(3, 13):
        for y in range(9, 12):
            put(img, x, y, GREEN)
    put(img, 10, 5, YELLOW)
    put(img, 11, 5, YELLOW)


def magnifier(img, plus):
    for a in range(0, 360, 10):
        put(img, round(6 + 4 * math.cos(math.radians(a))), round(6 + 4 * math.sin(math.radians(a))), BLACK)
    line(img, 9, 9, 14, 14, BLACK)
    line(img, 10, 9, 14, 13, BLACK)
    line(img, 4, 6, 8, 6, BLUE)
    if plus:
        line(img, 6, 4, 6, 8, BLUE)


def rotate(img, mirrored):
    def p(x, y, c):
        put(img, 15 - x if mirrored else x, y, c)
    for y in range(9, 15):
        for x in range(1, 1 + (y - 8)):
            p(x, y, DARK_GREEN)
        for x in range(15 - (y - 8), 15):
            p(x, y, LIGHT_GREEN)
    for a in range(200, 340, 8):
        p(round(8 + 5 * math.cos(math.radians(a))), round(8 + 5 * math.sin(math.radians(a))), BLUE)
    p(12, 3, BLUE), p(13, 4, BLUE), p(11, 5, BLUE)


# 0, 1: pages with arrows
page(0); arrow(0, True)
page(1); arrow(1, False)
# 2, 3: zoom in and out
magnifier(2, True)
magnifier(3, False)
# 4: arrow pointer
for y in range(2, 13):
    for x in range(4, 4 + (y - 2) // 2 + 1):
        put(4, x, y, WHITE)
    put(4, 4, y, BLACK)
line(4, 4, 2, 10, 8, BLACK)
line(4, 7, 10, 10, 14, BLACK)
# 5: landscape with arrows out of its corners; 6: arrows into it
landscape(5)
for (x, y, dx, dy) in ((1, 1, 1, 1), (14, 1, -1, 1), (1, 14, 1, -1), (14, 14, -1, -1)):
    line(5, x, y, x + 2 * dx, y + 2 * dy, RED)
landscape(6)
for (x, y) in ((7, 0), (7, 15), (0, 7), (15, 7)):
    put(6, x, y, RED)
# 7: projection screen on a stand
rect(7, 1, 1, 14, 10, BLACK, WHITE)
line(7, 7, 11, 7, 15, BLACK)
line(7, 4, 15, 10, 15, BLACK)
# 8, 9: rotations
rotate(8, False)
rotate(9, True)
# 10: capital A
line(10, 3, 14, 8, 1, BLACK)
line(10, 8, 1, 13, 14, BLACK)
line(10, 5, 9, 11, 9, BLACK)
# 11: printer
rect(11, 4, 1, 11, 6, BLACK, WHITE)
rect(11, 1, 6, 14, 12, BLACK, GREY)
rect(11, 4, 11, 11, 14, BLACK, WHITE)
# 12: page with a red check mark
page(12)
line(12, 4, 8, 6, 11, RED)
line(12, 6, 11, 11, 4, RED)
# 13: floppy disk
rect(13, 1, 1, 14, 14, BLACK, BLUE)
rect(13, 4, 1, 11, 6, BLACK, WHITE)
rect(13, 4, 9, 11, 14, BLACK, GREY)
# 14: question mark in a circle
for a in range(0, 360, 8):
    put(14, round(7.5 + 6.5 * math.cos(math.radians(a))), round(7.5 + 6.5 * math.sin(math.radians(a))), BLUE)
for (x, y) in ((6, 4), (7, 3), (8, 3), (9, 4), (9, 5), (8, 6), (7, 7), (7, 8), (7, 11)):
    put(14, x, y, BLUE)
# 15: landscape with a pen
landscape(15)
line(15, 15, 0, 8, 7, RED)

# Four bits a pixel (the palette has 11 colours): every player that shows the toolbar
# carries these bytes.
COLOURS = 16
row = (W // 2 + 3) & ~3
palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in PALETTE + [(0, 0, 0)] * (COLOURS - len(PALETTE)))


def packed(line):
    return bytes(line[x] << 4 | line[x + 1] for x in range(0, W, 2))


data = b"".join(packed(pixels[y]) + b"\0" * (row - W // 2) for y in reversed(range(H)))
offset = 14 + 40 + len(palette)
header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
info = struct.pack("<IiiHHIIiiII", 40, W, H, 1, 4, 0, len(data), 2835, 2835, COLOURS, 0)
with open(sys.argv[1], "wb") as f:
    f.write(header + info + palette + data)
