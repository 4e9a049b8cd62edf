#!/usr/bin/env bash
# Sets up everything on Debian 12 and runs the whole test suite headless:
#   1. the suite, built with g++ (Release);
#   2. the suite again, built with clang under AddressSanitizer and
#      UndefinedBehaviorSanitizer;
#   3. every fuzz target for a short time (a minute in all);
#   4. the browser build in headless chromium (scripts/test_web.sh).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install_deps.sh --test
jobs=$(nproc); (( jobs > 8 )) && jobs=8
summary=$(mktemp)
trap 'rm -f "$summary"' EXIT
# Runs one ctest and keeps its count of tests for the closing line.
run_ctest() {
  ctest "$@" 2>&1 | tee -a "$summary"
}

echo "== the test suite (g++, Release)"
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Release -DOSTREL_BENCH=ON
cmake --build build-test -j"$jobs"
run_ctest --test-dir build-test --output-on-failure -j"$jobs"

echo "== the test suite under AddressSanitizer and UndefinedBehaviorSanitizer (clang)"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DOSTREL_SANITIZE=ON -DOSTREL_FUZZ=ON -DOSTREL_BENCH=OFF
cmake --build build-asan -j"$jobs"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The window tests load the system's display drivers, which SDL unloads
# again: their leaks can not be told apart, so those tests run without the
# leak check.
window_tests='SdlWindow|RealWindow'
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp \
  run_ctest --test-dir build-asan --output-on-failure -j"$jobs" -E "$window_tests"
ASAN_OPTIONS=detect_leaks=0 \
  run_ctest --test-dir build-asan --output-on-failure -j"$jobs" -R "$window_tests"

echo "== fuzzing the readers"
scripts/run_fuzzers.sh build-asan/fuzz 60 build-asan/game | tee -a "$summary"

echo "== the page in a real browser (emscripten build, headless chromium)"
set +e
scripts/test_web.sh build-test 2>&1 | tee -a "$summary"
web_status=${PIPESTATUS[0]}
set -e
if (( web_status == 77 )); then
  echo "web: the page tests were skipped (see the SKIP line above)"
elif (( web_status != 0 )); then
  exit "$web_status"
fi

# Every run above passed (set -e stops at the first failure): one line for all.
total=$(grep -oE 'out of [0-9]+' "$summary" | awk '{n += $3} END {print n}')
fuzzed=$(grep -oE '^fuzz: [0-9]+ passed' "$summary" | awk '{n += $2} END {print n}')
paged=$(grep -oE '^web: [0-9]+ passed' "$summary" | awk '{n += $2} END {print n + 0}')
echo "all: $((total + fuzzed + paged)) passed, 0 failed"
