"""The report of a build test that checks each player program on its own: one line per
program, "N passed, N failed" at the end, and the exit status (non-zero on any failure)."""


def check_each(programs, check):
    """check(path) -> (passed, text)."""
    passed = failed = 0
    for path in programs:
        ok, text = check(path)
        print(f"[  {'PASSED' if ok else 'FAILED'}  ] {path}: {text}")
        if ok:
            passed += 1
        else:
            failed += 1
    if not programs:
        print("[  FAILED  ] no player programs given")
        failed += 1
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0
