#!/usr/bin/env bash
# The browser build's tests, the web part of `make test`: installs what they need (Emscripten, Chromium, the font
# tools; the libraries are built once and cached), builds the page, then
#   1. plays every play script under node with the same results as the native game (tests/web/play_scripts.sh);
#   2. checks that the page's cut of the CJK font holds every character of both text tables;
#   3. plays the page on an emulated phone in headless Chromium, by touch (tests/web/page.test.mjs), and the page as
#      an installed app: offline, its updates, the back button, the screen's safe area (tests/web/app.test.mjs); the
#      screenshots are left in build-web/screenshots/.
# Exit 77, with one line saying why, when this machine cannot have Emscripten or Chromium.
#   run.sh [WEB_BUILD (build-wasm)] [NATIVE_BUILD (build)]
set -u
cd "$(dirname "$0")/../.."
web=${1:-build-wasm} native=${2:-build}
started=$(date +%s)
if ! WITH_WEB=1 bash scripts/setup.sh >&2; then
  echo "web tests: skipped: Emscripten or Chromium cannot be installed on this machine"
  exit 77
fi
if ! command -v chromium >/dev/null 2>&1 && [ -z "${CATDAYS_CHROMIUM:-}" ]; then
  echo "web tests: skipped: no chromium on the PATH (set CATDAYS_CHROMIUM to a Chromium)"
  exit 77
fi
bash scripts/build_web.sh "$web" || exit 1
built=$(date +%s)
rc=0
bash tests/web/play_scripts.sh "$web/catdays-node" "$native/app/catdays" || rc=1
/usr/bin/python3 tools/font_subset.py --check "$web/web-data/fonts/catdays-cjk.ttf" assets || rc=1
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error >/dev/null) || { echo "web tests: npm ci failed"; exit 1; }
(cd tests/web && node --test) || rc=1
echo "web tests: build $((built - started)) s, tests $(($(date +%s) - built)) s"
exit $rc
