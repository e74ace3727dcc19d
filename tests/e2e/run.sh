#!/usr/bin/env bash
# Runs the end-to-end tests inside Xvfb, once for each architecture's programs: dist/x86_64
# under wine64 and dist/i686 under wine32 through qemu-i386 (this kernel cannot execute
# 32-bit code). One wine prefix, one wineserver and one X server serve the whole run.
# PIXOLUNE_E2E_ARCHS chooses the architectures (default "x86_64 i686"); extra arguments go
# to the test program.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out="$root/build/e2e"
archs=${PIXOLUNE_E2E_ARCHS:-x86_64 i686}
mkdir -p "$out/home" "$out/loader"
rm -rf "$out/work"

export WINEPREFIX="$out/prefix" WINEDEBUG=-all WINEARCH=win64
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export HOME="$out/home"
# Wine hides HOME from Windows programs; tests that write ~/.asoundrc (sound device) read this.
export PIXOLUNE_E2E_HOME="$HOME"

# Wine starts every 32-bit process through the loader named "wine" beside WINELOADER: there
# it runs under qemu-i386, also when a 64-bit test program starts it.
ln -sf /usr/lib/wine/wine64 "$out/loader/wine64"
cat > "$out/loader/wine" <<'LOADER'
#!/bin/sh
exec qemu-i386 -L / /usr/lib/wine/wine "$@"
LOADER
chmod +x "$out/loader/wine"
export WINELOADER="$out/loader/wine64"
wine="$WINELOADER"

# A prefix made without the 32-bit side of wine runs 32-bit programs that draw nothing.
if [ -f "$WINEPREFIX/system.reg" ] && [ ! -d "$WINEPREFIX/drive_c/windows/syswow64" ]; then
  rm -rf "$WINEPREFIX"
fi

tests="$root/build/e2e-runner/tests/e2e/e2e_tests.exe"
[ -f "$tests" ] || { echo "e2e: $tests is missing (run scripts/build.sh)"; exit 1; }

xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  wine=$1 tests=$2 root=$3 out=$4 archs=$5; shift 5
  winpath() { local p=${1//\//\\}; echo "Z:$p"; }
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    "$wine" wineboot -i >/dev/null 2>&1
    # A crashing program leaves its backtrace in the log and ends, instead of waiting
    # behind the crash dialog of the debugger.
    "$wine" reg add "HKCU\\Software\\Wine\\WineDbg" /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
    /usr/lib/wine/wineserver -w
  fi
  rc=0
  for arch in $archs; do
    echo "== end-to-end tests of the $arch programs"
    mkdir -p "$out/work/$arch"
    start=$SECONDS
    timeout 1500 "$wine" "$tests" "--dist=$(winpath "$root/dist/$arch")" \
      "--probes=$(winpath "$root/build/$arch/tests/e2e/probes")" \
      "--work=$(winpath "$out/work/$arch")" "$@" || rc=1
    echo "   ($((SECONDS - start)) s)"
  done
  /usr/lib/wine/wineserver -k >/dev/null 2>&1
  exit $rc
' run "$wine" "$tests" "$root" "$out" "$archs" "$@"
