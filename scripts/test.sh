#!/usr/bin/env bash
# Builds everything and runs every test: the unit tests of the portable core at 64 bits (with
# the sanitizers) and at 32 bits, the binary tests of the shipped programs, and the
# end-to-end tests of the x86_64 and the i686 programs under wine in Xvfb.
# Ends with one summary line: "N passed, N failed".
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/build.sh || { echo "0 passed, 1 failed"; exit 1; }
echo "== build took $SECONDS s"
# How long each part took, for keeping the run short.
took() { echo "   ($(( SECONDS - $1 )) s)"; }

passed=0
failed=0
log=build/test-logs
mkdir -p "$log"

# Unit tests of the portable core: one CTest entry per test program; count the cases
# inside them. Natively at 64 bits (AddressSanitizer, UBSan, and ThreadSanitizer for the
# music player) and as 32-bit code through qemu-i386, where size_t is as narrow as in the
# shipped programs.
run_unit_tests() {  # build dir, label, command prefix to run a test program...
  local dir=$1 label=$2; shift 2
  echo "== unit tests ($label)"
  local start=$SECONDS
  (cd "$dir" && ctest -j "$(nproc)" --output-on-failure --timeout 900) > "$log/unit-$label.log" 2>&1
  local rc=$?
  grep -E '^(.*tests passed|The following tests FAILED|[[:space:]]+[0-9]+ - )' "$log/unit-$label.log" || true
  [ $rc = 0 ] || grep -E '^\[  FAILED  \]|Failure$|ERROR|Sanitizer' "$log/unit-$label.log" | head -40
  local bin out
  for bin in $(find "$dir/tests/unit" -type f -perm -u+x -name '*_tests'); do
    out=$("$@" "$bin" --gtest_list_tests 2>/dev/null | grep -c '^  ' || true)
    passed=$((passed + out))
  done
  if [ $rc != 0 ]; then
    local nf
    nf=$(grep -cE '^\[  FAILED  \] [A-Za-z].*\(' "$log/unit-$label.log" || true)
    [ "$nf" -gt 0 ] || nf=1
    failed=$((failed + nf))
    passed=$((passed - nf))
  fi
  took $start
}
run_unit_tests build/native 64-bit
run_unit_tests build/native32 32-bit qemu-i386 -L /

# Adds the counts of a check's last log line, "N passed, N failed", to the totals (no such
# line counts as one failure) and keeps them as "N passed, N failed" in $counted.
add_counts() {  # log
  local p f
  p=$(tail -1 "$1" | grep -oE '^[0-9]+ passed' | grep -oE '[0-9]+')
  f=$(tail -1 "$1" | grep -oE '[0-9]+ failed' | grep -oE '[0-9]+')
  passed=$((passed + ${p:-0}))
  failed=$((failed + ${f:-1}))
  counted="${p:-0} passed, ${f:-1} failed"
}

# Binary tests: the shipped i686 programs load on Windows XP (their imports), and the check
# refuses a program with a newer import.
echo "== binary tests"
# Only the programs and libraries: dist/ holds data files (the help file) beside them.
programs=()
for f in dist/i686/*; do case $f in *.exe|*.scr|*.dll) programs+=("$f") ;; esac; done
python3 tests/binaries/check_imports.py tests/binaries/windows_xp_imports.txt "${programs[@]}" \
  --expect-refused build/i686/tests/binaries/newer_import_probe.exe > "$log/binaries.log" 2>&1
grep -E '^\[' "$log/binaries.log"
add_counts "$log/binaries.log"
# Every player program of both architectures holds the one icon image the package builder
# writes the chosen icon over.
python3 tests/binaries/check_icons.py dist/i686/Gazlet* dist/x86_64/Gazlet* > "$log/icons.log" 2>&1
grep -E '^\[' "$log/icons.log"
add_counts "$log/icons.log"

# Every package, screensaver and lanternslide carries a whole player program, and the
# authoring program carries all eight: no i686 player may grow past 300 KB.
player_size_limit=$((300 * 1024))
python3 tests/binaries/check_sizes.py "$player_size_limit" dist/i686/Gazlet* > "$log/sizes.log" 2>&1
grep -E '^\[' "$log/sizes.log"
add_counts "$log/sizes.log"

# The authoring program of each architecture carries that architecture's players and the
# built-in skins unchanged.
for arch in i686 x86_64; do
  python3 tests/binaries/check_carried.py "dist/$arch/Pixolune.exe" "dist/$arch" assets/skins \
    > "$log/carried-$arch.log" 2>&1
  grep -E '^\[  FAILED' "$log/carried-$arch.log"
  add_counts "$log/carried-$arch.log"
  echo "[ carried  ] $arch: $counted"
done

# The setup file of each architecture reads back whole, as the installer reads it.
for arch in i686 x86_64; do
  build/native/tools/make_setup --check "dist/$arch/PixoluneSetup.exe" > "$log/setup-$arch.log" 2>&1
  grep -E '^\[' "$log/setup-$arch.log"
  add_counts "$log/setup-$arch.log"
done

# End-to-end tests: the x86_64 programs under wine64, the i686 programs under wine32.
if [ -x tests/e2e/run.sh ]; then
  # Wine's console ends lines with CR LF; the log keeps plain line ends so the greps match.
  tests/e2e/run.sh 2>&1 | tr -d '\r' > "$log/e2e.log"
  e2e_rc=${PIPESTATUS[0]}
  grep -E '^(== |   \(|\[ *(FAILED|PASSED) *\])' "$log/e2e.log" | grep -v ' listed below' | head -80
  ep=0
  for n in $(grep -oE '^\[  PASSED  \] [0-9]+' "$log/e2e.log" | grep -oE '[0-9]+$'); do ep=$((ep + n)); done
  ef=0
  for n in $(grep -oE '^\[  FAILED  \] [0-9]+ tests?, listed' "$log/e2e.log" | grep -oE '[0-9]+'); do ef=$((ef + n)); done
  passed=$((passed + ep))
  failed=$((failed + ef))
  [ "$ef" = 0 ] || grep -E -B1 -A4 ': Failure$' "$log/e2e.log" | head -80
  if [ $e2e_rc != 0 ] && [ "$ef" = 0 ]; then
    tail -30 "$log/e2e.log"
    failed=$((failed + 1))
  fi
fi

echo "$passed passed, $failed failed"
[ $failed = 0 ]
