#!/usr/bin/env bash
# Checks the Debian packages Tenfold builds with and installs the missing ones.
# Quiet and fast when everything is there; every make target calls it first.
#   deps.sh          the desktop game, its tests, benchmarks and fuzzers
#   deps.sh web      also the browser build (emscripten; its optimiser needs acorn)
#   deps.sh browser  also what the browser test drives: chromium and Node.js with npm
set -euo pipefail

packages=(
  g++ cmake pkg-config make
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev fonts-dejavu-core
  libsqlite3-dev libsqlitecpp-dev libfmt-dev libcli11-dev nlohmann-json3-dev libglm-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev libfuzzer-14-dev
)
for group in "$@"; do
  case "$group" in
    web) packages+=(emscripten node-acorn) ;;
    browser)
      packages+=(emscripten node-acorn chromium)
      command -v npm >/dev/null 2>&1 || packages+=(nodejs npm) ;;
    *) echo "deps: unknown group '$group' (web, browser)" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "deps: installing ${missing[*]}" >&2
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null 2>&1 || { echo "deps: need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq >&2
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
