#!/usr/bin/env bash
# Takes the store screenshots (packaging/screenshots/*.png, named in the
# AppStream metainfo) from the game's own headless runs, at 540 x 960.
# Needs a built game (build/bingo) and ImageMagick's convert.
#   tools/make_store_shots.sh [path/to/bingo]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=$(realpath "${1:-$root/build/bingo}")
out="$root/packaging/screenshots"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shot() {  # name scene script seed picture-the-script-writes
  rm -rf "$work/data"
  (cd "$work" && "$bin" --headless --data-dir "$work/data" --seed "$4" --scene "$2" --script "$3" >/dev/null 2>&1)
  convert "$work/$5" -resize 540x960 -strip "$out/$1.png"
}
shot round-two-cards pop_scene_game_traditional "$root/packaging/store_round.script" 3 shot.png
shot round-four-cards pop_scene_game_traditional_4cards "$root/packaging/store_round.script" 3 shot.png
shot bingo pop_scene_game_traditional "$root/tests/scripts/round_two_cards.script" 1 round_two_cards_bingo.png
