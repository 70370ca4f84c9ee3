#!/usr/bin/env bash
# Runs one play script headless on a fresh save folder, as CTest does for every tests/scripts/*.txt.
# Fails when the script fails, and when the run's log holds a "missing clip" line.
set -u
bin=$1 script=$2
dir=$(mktemp -d "${TMPDIR:-/tmp}/catdays-script.XXXXXX")
trap 'rm -rf "$dir"' EXIT
"$bin" --headless --script "$script" --save-dir "$dir/save" --seed 1 --log "$dir/log.txt"
rc=$?
if grep -q "missing clip" "$dir/log.txt"; then
  echo "missing clips in this run:" >&2
  grep "missing clip" "$dir/log.txt" | sort | uniq -c >&2
  rc=1
fi
if [ $rc -ne 0 ]; then
  echo "--- last lines of the engine log:" >&2
  tail -n 30 "$dir/log.txt" >&2
fi
exit $rc
