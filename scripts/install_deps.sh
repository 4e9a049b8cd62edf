#!/usr/bin/env bash
# Installs the Debian packages the game needs, and with --test those the
# test suite needs too. Only packages that are missing are installed.
set -euo pipefail

packages=(build-essential cmake pkg-config libsdl2-dev libgif-dev zlib1g-dev nettle-dev
          nlohmann-json3-dev libasio-dev console-data)
if [[ "${1:-}" == "--test" ]]; then
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
             xvfb xdotool x11-apps x11-utils imagemagick python3-pil
             desktop-file-utils appstream lintian dpkg-dev file man-db)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo_cmd=()
[[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
