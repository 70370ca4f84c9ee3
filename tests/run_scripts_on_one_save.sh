#!/usr/bin/env bash
# Runs play scripts one after the other as separate launches on one fresh save folder (what a restart keeps).
set -u
bin=$1
shift
dir=$(mktemp -d "${TMPDIR:-/tmp}/catdays-restart.XXXXXX")
trap 'rm -rf "$dir"' EXIT
n=0
for script in "$@"; do
  n=$((n + 1))
  if ! "$bin" --headless --script "$script" --save-dir "$dir/save" --seed 1 --log "$dir/log$n.txt"; then
    echo "--- launch $n ($script) failed; last lines of its log:" >&2
    tail -n 30 "$dir/log$n.txt" >&2
    exit 1
  fi
done
