#!/usr/bin/env python3
"""Draws the authoring program's images, 16 x 16 each, side by side in 16-colour BMP strips:
the actions' images for the menus and the toolbar, and the picture editor's four tool images.

make_authoring_images.py ACTIONS.bmp EDITOR.bmp

The ground is light grey (192, 192, 192), which the image lists treat as transparent. The
order of each strip is the order of the image numbers in authoring_ids.h and
picture_editor_ids.h."""
import math
import struct
import sys

SIZE = 16
PALETTE = [(192, 192, 192), (0, 0, 0), (255, 255, 255), (0, 0, 160), (0, 150, 0), (200, 0, 0),
           (128, 128, 128), (240, 200, 40), (90, 160, 230), (160, 100, 40), (220, 170, 110), (0, 90, 0)]
GROUND, BLACK, WHITE, BLUE, GREEN, RED, GREY, YELLOW, SKY, BROWN, TAN, DARK_GREEN = range(len(PALETTE))


class Image:
    def __init__(self):
        self.pixels = [[GROUND] * SIZE for _ in range(SIZE)]

    def put(self, x, y, c):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            self.pixels[y][x] = c

    def fill(self, x0, y0, x1, y1, c):
        """Fills x0..x1, y0..y1 (inclusive)."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, c)

    def rect(self, x0, y0, x1, y1, edge, inside=None):
        if inside is not None:
            self.fill(x0, y0, x1, y1, inside)
        for x in range(x0, x1 + 1):
            self.put(x, y0, edge)
            self.put(x, y1, edge)
        for y in range(y0, y1 + 1):
            self.put(x0, y, edge)
            self.put(x1, y, edge)

    def line(self, x0, y0, x1, y1, c):
        n = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(n + 1):
            self.put(round(x0 + (x1 - x0) * i / n), round(y0 + (y1 - y0) * i / n), c)

    def circle(self, cx, cy, r, c, inside=None):
        for y in range(SIZE):
            for x in range(SIZE):
                d = math.hypot(x - cx, y - cy)
                if inside is not None and d < r - 0.5:
                    self.put(x, y, inside)
                elif abs(d - r) < 0.6:
                    self.put(x, y, c)


def page(lines=True):
    image = Image()
    image.rect(2, 1, 12, 14, BLACK, WHITE)
    if lines:
        for y in (4, 6, 8, 10):
            image.line(4, y, 10, y, GREY)
    return image


def plus(image, cx, cy, c):
    image.fill(cx - 3, cy - 1, cx + 3, cy + 1, c)
    image.fill(cx - 1, cy - 3, cx + 1, cy + 3, c)


# ---- The actions ---------------------------------------------------------------------

def clear_list():
    image = page()
    for i in range(7):
        image.fill(7 + i, 7 + i, 8 + i, 7 + i, RED)
        image.fill(13 - i, 7 + i, 14 - i, 7 + i, RED)
    return image


def exe_package():
    image = Image()
    image.rect(1, 2, 14, 13, BLACK, WHITE)
    image.fill(2, 3, 13, 4, BLUE)
    image.fill(3, 6, 12, 11, SKY)
    image.fill(3, 9, 12, 11, GREEN)
    return image


def register_type():
    image = page(lines=False)
    # A key across the page.
    image.circle(5, 9, 2.5, BROWN, YELLOW)
    image.line(7, 9, 14, 9, BROWN)
    image.line(12, 10, 12, 11, BROWN)
    image.line(14, 10, 14, 11, BROWN)
    return image


def about():
    image = Image()
    image.circle(7.5, 7.5, 6.5, BLUE, SKY)
    image.fill(7, 3, 8, 4, WHITE)
    image.fill(7, 6, 8, 12, WHITE)
    return image


def slideshow():
    image = Image()
    image.rect(1, 1, 14, 11, BLACK, BLACK)
    image.fill(3, 3, 12, 9, SKY)
    image.fill(3, 7, 12, 9, GREEN)
    image.fill(9, 4, 10, 5, YELLOW)
    image.fill(6, 12, 9, 13, GREY)
    image.fill(4, 14, 11, 14, GREY)
    return image


def package_size():
    image = Image()
    # A ruler under a box with its width marked.
    image.rect(3, 1, 12, 8, BLACK, TAN)
    image.fill(1, 11, 14, 14, YELLOW)
    image.rect(1, 11, 14, 14, BLACK)
    for x in range(3, 14, 2):
        image.put(x, 12, BLACK)
    image.line(3, 10, 12, 10, RED)
    return image


def qpk_package():
    image = Image()
    image.rect(2, 5, 13, 14, BROWN, TAN)
    image.fill(1, 3, 14, 5, BROWN)
    image.fill(7, 3, 8, 14, YELLOW)
    return image


def register_page():
    image = Image()
    # A property page with its tab.
    image.rect(1, 1, 6, 4, BLACK, WHITE)
    image.rect(1, 4, 14, 14, BLACK, WHITE)
    image.fill(2, 4, 5, 4, WHITE)
    for y in (7, 9, 11):
        image.line(3, y, 12, y, BLUE)
    return image


def file_list():
    image = Image()
    image.rect(1, 1, 14, 14, BLACK, WHITE)
    for y in (3, 6, 9, 12):
        image.fill(3, y, 4, y + 1, BLUE)
        image.line(6, y, 12, y, BLACK)
    return image


def add_files():
    image = page()
    plus(image, 11, 11, GREEN)
    return image


def folder():
    image = Image()
    image.fill(1, 3, 6, 4, BROWN)
    image.rect(1, 5, 14, 13, BROWN, YELLOW)
    return image


def information():
    image = Image()
    image.rect(1, 2, 14, 13, BLACK, WHITE)
    image.fill(2, 3, 13, 4, SKY)
    for y in (7, 9, 11):
        image.line(3, y, 12, y, GREY)
    image.fill(3, 7, 4, 11, BLUE)
    return image


def options():
    image = Image()
    # Two check boxes with marks and a slider.
    for y in (1, 6):
        image.rect(1, y, 5, y + 4, BLACK, WHITE)
        image.line(2, y + 2, 3, y + 3, DARK_GREEN)
        image.line(3, y + 3, 4, y + 1, DARK_GREEN)
        image.line(7, y + 2, 14, y + 2, BLACK)
    image.line(1, 13, 14, 13, GREY)
    image.fill(9, 11, 10, 14, BLUE)
    return image


ACTIONS = [clear_list, exe_package, register_type, about, slideshow, package_size, qpk_package,
           register_page, file_list, add_files, folder, information, options]


# ---- The picture editor's tools --------------------------------------------------------

def step(back):
    image = Image()
    for i in range(7):
        x = 3 + i if back else 12 - i
        image.fill(x, 8 - i, x, 7 + i, BLUE)
    if back:
        image.fill(10, 5, 13, 10, BLUE)
    else:
        image.fill(2, 5, 5, 10, BLUE)
    return image


def turn(clockwise):
    """Three quarters of a circle, right side round to the top, ending in an arrow head
    that points right (clockwise); mirrored for counter-clockwise."""
    image = Image()

    def put(x, y):
        image.put(x if clockwise else SIZE - 1 - x, y, DARK_GREEN)

    for a in range(0, 271, 3):
        for r in (5, 5.6):
            put(round(7.5 + r * math.cos(math.radians(a))), round(8.5 + r * math.sin(math.radians(a))))
    for i in range(4):
        for y in range(3 - (3 - i), 3 + (3 - i) + 1):
            put(8 + i, y)
    return image


EDITOR = [lambda: step(True), lambda: step(False), lambda: turn(True), lambda: turn(False)]


def strip(images):
    """A bottom-up 4-bit BMP of the images side by side."""
    width = SIZE * len(images)
    row_bytes = (width // 2 + 3) & ~3
    rows = []
    for y in reversed(range(SIZE)):
        line = [image.pixels[y][x] for image in images for x in range(SIZE)]
        packed = bytes(line[x] << 4 | line[x + 1] for x in range(0, width, 2))
        rows.append(packed + bytes(row_bytes - len(packed)))
    colours = 16
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE) + bytes(4 * (colours - len(PALETTE)))
    pixels = b"".join(rows)
    offset = 14 + 40 + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, SIZE, 1, 4, 0, len(pixels), 2835, 2835, colours, 0)
    return header + info + palette + pixels


def main():
    for path, drawers in ((sys.argv[1], ACTIONS), (sys.argv[2], EDITOR)):
        with open(path, "wb") as f:
            f.write(strip([draw() for draw in drawers]))


if __name__ == "__main__":
    main()
