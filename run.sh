#!/usr/bin/env bash
# Sets up everything on Debian 12, builds the game and starts it on the
# bundled scenario. Extra arguments go to the game (see ./build/ostrel --help).
#   ./run.sh --web [PORT]   builds the page into build-web/site and serves it
#                           on http://127.0.0.1:PORT/ (default 8000)
set -euo pipefail
cd "$(dirname "$0")"
if [[ "${1:-}" == "--web" ]]; then
  port=${2:-8000}
  [[ "$port" =~ ^[0-9]{1,5}$ ]] || { echo "run.sh: --web takes a port number" >&2; exit 2; }
  scripts/install_deps.sh --web
  scripts/build_web.sh build-web
  echo "Serving the game at http://127.0.0.1:$port/ (Ctrl+C stops the server)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/site
fi
scripts/install_deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DOSTREL_TESTS=OFF -DOSTREL_BENCH=OFF
cmake --build build -j"$(nproc)"
exec build/ostrel --dir build/game "$@"
