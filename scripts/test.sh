#!/usr/bin/env bash
# Builds and runs every test: the unit tests with warnings as errors, the same
# tests under AddressSanitizer and UBSan, and the headless smoke runs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc)
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

# ctest counts a skipped test as passed; here a skip (a missing fixture or
# font) fails the run like a failure would.
run_ctest() {
  local dir=$1
  ctest --test-dir "$dir" --output-on-failure -j"$jobs" | tee "$logs/ctest.log"
  if grep -q '\*\*\*Skipped\|(Skipped)' "$logs/ctest.log"; then
    echo "tests were skipped in $dir: every test must run"; return 1
  fi
}

echo "== build (warnings are errors)"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBINGO_WERROR=ON >/dev/null
cmake --build build -j"$jobs"
echo "== unit tests"
run_ctest build

echo "== unit tests under AddressSanitizer + UBSan"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBINGO_WERROR=ON -DBINGO_SANITIZE=ON -DBINGO_BENCH=OFF >/dev/null
cmake --build build-asan -j"$jobs"
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
run_ctest build-asan

echo "== headless smoke runs"
bash scripts/smoke.sh build/bingo
