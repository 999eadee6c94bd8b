#!/usr/bin/env bash
# Headless scripted runs of the game binary given as $1: each script under
# tests/scripts/ must exit 0. Scripts run in name order, each with a fresh
# data folder, unless a "# data: NAME" line names a folder that scripts share
# (a later script then continues the earlier one's saved game).
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/bingo}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail=0
for s in tests/scripts/*.script; do
  name=$(basename "$s" .script)
  scene=$(sed -n 's/^# scene: *//p' "$s" | head -n1)
  data=$(sed -n 's/^# data: *//p' "$s" | head -n1)
  if (cd "$out" && "$OLDPWD/$bin" --headless --data-dir "$out/data-${data:-$name}" --seed 1 \
        ${scene:+--scene "$scene"} --script "$OLDPWD/$s" --log "$out/$name.log" >/dev/null 2>"$out/$name.err"); then
    echo "smoke $name: ok"
  else
    echo "smoke $name: FAILED"; cat "$out/$name.err"; fail=1
  fi
done
[ $fail -eq 0 ]
