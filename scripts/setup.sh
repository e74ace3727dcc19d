#!/usr/bin/env bash
# Prepares a Debian 12 machine for building and testing: installs the packages the
# build and the tests need, then cross-builds the picture libraries for both Windows
# targets into .deps/ (ignored by git). Safe to run again: finished work is skipped.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

packages=(
  build-essential cmake ninja-build pkg-config dpkg-dev clang python3
  libgtest-dev libgmock-dev libbenchmark-dev
  g++-mingw-w64-i686-win32 g++-mingw-w64-x86-64-win32 g++-mingw-w64-x86-64-posix
  mingw-w64-i686-dev mingw-w64-x86-64-dev binutils-mingw-w64 libz-mingw-w64-dev mingw-w64-tools
  wine64 fonts-wine xvfb xauth nasm ccache
  libjpeg62-turbo-dev zlib1g-dev libpng-dev libtiff-dev libgif-dev
  imagemagick lame twolame mpg123 libmpg123-dev sox
  # chmcmd, the CHM compiler that makes the authoring program's help file.
  fp-utils
  # localedef and the locale sources, for the Japanese locale below.
  locales
  # 32-bit: the i686 programs under wine32 through qemu-i386, and the core's unit tests
  # built as 32-bit code.
  qemu-user wine32:i386 g++-multilib
  libjpeg62-turbo-dev:i386 zlib1g-dev:i386 libpng-dev:i386 libtiff-dev:i386 libgif-dev:i386
  libmpg123-dev:i386
)

# The i386 packages need the architecture known to dpkg.
dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The end-to-end tests run programs under the Japanese locale, which wine maps to code page
# 932 (Shift-JIS), to check paths with double-byte characters.
locale -a 2>/dev/null | grep -qix 'ja_JP\.utf-\?8' || localedef -i ja_JP -f UTF-8 ja_JP.UTF-8

# 32-bit Windows programs under wine: natively, or through qemu-i386 where the kernel runs no
# 32-bit code.
"$root/scripts/deps/wine32.sh"

# Debian's source packages are the origin of the cross-built libraries.
"$root/scripts/deps/cross-build.sh"
