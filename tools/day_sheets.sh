#!/usr/bin/env bash
# Sheets of the days as a player sees them, at both shapes of a phone (9:16 and the tallest, 9:21), for a person to
# look at after moving things in a scene: tools/day_sheets.sh OUTDIR [SCENE...] (after make build; every day
# scene when none is named). For each scene and shape: OUTDIR/SHAPE/SCENE_start.png (a second after it starts), one
# picture of each pane the arrows reach from there (_left1, _left2, _right1, _right2), the end of the day's clear
# script (_end), and the sheet of them all side by side, OUTDIR/SCENE_SHAPE.png.
set -euo pipefail
out=${1:?usage: tools/day_sheets.sh OUTDIR [SCENE...]}
shift
bin=${CATDAYS_BIN:-build/app/catdays}
scenes=("$@")
if [ ${#scenes[@]} -eq 0 ]; then
  for d in $(seq -w 1 40); do
    scenes+=("Day$d")
    [ "$d" = 38 ] && scenes+=(Day38a)
  done
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/catdays-sheets.XXXXXX")
trap 'rm -rf "$work"' EXIT
sheet=$work/svg_sheet
cc tools/svg_sheet.c -o "$sheet" $(sdl2-config --cflags --libs) -lSDL2_image

play() {  # SIZE SCRIPT: a run that stops at its first failing line (a pane the arrows do not reach)
  "$bin" --headless --size "$1" --script "$2" --save-dir "$work/save" --seed 1 --log "$work/log.txt" >/dev/null 2>&1 || true
  rm -rf "$work/save"
}

for scene in "${scenes[@]}"; do
  day=$((10#${scene:3:2}))
  opening="day $day"
  [ "$scene" = Day38a ] && opening=$'day 38\nload Day38a'
  clear=tests/scripts/${scene,}_clear.txt
  for shape in 9x16:450x800 9x21:450x1050; do
    name=${shape%%:*} size=${shape#*:}
    dir=$out/$name
    mkdir -p "$dir"
    rm -f "$dir/${scene}"_*.png
    printf '%s\nwait 1\nscreenshot %s\n' "$opening" "$dir/${scene}_start.png" > "$work/left.txt"
    printf '%s\nwait 1\n' "$opening" > "$work/right.txt"
    for i in 1 2; do
      printf 'pan left\nwait 0.6\nscreenshot %s\n' "$dir/${scene}_left$i.png" >> "$work/left.txt"
      printf 'pan right\nwait 0.6\nscreenshot %s\n' "$dir/${scene}_right$i.png" >> "$work/right.txt"
    done
    play "$size" "$work/left.txt"
    play "$size" "$work/right.txt"
    if [ -f "$clear" ]; then
      # Without its expectations (some name positions of one shape): as far as its taps reach at this shape.
      { grep -v '^screenshot\|^expect' "$clear"; echo "screenshot $dir/${scene}_end.png"; } > "$work/end.txt"
      play "$size" "$work/end.txt"
    fi
    shots=()
    for part in left2 left1 start right1 right2 end; do
      [ -f "$dir/${scene}_$part.png" ] && shots+=("$dir/${scene}_$part.png")
    done
    "$sheet" -cell 300 620 -cols ${#shots[@]} "$out/${scene}_$name.png" "${shots[@]}" >/dev/null
  done
done
echo "day sheets in $out"
