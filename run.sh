#!/usr/bin/env bash
# Installs what is missing, builds and starts Kelvodex. ./run.sh FILE.kz2 opens a diary.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
exec build/bin/kelvodex "$@"
