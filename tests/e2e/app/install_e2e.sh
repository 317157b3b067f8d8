#!/usr/bin/env bash
# install_e2e.sh BUILD_DIR PROGRAM_DIR: an installed program has every file
# the build's program folder holds (the program reads them from its own
# folder), a working link on the PATH, the desktop entry and its icon.
set -euo pipefail
build=$1 program=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
status=0
for f in "$program"/*; do
  name=$(basename "$f")
  case "$name" in lexaroo5.ini|*.bsl|*.rec) continue ;; esac # written by runs, not built
  if [ ! -e "$prefix/lib/lexaroo/$name" ]; then
    echo "not installed: $name"; status=1
  fi
done
[ "$(readlink -f "$prefix/bin/lexaroo")" = "$(readlink -f "$prefix/lib/lexaroo/lexaroo")" ] ||
  { echo "bin/lexaroo does not lead to the program"; status=1; }
for f in share/applications/lexaroo.desktop share/icons/hicolor/scalable/apps/lexaroo.svg; do
  [ -e "$prefix/$f" ] || { echo "not installed: $f"; status=1; }
done
exit $status
