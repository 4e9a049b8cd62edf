#!/usr/bin/env bash
# Sets up everything on Debian 12, builds the game and starts it on the
# bundled scenario. Extra arguments go to the game (see ./build/ostrel --help).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install_deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DOSTREL_TESTS=OFF -DOSTREL_BENCH=OFF
cmake --build build -j"$(nproc)"
exec build/ostrel --dir build/game "$@"
