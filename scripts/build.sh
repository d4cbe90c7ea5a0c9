#!/usr/bin/env bash
# Configures and builds into build/ with ccache: everything, or what the arguments for
# `cmake --build` ask (scripts/build.sh --target kelvodex: the program alone). The build runs
# CMAKE_BUILD_PARALLEL_LEVEL jobs at once, all cores when it is not set.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}"
# Paths relative to the checkout, so that every clone shares ccache's results.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
# Configured when the build type changes or an earlier configure left no build file; after
# that the build configures again by itself when a CMakeLists.txt or the files of a folder change.
if ! grep -qx "CMAKE_BUILD_TYPE:STRING=$BUILD_TYPE" build/CMakeCache.txt 2>/dev/null ||
  { [ ! -e build/Makefile ] && [ ! -e build/build.ninja ]; }; then
  mkdir -p build
  if ! cmake -S . -B build -DCMAKE_BUILD_TYPE="$BUILD_TYPE" \
    -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache >build/configure.log 2>&1; then
    cat build/configure.log >&2
    exit 1
  fi
fi
cmake --build build -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" "$@"
