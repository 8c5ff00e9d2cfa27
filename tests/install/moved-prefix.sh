#!/usr/bin/env bash
# Installs the build into a fresh prefix, moves the prefix, and starts the game headless from
# there: it must find its own content, and nothing else, wherever the prefix lands.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/installed" >/dev/null
mv "$work/installed" "$work/moved"
prefix=$work/moved

for file in bin/loneturret share/loneturret/config/turret.json share/loneturret/Localization.csv \
            share/applications/loneturret.desktop share/icons/hicolor/scalable/apps/loneturret.svg; do
  [ -e "$prefix/$file" ] || { echo "not installed: $file" >&2; exit 1; }
done

# From another folder, so the working directory cannot stand in for the prefix.
cd "$work"
"$prefix/bin/loneturret" --headless --frames 120 --data "$work/data" --seed 1
[ -s "$work/data/prefs.db" ] || { echo "the moved game saved nothing" >&2; exit 1; }

# Without its own content the game must stop as a broken content start does, not find a copy elsewhere.
mv "$prefix/share/loneturret" "$work/aside"
status=0
"$prefix/bin/loneturret" --headless --frames 1 --data "$work/data-without" 2>"$work/without.err" || status=$?
if [ "$status" -ne 2 ]; then
  echo "without its content the game exited $status, not 2:" >&2
  cat "$work/without.err" >&2
  exit 1
fi
echo "the moved prefix starts with its own content"
