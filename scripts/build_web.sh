#!/usr/bin/env bash
# The browser build: the libraries (scripts/web_deps.sh, cached outside the clone), then the game with Emscripten
# into BUILD (default build-wasm): the page's static files in build-web/, and the game under node for the play
# scripts (BUILD/catdays-node). CATDAYS_PROJECT_PAGE names the project's page the game's buttons open (none: hidden).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-wasm}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
# Debian's emscripten finds its JS modules there when the node on the PATH is not Debian's.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
deps=$(bash scripts/web_deps.sh | tail -n 1)
emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCATDAYS_WEB_DEPS="$deps" -DCATDAYS_TESTS=OFF \
  -DCATDAYS_BENCH=OFF -DCATDAYS_SITE_DIR="$PWD/build-web" -DCATDAYS_PROJECT_PAGE="${CATDAYS_PROJECT_PAGE:-}" >/dev/null
cmake --build "$build" -j "$jobs"
