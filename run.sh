#!/usr/bin/env bash
# Installs what is missing, builds the program when its sources changed and starts it in the
# caller's folder: ./run.sh FILE.kz2 opens a diary, named as from there. The first build shows
# its progress; later ones are quiet, their output in build/run.log, shown only when the build fails.
set -euo pipefail
checkout="$(cd "$(dirname "$0")" && pwd)"
program="$checkout/build/bin/kelvodex"
# Touched when a build of the program succeeded, to the time that build began.
stamp="$checkout/build/run.stamp"
"$checkout/scripts/install-deps.sh"
# The program's own time stands in where it is newer than the stamp or there is none: the program
# was built by another script (scripts/build.sh) since.
sourcesChanged() {
  local since="$stamp"
  [ -e "$since" ] && [ ! "$program" -nt "$since" ] || since="$program"
  [ -n "$(cd "$checkout" && find CMakeLists.txt src translations tools -newer "$since" -print -quit)" ]
}
if [ ! -x "$program" ]; then
  mkdir -p "$checkout/build"
  touch "$stamp.new"
  "$checkout/scripts/build.sh" --target kelvodex
  mv "$stamp.new" "$stamp"
elif sourcesChanged; then
  echo "Building Kelvodex (its output goes to build/run.log) ..."
  touch "$stamp.new"
  if ! "$checkout/scripts/build.sh" --target kelvodex >"$checkout/build/run.log" 2>&1; then
    cat "$checkout/build/run.log" >&2
    exit 1
  fi
  mv "$stamp.new" "$stamp"
fi
exec "$program" "$@"
