#!/usr/bin/env bash
# The browser build tested in Debian's chromium (headless, puppeteer-core):
# builds the page (scripts/build_web.sh) and plays it against the desktop
# build's screenshots and dumps.
#   scripts/test_web.sh DESKTOP_BUILD_DIR [WEB_BUILD_DIR]
# Prints "web: N passed, M failed"; exit 77 (skipped, with the reason) when
# chromium cannot start here.
set -euo pipefail
cd "$(dirname "$0")/.."
desktop=${1:?usage: scripts/test_web.sh DESKTOP_BUILD_DIR [WEB_BUILD_DIR]}
web=${2:-build-web}
scripts/build_web.sh "$web" > /dev/null
if [[ ! -d tests/web/node_modules/puppeteer-core ]]; then
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
fi
node tests/web/page_test.mjs "$web/site" "$desktop/ostrel" "$desktop/game"
