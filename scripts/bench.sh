#!/usr/bin/env bash
# Builds the benchmarks without sanitizers (build/bench) and runs them; extra arguments
# name benchmark programs to run (default: all).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
[ "${PIXOLUNE_SKIP_SETUP:-0}" = 1 ] || scripts/setup.sh
cmake -S . -B build/bench -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Release -DPIXOLUNE_SANITIZE=OFF >/dev/null
cmake --build build/bench -j "$(nproc)" >/dev/null
programs=("$@")
[ ${#programs[@]} -gt 0 ] || mapfile -t programs < <(find build/bench/bench -maxdepth 1 -type f -perm -u+x -name 'bench_*' | sort)
# The MPEG audio comparison decodes a generated 30-second Layer III stream.
stream=build/bench/bench_30s.mp3
[ -f "$stream" ] || python3 tests/unit/audio/make_streams.py --bench "$stream"
for p in "${programs[@]}"; do
  [ -x "$p" ] || p="build/bench/bench/$p"
  echo "== $(basename "$p")"
  case "$(basename "$p")" in
    bench_mp3) "$p" "$stream" ;;
    *) "$p" ;;
  esac
done
