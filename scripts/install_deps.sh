#!/usr/bin/env bash
# Installs the Debian packages the game needs; with --web those of the
# browser build too, and with --test those the test suite needs (the browser
# build and its test included: chromium, and puppeteer-core from the npm
# registry into tests/web/node_modules). Only what is missing is installed.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(build-essential cmake pkg-config libsdl2-dev libgif-dev zlib1g-dev nettle-dev
          nlohmann-json3-dev libasio-dev console-data)
if [[ "${1:-}" == "--test" ]]; then
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
             xvfb xdotool x11-apps x11-utils imagemagick python3-pil iproute2 nftables
             desktop-file-utils appstream lintian dpkg-dev file man-db chromium)
fi
if [[ "${1:-}" == "--test" || "${1:-}" == "--web" ]]; then
  packages+=(emscripten)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# npm may come with a nodejs package from elsewhere than Debian: any npm does.
if [[ "${1:-}" == "--test" ]] && ! command -v npm >/dev/null; then missing+=(npm); fi

if [[ ${#missing[@]} -gt 0 ]]; then
  sudo_cmd=()
  [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi
# The browser test's driver, at the version tests/web/package-lock.json names.
if [[ "${1:-}" == "--test" && ! -d tests/web/node_modules/puppeteer-core ]]; then
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
fi
