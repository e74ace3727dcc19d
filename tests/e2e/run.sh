#!/usr/bin/env bash
# Runs the end-to-end tests of the x86_64 programs under wine64 inside Xvfb: one wine
# prefix and one X server for the whole run. Extra arguments go to the test program.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out="$root/build/e2e"
mkdir -p "$out/work" "$out/home"
rm -rf "$out/work"/*

export WINEPREFIX="$out/prefix" WINEDEBUG=-all WINEARCH=win64
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export HOME="$out/home"
# Wine hides HOME from Windows programs; tests that write ~/.asoundrc (sound device) read this.
export PIXOLUNE_E2E_HOME="$HOME"
wine=/usr/lib/wine/wine64

tests="$root/build/e2e-runner/tests/e2e/e2e_tests.exe"
[ -f "$tests" ] || { echo "e2e: $tests is missing (run scripts/build.sh)"; exit 1; }

xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  wine=$1; shift
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    "$wine" wineboot -i >/dev/null 2>&1
    # A crashing program leaves its backtrace in the log and ends, instead of waiting
    # behind the crash dialog of the debugger.
    "$wine" reg add "HKCU\\Software\\Wine\\WineDbg" /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
    wineserver -w
  fi
  timeout 1500 "$wine" "$@"
  rc=$?
  wineserver -k >/dev/null 2>&1
  exit $rc
' run "$wine" "$tests" "--dist=Z:${root//\//\\}\\dist\\x86_64" "--probes=Z:${root//\//\\}\\build\\x86_64\\tests\\e2e\\probes" "--work=Z:${out//\//\\}\\work" "$@"
