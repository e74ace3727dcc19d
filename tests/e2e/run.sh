#!/usr/bin/env bash
# Runs the end-to-end tests once for each architecture's programs: dist/x86_64 under wine64
# and dist/i686 under wine32 (natively where the kernel runs 32-bit code, else through the
# qemu-i386 preloader that scripts/setup.sh installs). Each architecture's tests are split
# into shards; all shards run side by side, each with a wine prefix, a HOME (sound
# configuration) and a virtual X server of its own, so that their windows, registry and sound
# never meet. PIXOLUNE_E2E_ARCHS chooses the architectures (default "x86_64 i686"),
# PIXOLUNE_E2E_SHARDS the shards per architecture (default 2); extra arguments go to the test
# program.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out="$root/build/e2e"
archs=${PIXOLUNE_E2E_ARCHS:-x86_64 i686}
shards=${PIXOLUNE_E2E_SHARDS:-2}
rm -rf "$out/work"
mkdir -p "$out"

export WINEDEBUG=-all WINEARCH=win64
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
wine=/usr/lib/wine/wine64

emulated32=0
if [[ " $archs " == *" i686 "* ]]; then
  if grep -qs 'qemu-i386' /usr/lib/wine/wine-preloader; then
    emulated32=1
    echo "== 32-bit programs run through $(qemu-i386 --version | head -n 1 | sed 's/ (.*//')"
  elif /usr/lib/wine/wine --version >/dev/null 2>&1; then
    echo "== 32-bit programs run natively"
  else
    echo "== 32-bit programs cannot run here: the kernel runs no 32-bit code and wine has no" \
         "qemu-i386 preloader (run scripts/setup.sh)"
    exit 1
  fi
fi

tests="$root/build/e2e-runner/tests/e2e/e2e_tests.exe"
[ -f "$tests" ] || { echo "e2e: $tests is missing (run scripts/build.sh)"; exit 1; }

run_shard() {  # arch, shard, test program arguments...
  local arch=$1 shard=$2; shift 2
  export WINEPREFIX="$out/prefix-$arch-$shard" HOME="$out/home-$arch-$shard"
  export GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$shard
  # Wine hides HOME from Windows programs; tests that write ~/.asoundrc (sound device) read this.
  export PIXOLUNE_E2E_HOME="$HOME"
  # Emulated 32-bit programs get three times as long for everything the tests wait for.
  local patience=1
  [ "$arch" = i686 ] && [ $emulated32 = 1 ] && patience=3
  export PIXOLUNE_E2E_PATIENCE=${PIXOLUNE_E2E_PATIENCE:-$patience}
  mkdir -p "$HOME" "$out/work/$arch-$shard"
  # A prefix made while wine could not start 32-bit programs has an empty syswow64; such a
  # prefix runs no 32-bit program and is made again.
  if [ -f "$WINEPREFIX/system.reg" ] && [ ! -f "$WINEPREFIX/drive_c/windows/syswow64/kernel32.dll" ]; then
    rm -rf "$WINEPREFIX"
  fi
  xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    wine=$1 tests=$2 root=$3 out=$4 arch=$5 shard=$6; shift 6
    winpath() { local p=${1//\//\\}; echo "Z:$p"; }
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
      "$wine" wineboot -i >/dev/null 2>&1
      # A crashing program leaves its backtrace in the log and ends, instead of waiting
      # behind the crash dialog of the debugger.
      "$wine" reg add "HKCU\\Software\\Wine\\WineDbg" /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
      /usr/lib/wine/wineserver -w
    fi
    if [ "$arch" = i686 ] && [ "$shard" = 0 ]; then
      t0=$(date +%s%N)
      "$wine" "C:\\windows\\syswow64\\cmd.exe" /c exit
      t1=$(date +%s%N)
      echo "== one 32-bit program start took $(( (t1 - t0) / 1000000 )) ms"
    fi
    start=$SECONDS
    timeout 1500 "$wine" "$tests" "--dist=$(winpath "$root/dist/$arch")" \
      "--probes=$(winpath "$root/build/$arch/tests/e2e/probes")" \
      "--work=$(winpath "$out/work/$arch-$shard")" "$@"
    rc=$?
    echo "   ($((SECONDS - start)) s)"
    /usr/lib/wine/wineserver -k >/dev/null 2>&1
    exit $rc
  ' run "$wine" "$tests" "$root" "$out" "$arch" "$shard" "$@"
}

pids=()
for arch in $archs; do
  for ((shard = 0; shard < shards; shard++)); do
    run_shard "$arch" "$shard" "$@" > "$out/$arch-$shard.log" 2>&1 &
    pids+=($!)
  done
done
rc=0
i=0
for arch in $archs; do
  for ((shard = 0; shard < shards; shard++)); do
    wait "${pids[$i]}" || rc=1
    echo "== end-to-end tests of the $arch programs, part $((shard + 1)) of $shards"
    cat "$out/$arch-$shard.log"
    i=$((i + 1))
  done
done
exit $rc
