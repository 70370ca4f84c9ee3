#!/usr/bin/env bash
# Screenshots of the screens with the most text, in both languages, for a person to look at after changing texts or
# layouts: tools/screenshots.sh OUTDIR (after make build). Each picture is OUTDIR/LANG_SCREEN.png (zh_… and en_…).
# tools/screenshots.sh --days OUTDIR [SCENE...] makes the sheets of the days instead (tools/day_sheets.sh): every
# day at both shapes, 9:16 and 9:21, at its start, in each pane and at the end of its clear.
set -euo pipefail
if [ "${1:-}" = --days ]; then
  shift
  exec "$(dirname "$0")/day_sheets.sh" "$@"
fi
out=${1:?usage: tools/screenshots.sh OUTDIR, or tools/screenshots.sh --days OUTDIR [SCENE...]}
bin=${CATDAYS_BIN:-build/app/catdays}
mkdir -p "$out"
work=$(mktemp -d "${TMPDIR:-/tmp}/catdays-shots.XXXXXX")
trap 'rm -rf "$work"' EXIT

for lang in zh en; do
  button=btnChinese
  [ "$lang" = en ] && button=btnEnglish
  sed "s#@OUT@#$out/$lang#g" > "$work/$lang.txt" <<EOF
load 00_LogoScene
wait 3.1
tapui btnSkip
wait 0.5
tapui btnSetting
wait 0.2
tapui SettingLayer/Panel/LanguageRow/$button
wait 0.2
screenshot @OUT@_settings.png
tapui SettingLayer/Panel/btnYinsi
wait 0.3
screenshot @OUT@_privacy.png
tapui YinSiPanel/Panel/btnClose
tapui SettingLayer/Panel/btnBack
wait 0.3
screenshot @OUT@_menu.png
tapui btnStart
wait 1.2
screenshot @OUT@_chapters.png
tapui btnChapter1
wait 1.2
screenshot @OUT@_days.png
day 2
wait 1
tapui Main Camera/Canvas/TopBar/btnQuestion
wait 0.3
screenshot @OUT@_hints.png
tapui Main Camera/Canvas/questionLayer/panel/btnHint1
wait 0.3
screenshot @OUT@_hint.png
tapui Main Camera/Canvas/tipsLayer/panel/btnBack
wait 0.3
tap Imageitem06Jiandao
wait 0.6
pan right
wait 0.6
drag Imageitem06Jiandao OBJdashu
wait 3.2
screenshot @OUT@_lose.png
tapui Main Camera/Canvas/gameLoseLayer/scene/btnStage
wait 1.2
tapui btnTop
wait 1.1
tapui btnAchievement
wait 1.2
screenshot @OUT@_achievements.png
tapui btnAchieve1
wait 0.3
screenshot @OUT@_achievement.png
load 00_TheHelpSceneSpine
wait 2.4
screenshot @OUT@_help.png
load 00_OpenSceneSpine01
wait 13.2
screenshot @OUT@_comic.png
load Day00
wait 21.5
screenshot @OUT@_prologue.png
load 00_TheManhuaScene
wait 0.5
screenshot @OUT@_gallery.png
load 00_TheAboutUsScene
wait 0.5
screenshot @OUT@_about.png
EOF
  "$bin" --headless --script "$work/$lang.txt" --save-dir "$work/save-$lang" --seed 1 --log "$work/$lang.log"
done
echo "screenshots in $out"
