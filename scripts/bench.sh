#!/usr/bin/env bash
# Builds the benchmarks without sanitizers (build/bench) and runs them; extra arguments
# name benchmark programs to run (default: all). Then, unless benchmark programs were
# named, prints the size of every shipped program (dist/i686) and the players' memory
# figure (bench/memory: GazletQ3 of dist/x86_64 under wine64); scripts/build.sh builds both.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
[ "${PIXOLUNE_SKIP_SETUP:-0}" = 1 ] || scripts/setup.sh
cmake -S . -B build/bench -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Release -DPIXOLUNE_SANITIZE=OFF >/dev/null
cmake --build build/bench -j "$(nproc)" >/dev/null
programs=("$@")
named=${#programs[@]}
[ ${#programs[@]} -gt 0 ] || mapfile -t programs < <(find build/bench/bench -maxdepth 1 -type f -perm -u+x -name 'bench_*' | sort)
# The MPEG audio comparisons decode a 30-second tone stream and 60 seconds of pink noise at
# 192 and 320 kbit/s, made once by the test streams script (lame, sox).
streams_dir=build/bench/mp3
python3 tests/unit/audio/make_streams.py --bench "$streams_dir"
streams=("$streams_dir/tone30_128.mp3" "$streams_dir/noise60_192.mp3" "$streams_dir/noise60_320.mp3")

# The whole process, file to file: mp3decode against mpg123 -s writing the same PCM. Each
# figure is the least processor time (user and system) of nine runs, which the load of a
# shared machine disturbs less than the wall time.
mp3_processes() {
  python3 - "${streams[@]}" <<'PY'
import os, resource, subprocess, sys

def best_cpu(args, stdout_path=None):
    best = None
    for _ in range(9):
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        with open(stdout_path or os.devnull, 'wb') as out:
            subprocess.run(args, check=True, stdout=out, stderr=subprocess.DEVNULL)
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
        took = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
        best = took if best is None else min(best, took)
    return best

pcm = 'build/bench/mp3/out.pcm'
for stream in sys.argv[1:]:
    ours = best_cpu(['build/bench/bench/mp3decode', stream, pcm])
    theirs = best_cpu(['mpg123', '-q', '-s', stream], pcm)
    print(f"{os.path.basename(stream):<18} mp3decode {ours * 1000:7.1f} ms, mpg123 -s {theirs * 1000:7.1f} ms, ratio {ours / theirs:.2f}")
os.remove(pcm)
PY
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
[ "$named" = 0 ] || exit 0

echo "== sizes of the shipped programs (dist/i686)"
if compgen -G "dist/i686/*.*" >/dev/null; then
  for f in dist/i686/*.exe dist/i686/*.scr; do
    if [ -f "$f" ]; then printf '%-14s %9d bytes\n' "$(basename "$f")" "$(stat -c %s "$f")"; fi
  done
else
  echo "dist/i686 is empty: run scripts/build.sh first"
fi

echo "== player_peak_memory"
if [ -f dist/x86_64/GazletQ3.exe ]; then
  bench/memory/player_peak_memory.sh build/bench/tools/make_package dist/x86_64/GazletQ3.exe build/bench/memory
else
  echo "dist/x86_64/GazletQ3.exe is missing: run scripts/build.sh first"
fi
