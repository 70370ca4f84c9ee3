#!/usr/bin/env bash
# Every play script (tests/scripts/*.txt, and the restart launches on one save) played by the browser build's game
# under node and by the native game, each on a fresh save: both must pass or fail alike, and write the same day
# results and sounds in the same order. A failing script leaves both logs in OUT (default build-wasm/scripts/).
#   play_scripts.sh WASM_BIN NATIVE_BIN [OUT]
set -u
wasm=$1 native=$2
out=${3:-$(dirname "$wasm")/scripts}
cd "$(dirname "$0")/../.."
rm -rf "$out"
mkdir -p "$out"

# One script (or one restart sequence: several scripts on one save) by one program; prints its exit status and keeps
# its result and sound lines.
play() {
  local bin=$1 tag=$2 name=$3
  shift 3
  local dir=$out/$name.$tag rc=0 n=0
  mkdir -p "$dir"
  for script in "$@"; do
    n=$((n + 1))
    "$bin" --headless --script "$script" --save-dir "$dir/save" --seed 1 --log "$dir/log$n.txt" >"$dir/out$n.txt" 2>&1 ||
      { rc=$?; break; }
  done
  grep -h -E '^(result|sound): ' "$dir"/log*.txt >"$dir/results.txt" 2>/dev/null
  grep -q "missing clip" "$dir"/log*.txt && rc=1
  echo "$rc"
}

one() {
  local name=$1
  shift
  local a b
  a=$(play "$wasm" wasm "$name" "$@")
  b=$(play "$native" native "$name" "$@")
  if [ "$a" = 0 ] && [ "$b" = 0 ] && cmp -s "$out/$name.wasm/results.txt" "$out/$name.native/results.txt"; then
    rm -rf "$out/$name.wasm" "$out/$name.native"
    echo "ok $name"
  else
    echo "FAILED $name: wasm exit $a, native exit $b"
    diff "$out/$name.native/results.txt" "$out/$name.wasm/results.txt" | head -n 5
    tail -n 5 "$out/$name.wasm/out"*.txt 2>/dev/null | head -n 12
  fi
}
export -f play one
export wasm native out

{
  for s in tests/scripts/*.txt; do echo "$(basename "$s" .txt) $s"; done
  for first in tests/scripts/restart/*_1.txt; do
    name=$(basename "$first" _1.txt)
    echo "restart_$name $(ls tests/scripts/restart/"$name"_*.txt | sort | tr '\n' ' ')"
  done
} | xargs -P "${JOBS:-$(nproc)}" -L 1 bash -c 'one "$@"' _ >"$out/summary.txt"
grep -v '^ok ' "$out/summary.txt"
passed=$(grep -c '^ok ' "$out/summary.txt")
failed=$(grep -c '^FAILED ' "$out/summary.txt")
echo "web play scripts: $passed passed, $failed failed"
[ "$failed" = 0 ]
