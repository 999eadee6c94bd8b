#!/usr/bin/env bash
# Builds the game (installing missing Debian packages first) and runs it.
# Extra arguments go to the game: scripts/run.sh --headless --scene EngineDemo --frames 60
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target bingo
exec ./build/bingo "$@"
