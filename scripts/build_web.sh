#!/usr/bin/env bash
# Builds the game for the browser (Debian's emscripten, no ports) into
# OUT/site (default build-web/site): index.html, the page's script and
# style, ostrel.js, ostrel.wasm and ostrel.data (the scenario). Steps:
#   1. a desktop build of the scenario builder and the picture converter
#      (OUT/native) makes the bundled scenario;
#   2. its data prepared for the page (OUT/data): the map pictures as BMP,
#      the console fonts unpacked;
#   3. the browser build (OUT/wasm).
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build-web}
mkdir -p "$out"
out=$(cd "$out" && pwd)
jobs=$(nproc); (( jobs > 8 )) && jobs=8
# Debian's node finds emscripten's JavaScript modules only there.
export NODE_PATH=/usr/share/nodejs

cmake -S . -B "$out/native" -DCMAKE_BUILD_TYPE=Release -DOSTREL_TESTS=OFF \
  -DOSTREL_BENCH=OFF -DOSTREL_SDL=OFF > "$out/native.log"
cmake --build "$out/native" -j"$jobs" --target scenario ostrel_gif_to_bmp >> "$out/native.log"

data=$out/data
rm -rf "$data"
mkdir -p "$data/game/ostrel" "$data/fonts"
for f in "$out/native/game/ostrel/"*; do
  name=$(basename "$f")
  case "$name" in
    *.gif) "$out/native/tools/web_data/ostrel_gif_to_bmp" "$f" "$data/game/ostrel/${name%.gif}.bmp" ;;
    *.sav|*.pal|tempPAL.txt|Snapshot.bmp) ;;  # a player's own files stay out
    *) cp "$f" "$data/game/ostrel/" ;;
  esac
done
fonts=${OSTREL_FONT_DIR:-/usr/share/consolefonts}
for font in cp850-8x8 cp850-8x14 cp850-8x16; do
  if [[ -f "$fonts/$font.psf.gz" ]]; then
    gzip -dc "$fonts/$font.psf.gz" > "$data/fonts/$font.psf"
  else
    cp "$fonts/$font.psf" "$data/fonts/$font.psf"
  fi
done

emcmake cmake -S . -B "$out/wasm" -DCMAKE_BUILD_TYPE=Release \
  -DOSTREL_WEB_DATA="$data" -DOSTREL_WEB_SITE="$out/site" > "$out/wasm.log" 2>&1
cmake --build "$out/wasm" -j"$jobs" --target ostrel_web >> "$out/wasm.log"
echo "The page is in $out/site"
