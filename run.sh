#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it. ./run.sh FILE.kz2 opens a diary.
# The first build shows its progress; later ones are quiet, their output in build/run.log,
# shown only when the build fails.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
if [ ! -x build/bin/kelvodex ]; then
  scripts/build.sh --target kelvodex
else
  if [ ! -e build/run.log ] ||
    [ -n "$(find CMakeLists.txt src translations tools -newer build/run.log -print -quit)" ]; then
    echo "Building Kelvodex (its output goes to build/run.log) ..."
  fi
  if ! scripts/build.sh --target kelvodex >build/run.log 2>&1; then
    cat build/run.log >&2
    exit 1
  fi
fi
exec build/bin/kelvodex "$@"
