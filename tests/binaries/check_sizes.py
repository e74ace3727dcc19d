#!/usr/bin/env python3
"""Build test: no player program is larger than the limit, since every EXE package,
screensaver and lanternslide carries a whole player and the authoring program carries all.

check_sizes.py LIMIT_BYTES PROGRAM...

Prints one line per program and "N passed, N failed" at the end; exits non-zero on any
failure."""
import os
import sys

from program_checks import check_each


def main(limit, programs):
    def check(path):
        size = os.path.getsize(path)
        if size <= limit:
            return True, f"{size} bytes"
        return False, f"{size} bytes, more than {limit}"
    return check_each(programs, check)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    sys.exit(main(int(sys.argv[1]), sys.argv[2:]))
