#!/usr/bin/env bash
# Builds and runs every test: the unit tests with warnings as errors, the same
# tests under AddressSanitizer and UBSan, the headless smoke runs, each fuzz
# target for a short while on its committed corpus (clang), and each
# benchmark once in a short mode so none of them rots.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=${JOBS:-$(nproc)}
logs=$(mktemp -d)
# Every test, script and benchmark writes under a temporary folder of this
# run's own (other runs share the machine's), and must leave it as empty as
# it found it: a test that leaves files behind fills the disk run by run.
# (A short name: socket addresses under it are limited to 107 bytes.)
run_tmp=$(mktemp -d "${TMPDIR:-/tmp}/bt.XXXXXX")
trap 'rm -rf "$logs" "$run_tmp"' EXIT
export TMPDIR=$run_tmp
check_tmp() {
  local left
  left=$(find "$run_tmp" -mindepth 1 -maxdepth 1 -printf '%f\n' | sort)
  [ -z "$left" ] && return 0
  echo "$1 left $(echo "$left" | wc -l) entries in the temporary folder:"
  echo "$left" | sed 's/_[0-9][0-9]*\(_\|$\)/_<pid>\1/' | sort | uniq -c | head -n 40
  return 1
}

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
check_tmp "the unit tests"

echo "== unit tests under AddressSanitizer + UBSan"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBINGO_WERROR=ON -DBINGO_SANITIZE=ON -DBINGO_BENCH=OFF >/dev/null
cmake --build build-asan -j"$jobs"
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
run_ctest build-asan
check_tmp "the unit tests under the sanitizers"

echo "== headless smoke runs"
bash scripts/smoke.sh build/bingo

echo "== the mix of a captured round"
bash scripts/mix_check.sh build/bingo
check_tmp "the smoke runs"

# The sanitizers watch a short random-input storm on every scene the game
# can start; the 100,000-event release check is in docs/TESTING.md.
echo "== random-input storms under AddressSanitizer + UBSan: ${MONKEY_EVENTS:=120} events a scene"
ASAN_OPTIONS=detect_leaks=0 bash scripts/monkey.sh build-asan/bingo "$MONKEY_EVENTS"
check_tmp "the storms"

echo "== benchmarks, once each in a short mode"
for b in build/bench/bench_*; do
  [ -x "$b" ] || continue
  case $(basename "$b") in
    bench_engine_*) "$b" 60 ;;                      # frames to time
    *) "$b" --benchmark_min_time=0.01 ;;            # Google Benchmark
  esac
done
check_tmp "the benchmarks"

echo "== fuzz targets (clang, libFuzzer): ${FUZZ_SECONDS:=30} s each on the committed corpus"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBINGO_FUZZ=ON -DBINGO_TESTS=OFF -DBINGO_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$jobs" --target fuzz_targets
for corpus in fuzz/corpus/*/; do
  name=$(basename "$corpus")
  # New inputs go to a scratch folder; the committed corpus is only read.
  mkdir -p "$logs/$name"
  "build-fuzz/fuzz/$name" -max_total_time="$FUZZ_SECONDS" -timeout=10 -artifact_prefix="$logs/$name-" \
    "$logs/$name" "$corpus" 2>"$logs/$name.log" || { tail -n 40 "$logs/$name.log"; echo "fuzz $name: FAILED"; exit 1; }
  echo "fuzz $name: ok ($(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$logs/$name.log" || true))"
done
check_tmp "the fuzz targets"

echo "== Debian package: build, unpack, start the installed game"
bash scripts/package-check.sh build
check_tmp "the package check"
