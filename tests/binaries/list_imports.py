#!/usr/bin/env python3
"""Lists what a Windows program imports, one "DLL function" line each (DLL names in upper
case, functions by name or as #ordinal), read from `objdump -p`."""
import subprocess
import sys


def imports_of(path, objdump="i686-w64-mingw32-objdump"):
    text = subprocess.run([objdump, "-p", path], check=True, capture_output=True,
                          text=True).stdout
    found = set()
    dll = None
    for line in text.splitlines():
        stripped = line.strip()
        if stripped.startswith("DLL Name:"):
            dll = stripped.split(":", 1)[1].strip().upper()
            continue
        if dll is None:
            continue
        if not stripped or stripped.startswith("vma:"):
            continue
        fields = stripped.split()
        # "vma hint name" for a named import; "vma <none> ordinal" style lines vary, so
        # anything that is not three fields ends this DLL's table.
        if len(fields) == 3 and all(c in "0123456789abcdef" for c in fields[0]):
            if fields[1].isdigit():
                found.add(f"{dll} {fields[2]}")
                continue
        if len(fields) == 2 and all(c in "0123456789abcdef" for c in fields[0]) and fields[1].isdigit():
            found.add(f"{dll} #{fields[1]}")
            continue
        dll = None
    return found


if __name__ == "__main__":
    for path in sys.argv[1:]:
        for entry in sorted(imports_of(path)):
            print(entry)
