#!/usr/bin/env bash
# Builds everything and starts the main job under wine64: the authoring program, laid out
# with its data folders (backgrounds, icons, splash picture, Info.txt, a user skin) in a
# ready install folder, build/install/. Without a display it runs in a virtual X server
# and a screenshot is saved as build/install/screenshot.png.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/build.sh

out=build/install
mkdir -p "$out"/{Background,Effect,Icon,Skins,Temp}
# This machine runs the x86_64 build; dist/i686/ holds the same program for users.
cp dist/x86_64/Pixolune.exe dist/x86_64/help.chm "$out/"
build/native/tools/authoring_data "$out"

export WINEPREFIX="$root/build/wineprefix" WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
wine=/usr/lib/wine/wine64
cd "$out"
# Wine sets up a new prefix before its first program runs, which can take longer than the
# program is given below: the set-up runs first, on the same display, and is finished once
# the wine server has ended.
prepare_prefix='
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "run: setting up the wine prefix $WINEPREFIX"
    "$1" wineboot -i >/dev/null 2>&1
    /usr/lib/wine/wineserver -w
  fi'
if [ -n "${DISPLAY:-}" ]; then
  bash -c "$prepare_prefix" run "$wine"
  exec "$wine" Pixolune.exe
fi
echo "run: no display; starting the authoring program for 15 seconds in a virtual X server"
rm -f screenshot.png
xvfb-run -a -s "-screen 0 1024x768x24" bash -c "$prepare_prefix"'
  "$1" Pixolune.exe & sleep 15
  import -window root screenshot.png 2>/dev/null || true
  /usr/lib/wine/wineserver -k
' run "$wine"
[ -f screenshot.png ] && echo "run: screenshot in $out/screenshot.png"
