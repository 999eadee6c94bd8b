#!/usr/bin/env bash
# Builds and runs every test: the unit tests with warnings as errors, the same
# tests under AddressSanitizer and UBSan, and the headless smoke runs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc)

echo "== build (warnings are errors)"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBINGO_WERROR=ON >/dev/null
cmake --build build -j"$jobs"
echo "== unit tests"
ctest --test-dir build --output-on-failure -j"$jobs"

echo "== unit tests under AddressSanitizer + UBSan"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBINGO_WERROR=ON -DBINGO_SANITIZE=ON -DBINGO_BENCH=OFF >/dev/null
cmake --build build-asan -j"$jobs"
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
ctest --test-dir build-asan --output-on-failure -j"$jobs"

echo "== headless smoke runs"
bash scripts/smoke.sh build/bingo
