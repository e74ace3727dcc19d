#!/usr/bin/env python3
"""Build test: the authoring program carries the players of its own architecture and the
built-in skins, byte for byte, under the names the package builder looks them up by.

check_carried.py AUTHORING_PROGRAM PLAYER_FOLDER SKIN_FOLDER

Prints one line per carried file and "N passed, N failed" at the end; exits non-zero on any
failure."""
import os
import struct
import sys

RT_RCDATA = 10
CARRIED = {
    "GAZLETQ": "GazletQ.exe", "GAZLETM": "GazletM.exe", "GAZLETA": "GazletA.exe",
    "GAZLETG": "GazletG.exe", "GAZLETQ2": "GazletQ2.exe", "GAZLETQ3": "GazletQ3.exe",
    "GAZLETS": "GazletS.scr", "GAZLETC": "GazletC.exe",
}
SKINS = {"SKIN1": "Skin1.skin", "SKIN2": "Skin2.skin", "JPG1": "Skin1.jpg", "JPG2": "Skin2.jpg"}


def raw_data_resources(data):
    """Named raw-data resources of a PE file: upper-cased name -> bytes."""
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    sections, optional_size = struct.unpack_from("<H12xH", data, pe + 6)
    optional = pe + 24
    magic = struct.unpack_from("<H", data, optional)[0]
    directories = optional + (96 if magic == 0x10B else 112)
    resource_rva = struct.unpack_from("<I", data, directories + 2 * 8)[0]
    table = []
    for i in range(sections):
        vsize, va, raw_size, raw = struct.unpack_from("<IIII", data, optional + optional_size + 40 * i + 8)
        table.append((va, max(vsize, raw_size), raw))

    def offset(rva):
        for va, size, raw in table:
            if va <= rva < va + size:
                return raw + rva - va
        raise ValueError(f"address {rva:#x} lies in no section")

    base = offset(resource_rva)

    def entries(directory):
        named, ids = struct.unpack_from("<HH", data, base + directory + 12)
        for k in range(named + ids):
            name, target = struct.unpack_from("<II", data, base + directory + 16 + 8 * k)
            yield name, target

    def name_of(name):
        if not name & 0x80000000:
            return name
        at = base + (name & 0x7FFFFFFF)
        length = struct.unpack_from("<H", data, at)[0]
        return data[at + 2:at + 2 + 2 * length].decode("utf-16-le").upper()

    found = {}
    for type_name, type_dir in entries(0):
        if name_of(type_name) != RT_RCDATA:
            continue
        for res_name, res_dir in entries(type_dir & 0x7FFFFFFF):
            for _, leaf in entries(res_dir & 0x7FFFFFFF):
                rva, size = struct.unpack_from("<II", data, base + leaf)
                found[name_of(res_name)] = data[offset(rva):offset(rva) + size]
    return found


def main(program, player_folder, skin_folder):
    with open(program, "rb") as f:
        carried = raw_data_resources(f.read())
    expected = {name: os.path.join(player_folder, file) for name, file in CARRIED.items()}
    expected.update({name: os.path.join(skin_folder, file) for name, file in SKINS.items()})
    passed = failed = 0
    for name, path in sorted(expected.items()):
        with open(path, "rb") as f:
            wanted = f.read()
        if carried.get(name) == wanted:
            print(f"[  PASSED  ] {program}: {name} is {path} ({len(wanted)} bytes)")
            passed += 1
        else:
            state = "missing" if name not in carried else f"{len(carried[name])} bytes that differ"
            print(f"[  FAILED  ] {program}: {name} should be {path}, is {state}")
            failed += 1
    print(f"{passed} passed, {failed} failed")
    return 0 if failed == 0 else 1


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
