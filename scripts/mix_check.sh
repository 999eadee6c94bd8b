#!/usr/bin/env bash
# mix_check.sh [BIN]: the game's sound as a player hears it, checked from
# headless runs of the game binary (default build/bingo):
#  - a round start streams the round music and never opens the menu track;
#  - a whole two-card round with three powerups, every call daubed (bingos,
#    powerup releases, the win), captured from the mixer, peaks under
#    -1 dBFS. Prints sox's figures for the capture.
# Needs sox. Writes only under its own temporary folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/bingo}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail=0

"$bin" --headless --data-dir "$out/start" --seed 1 --scene pop_scene_game_traditional --frames 360 \
  --log "$out/start.log" >/dev/null 2>&1
if ! grep -q "Audio stream opened: sounds/music/round_loop.ogg" "$out/start.log"; then
  echo "mix check: the round start did not stream the round music"; fail=1
fi
if grep -q "menu_loop" "$out/start.log"; then
  echo "mix check: the round start opened the menu track"; fail=1
fi

mkdir -p "$out/round/SaveGame"
printf '{"cash":300,"questPathIndex":0}' >"$out/round/SaveGame/GameVars_1.txt"
"$bin" --headless --data-dir "$out/round" --seed 1 --scene UI_Powerups \
  --script tests/mix/round_with_powerups.script --capture-audio "$out/round.wav" \
  --log "$out/round.log" >/dev/null 2>&1 || { echo "mix check: the captured round failed"; fail=1; }
stats=$(sox "$out/round.wav" -n stats 2>&1 || true)
echo "mix check: captured round (sox stats, overall / left / right)"
grep -E "Pk lev dB|RMS lev dB|RMS Pk dB|Length s" <<<"$stats" | sed 's/^/  /'
peak=$(awk '/Pk lev dB/ {print $4; exit}' <<<"$stats")
length=$(awk '/Length s/ {print $3; exit}' <<<"$stats")
if ! awk -v p="$peak" 'BEGIN { exit !(p < -1.0) }'; then
  echo "mix check: the round's mix peaks at $peak dBFS (must stay under -1 dBFS)"; fail=1
fi
if ! awk -v l="$length" 'BEGIN { exit !(l > 100) }'; then
  echo "mix check: the capture is only $length s long"; fail=1
fi
exit $fail
