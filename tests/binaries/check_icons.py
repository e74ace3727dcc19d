#!/usr/bin/env python3
"""Build test: every player program (the programs the authoring program carries) has
exactly one icon image, 48 x 48 pixels with 8 bits per pixel. The authoring program finds
that image by its bytes and puts the package's own icon in its place, so a player with a
different icon could not take one.

check_icons.py PROGRAM...

Prints one line per program and "N passed, N failed" at the end; exits non-zero on any
failure."""
import os
import struct
import sys

RT_ICON = 3


class BadProgram(Exception):
    pass


def sections_and_resources(data):
    if data[:2] != b"MZ":
        raise BadProgram("not a Windows program")
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    if data[pe:pe + 4] != b"PE\0\0":
        raise BadProgram("no PE header")
    count = struct.unpack_from("<H", data, pe + 6)[0]
    optional_size = struct.unpack_from("<H", data, pe + 20)[0]
    optional = pe + 24
    magic = struct.unpack_from("<H", data, optional)[0]
    directories = optional + (96 if magic == 0x10B else 112)
    rsrc_rva, rsrc_size = struct.unpack_from("<II", data, directories + 2 * 8)
    sections = []
    table = optional + optional_size
    for i in range(count):
        _, vsize, rva, raw_size, raw = struct.unpack_from("<8sIIII", data, table + 40 * i)
        sections.append((rva, max(vsize, raw_size), raw))
    return sections, rsrc_rva, rsrc_size


def file_offset(sections, rva):
    for start, size, raw in sections:
        if start <= rva < start + size:
            return raw + rva - start
    raise BadProgram(f"address {rva:#x} outside every section")


def entries(data, directory):
    named, numbered = struct.unpack_from("<HH", data, directory + 12)
    for i in range(named + numbered):
        name, target = struct.unpack_from("<II", data, directory + 16 + 8 * i)
        yield name, target


def icon_images(path):
    with open(path, "rb") as f:
        data = f.read()
    sections, rsrc_rva, rsrc_size = sections_and_resources(data)
    if not rsrc_size:
        return []
    root = file_offset(sections, rsrc_rva)
    images = []
    for type_id, type_target in entries(data, root):
        if type_id != RT_ICON or not type_target & 0x80000000:
            continue
        for _, name_target in entries(data, root + (type_target & 0x7FFFFFFF)):
            for _, leaf in entries(data, root + (name_target & 0x7FFFFFFF)):
                rva, size = struct.unpack_from("<II", data, root + leaf)
                at = file_offset(sections, rva)
                _, width, height, _, bits = struct.unpack_from("<IiiHH", data, at)
                images.append((width, height // 2, bits))
    return images


def main(paths):
    passed = failed = 0
    for path in paths:
        name = os.path.basename(path)
        try:
            images = icon_images(path)
        except (OSError, BadProgram, struct.error) as error:
            images = None
            reason = str(error)
        if images == [(48, 48, 8)]:
            print(f"[       OK ] icon of {name}")
            passed += 1
        else:
            reason = reason if images is None else f"icon images (width, height, bits): {images}"
            print(f"[  FAILED  ] icon of {name}: {reason}")
            failed += 1
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
