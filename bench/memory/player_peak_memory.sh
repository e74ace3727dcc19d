#!/usr/bin/env bash
# How much memory a shown large picture costs the player: GazletQ3 (x86_64, under wine64 in
# a virtual X server) shows an EXE package of one 4000 x 3000 picture, then one of a
# 400 x 300 picture; the difference of the two peak resident sizes is reported as a multiple
# of the decoded large picture (4000 x 3000 x 3 bytes). The goal is 1.3 at most: the decoded
# picture plus its fitted copy, with no second full-size copy.
#
# player_peak_memory.sh MAKE_PACKAGE PLAYER WORK_DIR
set -euo pipefail
make_package=$1 player=$2 work=$3
root=$(cd "$(dirname "$0")/../.." && pwd)
mkdir -p "$work"
work=$(cd "$work" && pwd)

# A BMP file with a smooth colour ramp, so that the JPEG stays small beside the picture.
write_bmp() {  # path width height
  python3 - "$@" <<'PY'
import struct, sys
path, w, h = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
stride = (w * 3 + 3) & ~3
with open(path, "wb") as f:
    f.write(b"BM" + struct.pack("<IHHI", 54 + stride * h, 0, 0, 54))
    f.write(struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, stride * h, 2835, 2835, 0, 0))
    base = bytes((x * 255 // w) for x in range(w))
    for y in range(h):
        g = y * 255 // h
        row = bytearray(stride)
        row[0:w * 3:3] = base
        row[1:w * 3:3] = bytes([g]) * w
        row[2:w * 3:3] = base[::-1]
        f.write(row)
PY
}

write_bmp "$work/background.bmp" 64 64
write_bmp "$work/large.bmp" 4000 3000
write_bmp "$work/small.bmp" 400 300
for size in large small; do
  "$make_package" --exe 5 --player "$player" --skin "$root/assets/skins/Skin1.skin" \
    --caption "Peak memory $size" "$work/$size.exe" "$work/background.bmp" "$work/$size.bmp" >/dev/null
done

export WINEDEBUG=-all WINEARCH=win64 WINEPREFIX="$work/prefix"
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

# Runs one package and prints its peak resident size in kB: once its window is on screen
# (the first picture follows at once), the peak must stay put for five seconds.
peak_of() {  # exe, window caption
  xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    wine=/usr/lib/wine/wine64 server=/usr/lib/wine/wineserver
    [ -f "$WINEPREFIX/system.reg" ] || { "$wine" wineboot -i >/dev/null 2>&1; "$server" -w; }
    "$wine" "$1" >/dev/null 2>&1 &
    pid=$!
    peak=0 steady=0 shown=0
    for _ in $(seq 1 1200); do
      now=$(awk "/^VmHWM/ {print \$2}" /proc/$pid/status 2>/dev/null || echo 0)
      if [ "${now:-0}" -gt "$peak" ]; then peak=$now steady=0; else steady=$((steady + 1)); fi
      [ $shown = 1 ] || ! xwininfo -root -tree 2>/dev/null | grep -qF "$2" || { shown=1 steady=0; }
      [ $shown = 1 ] && [ $steady -ge 20 ] && break
      sleep 0.25
    done
    kill "$pid" 2>/dev/null || true
    "$server" -k >/dev/null 2>&1 || true
    [ $shown = 1 ] || { echo "the player window did not appear" >&2; exit 1; }
    echo "$peak"
  ' run "$@"
}

large=$(peak_of "$work/large.exe" "Peak memory large")
small=$(peak_of "$work/small.exe" "Peak memory small")
decoded=$((4000 * 3000 * 3))
python3 - "$large" "$small" "$decoded" <<'PY'
import sys
large, small, decoded = int(sys.argv[1]) * 1024, int(sys.argv[2]) * 1024, int(sys.argv[3])
print(f"GazletQ3 peak resident size: {large / 1e6:.1f} MB with a 4000 x 3000 picture, "
      f"{small / 1e6:.1f} MB with a 400 x 300 one")
print(f"above the small picture: {(large - small) / 1e6:.1f} MB = "
      f"{(large - small) / decoded:.2f}x the decoded picture ({decoded / 1e6:.0f} MB; goal 1.3 at most)")
PY
