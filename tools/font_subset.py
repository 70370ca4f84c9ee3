#!/usr/bin/python3
"""The CJK font of the web build, cut down to the characters the game can show: every character of both text tables
and of the texts written into scenes and templates, and printable ASCII (numbers, times, names). Uses Debian's
fontTools (python3-fonttools), so it runs under /usr/bin/python3.

  font_subset.py --out FONT.ttf ASSETS      writes the cut (from WenQuanYi Micro Hei, or --font FILE)
  font_subset.py --check FONT.ttf ASSETS    exit 1, naming them, when a character of either table is not in FONT
"""
import argparse
import glob
import json
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

SOURCE = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"


def table_characters(assets):
    chars = set()
    for name in ("textChinese.txt", "textEnglish.txt"):
        with open(os.path.join(assets, "text", name), encoding="utf-8") as f:
            for line in f:
                _, _, value = line.rstrip("\r\n").partition("=")
                chars.update(value)
    return chars


def scene_characters(assets):
    chars = set()

    def walk(node):
        if isinstance(node, dict):
            for key, value in node.items():
                if key == "text" and isinstance(value, str):
                    chars.update(value)
                walk(value)
        elif isinstance(node, list):
            for value in node:
                walk(value)

    for path in glob.glob(os.path.join(assets, "scenes", "*.json")) + glob.glob(os.path.join(assets, "templates", "*.json")):
        with open(path, encoding="utf-8") as f:
            walk(json.load(f))
    return chars


def shown(chars):
    return {c for c in chars if c.isprintable() or c == "\u00a0"}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out")
    ap.add_argument("--check")
    ap.add_argument("--font", default=SOURCE)
    ap.add_argument("assets")
    a = ap.parse_args()
    if a.check:
        cmap = TTFont(a.check).getBestCmap()
        missing = sorted(c for c in shown(table_characters(a.assets)) if ord(c) not in cmap and not c.isspace())
        if missing:
            print("font_subset: not in %s: %s" % (a.check, " ".join("U+%04X %s" % (ord(c), c) for c in missing)))
            return 1
        print("font_subset: %s holds every character of both text tables" % a.check)
        return 0
    chars = shown(table_characters(a.assets) | scene_characters(a.assets)) | {chr(c) for c in range(0x20, 0x7F)}
    options = subset.Options()
    options.font_number = 0
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.hinting = False  # drawn at phone sizes with FreeType's own hinting
    font = subset.load_font(a.font, options)
    s = subset.Subsetter(options)
    s.populate(unicodes=[ord(c) for c in chars])
    s.subset(font)
    os.makedirs(os.path.dirname(os.path.abspath(a.out)), exist_ok=True)
    subset.save_font(font, a.out, options)
    print("font_subset: %d characters, %d bytes in %s" % (len(chars), os.path.getsize(a.out), a.out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
