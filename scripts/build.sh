#!/usr/bin/env bash
# Configures and builds into build/ with ccache and all cores: everything, or what the
# arguments for `cmake --build` ask (scripts/build.sh --target kelvodex: the program alone).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}"
# Paths relative to the checkout, so that every clone shares ccache's results.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
# Configured once per build type: the build configures again by itself when a CMakeLists.txt
# or the files of a folder change.
if ! grep -qx "CMAKE_BUILD_TYPE:STRING=$BUILD_TYPE" build/CMakeCache.txt 2>/dev/null; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE="$BUILD_TYPE" \
    -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache >/dev/null
fi
cmake --build build -j"$(nproc)" "$@"
