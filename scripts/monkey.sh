#!/usr/bin/env bash
# Random-input storms against the game binary given as $1: every scene the
# game can start (`--list-scenes`) gets a storm of $2 events (default 150),
# each in a fresh data folder with its own seed. A storm passes when the game
# exits 0; under the sanitizer build any report also aborts with non-zero.
# New screens are covered with no change here.
#
# The release check is one long storm from the splash screen through the
# title, the maps, the powerups and the rounds:
#   MONKEY_SCENES=UI_SplashScreen bash scripts/monkey.sh build-asan/bingo 100000
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/bingo}
events=${2:-150}
# The storm saves often (every volume tap, every flag): a folder in memory
# keeps the disk's flushes from setting the pace.
out=$(mktemp -d -p "$( [ -d /dev/shm ] && [ -w /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")")
trap 'rm -rf "$out"' EXIT
scenes=${MONKEY_SCENES:-$("$bin" --headless --data-dir "$out/list" --list-scenes 2>/dev/null)}
fail=0
seed=1
for scene in $scenes; do
  start=$(date +%s)
  if "$bin" --headless --data-dir "$out/data-$seed" --seed "$seed" --scene "$scene" --monkey "$events" \
       --log "$out/$scene.log" >/dev/null 2>"$out/$scene.err"; then
    echo "monkey $scene: ok (seed $seed, $(( $(date +%s) - start )) s; $(grep -o 'survived .*' "$out/$scene.log" | tail -n1))"
  else
    echo "monkey $scene: FAILED (seed $seed; replay: $bin --headless --seed $seed --scene $scene --monkey $events)"
    tail -n 60 "$out/$scene.err"
    fail=1
  fi
  seed=$((seed + 1))
done
[ $fail -eq 0 ]
