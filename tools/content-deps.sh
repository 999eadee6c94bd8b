#!/usr/bin/env bash
# Installs what the content tools (tools/make_*.py) need. Only for
# regenerating content: the generated files are committed, so building and
# running the game does not need any of this.
set -euo pipefail
exec bash "$(dirname "$0")/../scripts/install-packages.sh" \
  sox libsox-fmt-all vorbis-tools \
  festival festvox-us-slt-hts festvox-kallpc16k \
  espeak-ng \
  pocketsphinx pocketsphinx-en-us \
  python3 python3-numpy python3-cairo \
  librsvg2-bin imagemagick
