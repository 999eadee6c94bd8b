#!/usr/bin/env bash
# Headless scripted runs of the game binary given as $1: each script under
# tests/scripts/ must exit 0. Scripts run in name order, each with a fresh
# data folder, unless headers say otherwise:
#   # scene: NAME            start at this scene
#   # utc-now: TIME          the UTC clock (YYYY-MM-DDTHH:MM:SSZ)
#   # data: NAME             share the data folder NAME with the other
#                            scripts naming it (a later run sees the save)
#   # save: JSON             before the run, a save file holding these
#                            fields (when the data folder has none yet)
#   # expect-save: KEY VALUE after the run, the save file holds "KEY":VALUE
# Screenshots are taken in a temporary folder; with SMOKE_SHOTS=DIR they are
# kept there (one sub-folder per script) for a reviewer to look at.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/bingo}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail=0
header() { sed -n "s/^# $1: *//p" "$2"; }
for s in tests/scripts/*.script; do
  name=$(basename "$s" .script)
  scene=$(header scene "$s" | head -n1)
  utc=$(header utc-now "$s" | head -n1)
  data=$(header data "$s" | head -n1)
  data_dir="$out/data-${data:-$name}"
  seed_save=$(header save "$s" | head -n1)
  if [ -n "$seed_save" ] && [ ! -e "$data_dir/SaveGame/GameVars_1.txt" ]; then
    mkdir -p "$data_dir/SaveGame"
    printf '%s' "$seed_save" >"$data_dir/SaveGame/GameVars_1.txt"
  fi
  if (cd "$out" && "$OLDPWD/$bin" --headless --data-dir "$data_dir" --seed 1 \
        ${scene:+--scene "$scene"} ${utc:+--utc-now "$utc"} \
        --script "$OLDPWD/$s" --log "$out/$name.log" >/dev/null 2>"$out/$name.err"); then
    ok=1
    while read -r key value; do
      [ -n "$key" ] || continue
      if ! grep -q "\"$key\":$value[,}]" "$data_dir/SaveGame/GameVars_1.txt" 2>/dev/null; then
        echo "smoke $name: the save file does not hold \"$key\":$value" >>"$out/$name.err"; ok=0
      fi
    done < <(header expect-save "$s")
  else
    ok=0
  fi
  if [ -n "${SMOKE_SHOTS:-}" ] && compgen -G "$out/*.png" >/dev/null; then
    mkdir -p "$SMOKE_SHOTS/$name" && mv "$out"/*.png "$SMOKE_SHOTS/$name/"
  fi
  rm -f "$out"/*.png
  if [ $ok -eq 1 ]; then
    echo "smoke $name: ok"
  else
    echo "smoke $name: FAILED"; cat "$out/$name.err"; fail=1
  fi
done
[ $fail -eq 0 ]
