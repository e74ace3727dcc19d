#!/usr/bin/env python3
"""Build test: every player program holds exactly one 48 x 48 icon image of 256 colours.

check_icons.py PROGRAM...

The package builder finds the player's icon image by its 40-byte bitmap header (header size
40, width 48, height 96 for image and mask, 1 plane, 8 bits per pixel) and writes the user's
icon over it, so a player needs exactly one such image whose 3752 bytes lie in the file.
Prints one line per program and "N passed, N failed" at the end; exits non-zero on any
failure."""
import struct
import sys

from program_checks import check_each

IMAGE_SIZE = 3752  # header 40, palette 1024, pixels 48 x 48, mask 48 x 48 at one bit per pixel
HEADER = struct.pack("<iiiHH", 40, 48, 96, 1, 8)


def icon_images(data):
    found, at = [], data.find(HEADER)
    while at >= 0:
        if at + IMAGE_SIZE <= len(data):
            found.append(at)
        at = data.find(HEADER, at + 1)
    return found


def check(path):
    with open(path, "rb") as f:
        images = icon_images(f.read())
    if len(images) == 1:
        return True, f"one 48 x 48 icon image at {images[0]}"
    return False, f"{len(images)} 48 x 48 icon images of 8 bits, one expected"


def main(programs):
    return check_each(programs, check)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
