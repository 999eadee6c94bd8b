#!/usr/bin/env bash
# Renders the application icon's PNG sizes from its one SVG drawing
# (packaging/icons/bingo-quest.svg). The PNGs are committed; run this after
# changing the drawing. Needs rsvg-convert (librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../packaging/icons"
for s in 48 128 256 512; do
  rsvg-convert -w "$s" -h "$s" bingo-quest.svg -o "bingo-quest-$s.png"
done
