#!/usr/bin/env bash
# Builds everything and runs every test: the native unit tests (with AddressSanitizer and
# UBSan) and the end-to-end tests of the x86_64 programs under wine64 in Xvfb.
# Ends with one summary line: "N passed, N failed".
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/build.sh || { echo "0 passed, 1 failed"; exit 1; }

passed=0
failed=0
log=build/test-logs
mkdir -p "$log"

# Native unit tests: one CTest entry per test program; count the cases inside them.
echo "== unit tests"
(cd build/native && ctest -j "$(nproc)" --output-on-failure --timeout 600) > "$log/unit.log" 2>&1
unit_rc=$?
grep -E '^(Test project|.*tests passed|The following tests FAILED|[[:space:]]+[0-9]+ - )' "$log/unit.log" || true
[ $unit_rc = 0 ] || grep -E '^\[  FAILED  \]|Failure$|ERROR|Sanitizer' "$log/unit.log" | head -40
for bin in $(find build/native/tests/unit -type f -perm -u+x -name '*_tests'); do
  out=$("$bin" --gtest_list_tests 2>/dev/null | grep -c '^  ' || true)
  passed=$((passed + out))
done
if [ $unit_rc != 0 ]; then
  nf=$(grep -cE '^\[  FAILED  \] [A-Za-z].*\(' "$log/unit.log" || true)
  [ "$nf" -gt 0 ] || nf=1
  failed=$((failed + nf))
  passed=$((passed - nf))
fi

# Binary tests: the shipped i686 programs load on Windows XP (their imports), and the check
# refuses a program with a newer import.
echo "== binary tests"
python3 tests/binaries/check_imports.py tests/binaries/windows_xp_imports.txt dist/i686/* \
  --expect-refused build/i686/tests/binaries/newer_import_probe.exe > "$log/binaries.log" 2>&1
grep -E '^\[' "$log/binaries.log"
bp=$(tail -1 "$log/binaries.log" | grep -oE '^[0-9]+ passed' | grep -oE '[0-9]+')
bf=$(tail -1 "$log/binaries.log" | grep -oE '[0-9]+ failed' | grep -oE '[0-9]+')
passed=$((passed + ${bp:-0}))
failed=$((failed + ${bf:-1}))

# End-to-end tests under wine64.
if [ -x tests/e2e/run.sh ]; then
  echo "== end-to-end tests"
  tests/e2e/run.sh > "$log/e2e.log" 2>&1
  e2e_rc=$?
  grep -E '^\[ *(OK|FAILED|PASSED) *\]' "$log/e2e.log" | tail -60
  ep=$(grep -oE '^\[  PASSED  \] [0-9]+' "$log/e2e.log" | grep -oE '[0-9]+$' | tail -1)
  ef=$(grep -oE '^\[  FAILED  \] [0-9]+ tests?, listed' "$log/e2e.log" | grep -oE '[0-9]+' | tail -1)
  passed=$((passed + ${ep:-0}))
  failed=$((failed + ${ef:-0}))
  [ "${ef:-0}" = 0 ] || grep -E -A3 ': Failure$' "$log/e2e.log" | head -60
  if [ $e2e_rc != 0 ] && [ "${ef:-0}" = 0 ]; then
    tail -30 "$log/e2e.log"
    failed=$((failed + 1))
  fi
fi

echo "$passed passed, $failed failed"
[ $failed = 0 ]
