#!/usr/bin/env bash
# The browser build measured against the desktop build (bench/web/bench_page.mjs):
# first frame, download size, full redraw, computer turns.
#   scripts/bench_web.sh [GAMES]       (default 5 self-play games a side)
set -euo pipefail
cd "$(dirname "$0")/.."
games=${1:-5}
scripts/install_deps.sh --test
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Release -DOSTREL_BENCH=ON > /dev/null
cmake --build build-test -j8 --target ostrel scenario bench_redraw > /dev/null
scripts/build_web.sh build-web > /dev/null
node bench/web/bench_page.mjs build-web/site build-test/ostrel build-test/game "$games"
echo "desktop, for comparison:"
build-test/bench/bench_redraw --benchmark_filter=BM_MapRedraw$ 2>/dev/null | grep BM_
