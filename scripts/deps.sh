#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need (only the missing
# ones, so repeated builds stay quick).
set -euo pipefail
exec bash "$(dirname "$0")/install-packages.sh" \
  cmake ninja-build g++ pkg-config clang libclang-rt-14-dev \
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libpng-dev \
  nlohmann-json3-dev libcurl4-openssl-dev libtweeny-dev libcli11-dev libcpp-httplib-dev \
  libgtest-dev libgmock-dev libbenchmark-dev \
  sox libsox-fmt-all \
  dpkg-dev file desktop-file-utils appstream
