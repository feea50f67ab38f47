#!/usr/bin/env bash
# The browser build of the game.
#   web.sh build   builds the page into build/web (index.html, tenfold.js, tenfold.wasm, fonts)
#   web.sh serve   serves it on localhost and prints the address (PORT, default 8080)
#   web.sh test    builds it, then plays it in headless chromium as a phone (tests/web)
set -euo pipefail
cd "$(dirname "$0")/.."
what=${1:-build}
jobs=${JOBS:-$(nproc)}

build() {
  bash scripts/deps.sh web
  # Debian's emscripten finds its optimiser's parser among Debian's Node.js packages.
  local acorn
  # grep reads the whole list: stopping at the first match would end dpkg with SIGPIPE, which
  # pipefail reports as a failed build.
  acorn=$(dpkg -L node-acorn | grep '/acorn/package.json$' | sed -n 1p)
  export NODE_PATH="$(dirname "$(dirname "$acorn")")${NODE_PATH:+:$NODE_PATH}"
  emcmake cmake -S . -B build/web -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build/web -j "$jobs"
  local wasm=build/web/tenfold.wasm
  echo "web: build/web/index.html ($(( $(stat -c %s "$wasm") / 1024 )) KiB of wasm, $(( $(gzip -9c "$wasm" | wc -c) / 1024 )) KiB compressed)"
}

case "$what" in
  build) build ;;
  serve)
    [ -f build/web/index.html ] || build
    port=${PORT:-8080}
    echo "web: serving build/web at http://localhost:$port/ (Ctrl-C stops)"
    exec node tests/web/serve.mjs build/web "$port"
    ;;
  test)
    build
    bash scripts/deps.sh browser
    mkdir -p build/web-test
    # The browser driver, from the npm registry, without a lock file and without its own browser:
    # it drives the chromium Debian installed.
    if [ ! -d build/web-test/node_modules/playwright-core ]; then
      (cd build/web-test && npm install --no-save --no-package-lock --no-audit --no-fund --loglevel=error playwright-core@1 >&2)
    fi
    # A save played on the desktop, for the page to import (when a desktop build is at hand).
    desktop=${DESKTOP_TENFOLD:-build/test/tenfold}
    rm -f build/web-test/desktop.sqlite3* build/web-test/desktop-save.json
    if [ -x "$desktop" ]; then
      "$desktop" sim --seconds 900 --store build/web-test/desktop.sqlite3 >/dev/null
      "$desktop" save export build/web-test/desktop-save.json --store build/web-test/desktop.sqlite3
    fi
    NODE_PATH="$PWD/build/web-test/node_modules" node tests/web/browser_test.mjs build/web build/web-test
    ;;
  *) echo "web.sh: build, serve or test" >&2; exit 2 ;;
esac
