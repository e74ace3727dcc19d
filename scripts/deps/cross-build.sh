#!/usr/bin/env bash
# Cross-builds libjpeg-turbo, libpng, libtiff and giflib as static libraries for
# i686 and x86_64 Windows from Debian's source packages, into .deps/<arch>/.
# Each library leaves a stamp; a ready machine passes through in well under a second.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
deps="$root/.deps"
src="$deps/src"
jobs=$(nproc)

libs=(libjpeg-turbo libpng1.6 tiff giflib)
archs=(i686 x86_64)

# The stamp a finished library leaves; a new one makes ready machines build it again.
stamp() {
  case $1 in
    libjpeg-turbo) echo "$deps/$2/.done-$1-x64-unwind" ;;
    *) echo "$deps/$2/.done-$1" ;;
  esac
}

all_done=1
for a in "${archs[@]}"; do for l in "${libs[@]}"; do
  [ -f "$(stamp "$l" "$a")" ] || all_done=0
done; done
[ $all_done = 1 ] && exit 0

# Source entries for the same archive the machine installs from (security updates excluded:
# their sources are not always published beside the binaries).
ensure_deb_src() {
  local list=/etc/apt/sources.list.d/pixolune-src.sources
  [ -f "$list" ] && return 0
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    awk 'BEGIN{RS="";ORS="\n\n"} !/security/ {sub(/Types: deb\n/,"Types: deb-src\n"); print}' \
      /etc/apt/sources.list.d/debian.sources > "$list"
  else
    grep -E '^deb ' /etc/apt/sources.list | grep -v security | sed 's/^deb /deb-src /' \
      > /etc/apt/sources.list.d/pixolune-src.list
    : > "$list"
  fi
  apt-get update -qq
}

fetch_sources() {
  mkdir -p "$src"
  local need=()
  for l in "${libs[@]}"; do
    ls -d "$src/$l"-*/ >/dev/null 2>&1 || ls -d "$src/${l%1.6}"-*/ >/dev/null 2>&1 || need+=("$l")
  done
  [ ${#need[@]} -eq 0 ] && return 0
  ensure_deb_src
  (cd "$src" && apt-get source -qq "${need[@]}" >/dev/null 2>&1) || {
    echo "setup: apt-get source ${need[*]} failed" >&2; exit 1; }
}

srcdir() { ls -d "$src/$1"-*/ | head -n 1; }

# Built for size (its hot loops are the SIMD code, which the build type does not change), and
# with one section per function and per table: a program's link then keeps only the routines it
# calls (a player that writes no JPEG carries no encoder, nor its SIMD code and tables).
# No unwind tables on 32-bit Windows: nothing unwinds through the library there (its errors
# come back by longjmp along the frame chain), and one table per file would keep every function
# of the file alive. 64-bit Windows keeps them: its longjmp unwinds frame by frame through the
# library's tables, and the ABI requires them of every function that is not a leaf.
# NO_GETENV: no environment variable changes how pictures are coded, and no scanf is linked.
# The programs decode at full size, with the accurate integer IDCT, smooth upsampling and no
# colour quantisation, and encode with the accurate integer DCT: the library's other paths
# (scaled, fast and floating-point transforms, merged upsampling, the quantisers) are compiled
# out, since a decoder reaches them through switches that no link can drop.
jpeg_source() {
  local s="$deps/build/jpeg-src"
  rm -rf "$s"
  mkdir -p "$deps/build"
  cp -a "$(srcdir libjpeg-turbo)" "$s"
  sed -i -E 's/^#define (DCT_IFAST|DCT_FLOAT|IDCT_SCALING|UPSAMPLE_MERGING|QUANT_1PASS|QUANT_2PASS)_SUPPORTED\b/#undef  \1_SUPPORTED/' \
    "$s/jmorecfg.h"
  echo "$s"
}

build_jpeg() {
  local a=$1 p=$2 b="$deps/build/$a/jpeg" s
  local unwind=-fno-asynchronous-unwind-tables
  [ "$a" = x86_64 ] && unwind=
  s=$(jpeg_source)
  rm -rf "$b"
  cmake -S "$s" -B "$b" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-$a.cmake" -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_C_FLAGS="-ffunction-sections -fdata-sections $unwind -DNO_GETENV" \
    -DCMAKE_INSTALL_PREFIX="$p" -DENABLE_SHARED=OFF -DWITH_TURBOJPEG=OFF -DWITH_JPEG8=OFF \
    -DCMAKE_ASM_NASM_COMPILER=nasm >/dev/null
  cmake --build "$b" -j "$jobs" >/dev/null
  cmake --install "$b" >/dev/null
}

build_png() {
  local a=$1 p=$2 b="$deps/build/$a/png" t="$a-w64-mingw32"
  cmake -S "$(srcdir libpng1.6)" -B "$b" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-$a.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$p" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
    -DPNG_EXECUTABLES=OFF -DZLIB_INCLUDE_DIR="/usr/$t/include" -DZLIB_LIBRARY="/usr/$t/lib/libz.a" \
    >/dev/null
  cmake --build "$b" -j "$jobs" >/dev/null
  cmake --install "$b" >/dev/null
}

build_tiff() {
  local a=$1 p=$2 b="$deps/build/$a/tiff" t="$a-w64-mingw32"
  cmake -S "$(srcdir tiff)" -B "$b" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-$a.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$p" -DBUILD_SHARED_LIBS=OFF \
    -Dtiff-tools=OFF -Dtiff-tests=OFF -Dtiff-contrib=OFF -Dtiff-docs=OFF -Dcxx=OFF \
    -Dzstd=OFF -Dwebp=OFF -Dlzma=OFF -Djbig=OFF -Dlerc=OFF -Dlibdeflate=OFF \
    -Djpeg=ON -Dzlib=ON -Dpixarlog=ON -Dold-jpeg=ON \
    -DJPEG_INCLUDE_DIR="$p/include" -DJPEG_LIBRARY="$p/lib/libjpeg.a" \
    -DZLIB_INCLUDE_DIR="/usr/$t/include" -DZLIB_LIBRARY="/usr/$t/lib/libz.a" >/dev/null
  cmake --build "$b" -j "$jobs" >/dev/null
  cmake --install "$b" >/dev/null
}

build_gif() {
  local a=$1 p=$2 b="$deps/build/$a/gif" s cc="$a-w64-mingw32-gcc-win32"
  s=$(srcdir giflib)
  mkdir -p "$b" "$p/lib" "$p/include"
  local objs=()
  for f in dgif_lib egif_lib gifalloc gif_err gif_font gif_hash openbsd-reallocarray quantize; do
    "$cc" -O2 -c "$s/$f.c" -I "$s" -o "$b/$f.o"
    objs+=("$b/$f.o")
  done
  rm -f "$p/lib/libgif.a"
  "$a-w64-mingw32-ar" rcs "$p/lib/libgif.a" "${objs[@]}"
  cp "$s/gif_lib.h" "$p/include/"
}

fetch_sources
for a in "${archs[@]}"; do
  p="$deps/$a"
  mkdir -p "$p"
  for l in "${libs[@]}"; do
    [ -f "$(stamp "$l" "$a")" ] && continue
    echo "setup: cross-building $l for $a"
    case $l in
      libjpeg-turbo) build_jpeg "$a" "$p" ;;
      libpng1.6) build_png "$a" "$p" ;;
      tiff) build_tiff "$a" "$p" ;;
      giflib) build_gif "$a" "$p" ;;
    esac
    touch "$(stamp "$l" "$a")"
  done
done
