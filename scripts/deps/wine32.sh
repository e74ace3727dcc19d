#!/usr/bin/env bash
# Makes wine start 32-bit Windows programs on this machine. Where the kernel runs 32-bit code,
# Debian's wine32 does it natively and nothing is changed. Where it does not (or when
# PIXOLUNE_QEMU32=1 asks for it), wine is given a preloader that runs its 32-bit loader
# through qemu-i386. Wine 8 reserves its address space with MAP_FIXED_NOREPLACE, which
# qemu-user honours only from 8.1 on; an older qemu costs close to a minute of CPU for every
# 32-bit process start, so qemu-user comes from bookworm-backports.
# Run as root by scripts/setup.sh after the packages are installed.
set -euo pipefail

preloader=/usr/lib/wine/wine-preloader
marker="# pixolune: 32-bit wine through qemu-i386"

native32() {
  /usr/lib/wine/wine --version >/dev/null 2>&1
}

qemu_version() {  # prints "major.minor" of qemu-i386, or nothing
  qemu-i386 --version 2>/dev/null | sed -nE '1s/.*version ([0-9]+)\.([0-9]+).*/\1.\2/p'
}

qemu_is_fast() {
  local v major minor
  v=$(qemu_version)
  [ -n "$v" ] || return 1
  major=${v%.*} minor=${v#*.}
  [ "$major" -gt 8 ] || { [ "$major" = 8 ] && [ "$minor" -ge 1 ]; }
}

# A sources entry for bookworm-backports, made from the machine's own Debian entry.
ensure_backports() {
  local list=/etc/apt/sources.list.d/pixolune-backports.sources
  [ -f "$list" ] && return 0
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    awk 'BEGIN{RS="";ORS="\n\n"} /Suites:[^\n]*bookworm/ && !/security/ {
           sub(/Types:[^\n]*/, "Types: deb"); sub(/Suites:[^\n]*/, "Suites: bookworm-backports"); print; exit }' \
      /etc/apt/sources.list.d/debian.sources > "$list"
  else
    grep -E '^deb .* bookworm( |$)' /etc/apt/sources.list | head -n 1 \
      | sed -E 's/ bookworm( |$)/ bookworm-backports\1/' > /etc/apt/sources.list.d/pixolune-backports.list
    : > "$list"
  fi
  apt-get update -qq
}

if [ "${PIXOLUNE_QEMU32:-0}" != 1 ] && native32; then
  # Natively: a preloader of ours left from a forced run would still divert 32-bit starts.
  if [ -f "$preloader" ] && grep -qF "$marker" "$preloader"; then
    rm -f "$preloader"
  fi
  exit 0
fi

if ! qemu_is_fast; then
  ensure_backports
  echo "setup: installing qemu-user from bookworm-backports"
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    -t bookworm-backports qemu-user >/dev/null
fi
if ! qemu_is_fast; then
  echo "setup: qemu-i386 $(qemu_version) is too old to run 32-bit wine at speed (8.1 or later" \
       "is needed, from bookworm-backports); 32-bit programs cannot be tested here" >&2
  exit 1
fi

if [ -e "$preloader" ] && ! grep -qF "$marker" "$preloader" 2>/dev/null; then
  # A packaged preloader (wine32-preloader) is moved aside, not overwritten.
  dpkg-divert --quiet --local --rename --add "$preloader"
fi
if ! grep -qF "$marker" "$preloader" 2>/dev/null; then
  printf '#!/bin/sh\n%s\nexec qemu-i386 -L / "$@"\n' "$marker" > "$preloader"
  chmod 755 "$preloader"
fi
