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
# The MPEG audio comparisons decode a 30-second tone stream and 60 seconds of pink noise at
# 192 and 320 kbit/s, made once by the test streams script (lame, sox).
streams_dir=build/bench/mp3
python3 tests/unit/audio/make_streams.py --bench "$streams_dir"
streams=("$streams_dir/tone30_128.mp3" "$streams_dir/noise60_192.mp3" "$streams_dir/noise60_320.mp3")

# Best wall time in seconds of five runs of a command.
best_time() {
  python3 - "$@" <<'PY'
import subprocess, sys, time
best = None
for _ in range(5):
    start = time.perf_counter()
    subprocess.run(sys.argv[1:], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    took = time.perf_counter() - start
    best = took if best is None else min(best, took)
print(f"{best:.4f}")
PY
}

# The whole process, file to file: mp3decode against mpg123 -s writing the same PCM.
mp3_processes() {
  local pcm=build/bench/mp3/out.pcm
  for s in "${streams[@]}"; do
    local ours theirs
    ours=$(best_time build/bench/bench/mp3decode "$s" "$pcm")
    theirs=$(best_time sh -c 'mpg123 -q -s "$1" > "$2"' sh "$s" "$pcm")
    python3 -c 'import sys; o, t = map(float, sys.argv[2:]); print(f"{sys.argv[1]:<18} mp3decode {o*1000:7.1f} ms, mpg123 -s {t*1000:7.1f} ms, ratio {o/t:.2f}")' \
      "$(basename "$s")" "$ours" "$theirs"
  done
  rm -f "$pcm"
}

for p in "${programs[@]}"; do
  [ -x "$p" ] || p="build/bench/bench/$p"
  echo "== $(basename "$p")"
  case "$(basename "$p")" in
    bench_mp3)
      "$p" "${streams[@]}"
      echo "== mp3decode, whole process"
      mp3_processes
      ;;
    *) "$p" ;;
  esac
done
