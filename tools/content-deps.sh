#!/usr/bin/env bash
# Installs what the sound content tools (tools/make_*.py) need. Only for
# regenerating sounds: the generated files are committed, so building and
# running the game does not need any of this.
set -euo pipefail
PKGS=(
  sox libsox-fmt-all vorbis-tools
  festival festvox-us-slt-hts
  espeak-ng
  python3 python3-numpy
  librsvg2-bin imagemagick  # tools/make_art.py renders the menu JPEGs
)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq "${missing[@]}"
fi
