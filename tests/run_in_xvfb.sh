#!/usr/bin/env bash
# Runs a program under a virtual display of its own (xvfb-run picks a free one), or skips (status 77) without Xvfb.
set -u
command -v xvfb-run >/dev/null 2>&1 || { echo "xvfb-run is not installed: skipped" >&2; exit 77; }
export SDL_AUDIODRIVER=dummy
exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$@"
