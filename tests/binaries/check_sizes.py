#!/usr/bin/env python3
"""Build test: no player program is larger than the limit, since every EXE package,
screensaver and lanternslide carries a whole player and the authoring program carries all.

check_sizes.py LIMIT_BYTES PROGRAM...

Prints one line per program and "N passed, N failed" at the end; exits non-zero on any
failure."""
import os
import sys


def main(limit, programs):
    passed = failed = 0
    for path in programs:
        size = os.path.getsize(path)
        if size <= limit:
            print(f"[  PASSED  ] {path}: {size} bytes")
            passed += 1
        else:
            print(f"[  FAILED  ] {path}: {size} bytes, more than {limit}")
            failed += 1
    if not programs:
        print("[  FAILED  ] no player programs given")
        failed += 1
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    sys.exit(main(int(sys.argv[1]), sys.argv[2:]))
