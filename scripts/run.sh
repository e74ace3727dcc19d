#!/usr/bin/env bash
# Builds everything and starts the main job under wine64: for now a sample show, a
# package made from generated pictures appended to the GazletQ3 player.
# Without a display, the show runs in a virtual X server and a screenshot is saved.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/build.sh

out=build/demo
mkdir -p "$out"
skin=""
[ -f assets/skins/Skin1.skin ] && skin=assets/skins/Skin1.skin
build/native/tools/demo_package dist/x86_64/GazletQ3.exe "$out/SampleShow.exe" $skin

export WINEPREFIX="$root/build/wineprefix" WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
wine=/usr/lib/wine/wine64
if [ -n "${DISPLAY:-}" ]; then
  exec "$wine" "$out/SampleShow.exe"
fi
echo "run: no display; showing the sample for 12 seconds in a virtual X server"
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  "$1" "$2" & sleep 12
  import -window root "$3" 2>/dev/null || true
  wineserver -k
' run "$wine" "$out/SampleShow.exe" "$out/screenshot.png"
[ -f "$out/screenshot.png" ] && echo "run: screenshot in $out/screenshot.png"
