#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: CTEST_PARALLEL_LEVEL tests at once,
# as many as there are cores when it is not set.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
export QT_QPA_PLATFORM=offscreen
cd build
ctest --output-on-failure -j"${CTEST_PARALLEL_LEVEL:-$(nproc)}" "$@"
