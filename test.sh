#!/usr/bin/env bash
# Sets up everything on Debian 12 and runs the whole test suite headless.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install_deps.sh --test
jobs=$(nproc); (( jobs > 8 )) && jobs=8

cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Release
cmake --build build-test -j"$jobs"
ctest --test-dir build-test --output-on-failure -j"$jobs"
