#!/usr/bin/env python3
"""Build test: every shipped i686 program imports only functions that Windows XP provides.

check_imports.py ALLOWED_LIST PROGRAM... [--expect-refused PROGRAM...]

Each program's imports (DLL and function) must be lines of ALLOWED_LIST, the checked-in list
of what the programs may use on Windows XP. A program named after --expect-refused must
fail the check (the proof that the check sees a newer import). Prints one line per program
and "N passed, N failed" at the end; exits non-zero on any failure."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from list_imports import imports_of  # noqa: E402


def read_allowed(path):
    allowed = set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip() if not line.lstrip().startswith("#") else ""
            if line:
                dll, _, function = line.partition(" ")
                allowed.add(f"{dll.upper()} {function.strip()}")
    return allowed


def main(argv):
    allowed = read_allowed(argv[1])
    expect_ok, expect_refused = [], []
    target = expect_ok
    for arg in argv[2:]:
        if arg == "--expect-refused":
            target = expect_refused
        else:
            target.append(arg)
    passed = failed = 0
    for path, should_pass in [(p, True) for p in expect_ok] + [(p, False) for p in expect_refused]:
        name = os.path.basename(path)
        try:
            extra = sorted(imports_of(path) - allowed)
        except (OSError, Exception) as error:  # a missing or unreadable program fails
            print(f"[  FAILED  ] imports of {name}: {error}")
            failed += 1
            continue
        if should_pass and not extra:
            print(f"[       OK ] imports of {name}")
            passed += 1
        elif not should_pass and extra:
            print(f"[       OK ] imports of {name} refused: {', '.join(extra)}")
            passed += 1
        elif should_pass:
            print(f"[  FAILED  ] imports of {name} not available on Windows XP "
                  f"(or not yet in {os.path.basename(argv[1])}): {', '.join(extra)}")
            failed += 1
        else:
            print(f"[  FAILED  ] imports of {name} should have been refused")
            failed += 1
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
