#!/usr/bin/env bash
# Builds everything: the native portable core with its unit tests and benchmarks, the same
# unit tests as 32-bit code, the Windows programs for i686 (shipped) and x86_64, the end-to-end
# test program that runs the programs of both, and last the setup file of each architecture.
# Runs scripts/setup.sh first unless PIXOLUNE_SKIP_SETUP=1.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
[ "${PIXOLUNE_SKIP_SETUP:-0}" = 1 ] || scripts/setup.sh
jobs=${PIXOLUNE_JOBS:-$(nproc)}  # PIXOLUNE_JOBS caps the parallel compiles on a shared machine

# A compiler cache, where the machine has one, makes rebuilds and fresh clones cheap; paths
# are taken relative to the checkout so that every clone shares the cache.
if command -v ccache >/dev/null; then
  export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
  export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
fi

configure() {  # dir, extra args...
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -Wno-dev "$@" >/dev/null
}

configure build/native -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPIXOLUNE_SANITIZE=ON
# The 32-bit tree compiles the players' own code without exceptions, as it ships.
configure build/native32 -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_TOOLCHAIN_FILE=cmake/linux-i386.cmake \
  -DPIXOLUNE_SHIPPED_EXCEPTION_FLAGS=ON
configure build/x86_64 -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-x86_64.cmake
configure build/i686 -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake
configure build/e2e-runner -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPIXOLUNE_E2E_RUNNER=ON \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-x86_64-test-runner.cmake

for b in native native32 x86_64 i686 e2e-runner; do
  echo "build: $b"
  if ! cmake --build "build/$b" -j "$jobs" > "build/$b.log" 2>&1; then
    grep -vE '^\[[0-9]+/[0-9]+\] ' "build/$b.log" | tail -60
    echo "build: $b failed" >&2
    exit 1
  fi
done

# The setup files users download, dist/<arch>/PixoluneSetup.exe: the installer with the whole
# system appended (tools/make_setup), taken from a folder laid out as the install folder
# will be. The property page and the help file go in when the build has made them.
for arch in i686 x86_64; do
  stage=build/setup-$arch
  rm -rf "$stage"
  mkdir -p "$stage"/{Background,Effect,Icon,Skins}
  build/native/tools/authoring_data "$stage"
  cp assets/skins/* "$stage/Skins/"
  cp installer/data/{ReadMe.txt,Explain.txt,Pixolune.ini,viewer.ini} "$stage/"
  for f in Pixolune.exe Viewer.exe uninst.exe QpkShell.dll help.chm; do
    if [ -f "dist/$arch/$f" ]; then cp "dist/$arch/$f" "$stage/"; fi
  done
  if ! build/native/tools/make_setup "dist/$arch/Instavo.exe" "$stage" installer/data \
      "dist/$arch/PixoluneSetup.exe" > "build/setup-$arch.log" 2>&1; then
    cat "build/setup-$arch.log"
    echo "build: setup file for $arch failed" >&2
    exit 1
  fi
done
