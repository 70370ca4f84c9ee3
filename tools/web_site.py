#!/usr/bin/env python3
"""Finishes the page's folder (build-web/) once the game, its data and the page's files are in it:

- the web app manifests, one per language, named from the text tables (manifest.webmanifest in English, the
  default, and manifest-zh.webmanifest, which the page links instead when the browser prefers Chinese);
- files.json: the build's version (a hash of every file of the site) and each file's size and SHA-256, which the
  loading bar counts and the service worker checks what it keeps against;
- sw.js with that list written in, so that a new build is a new service worker the browser installs;
- a gzip and a brotli copy of each file a server sends compressed (where Debian's python3-brotli is there).
Prints the sizes. Running it again on a folder (after changing a file) gives the folder its new version.

  web_site.py SITE --texts assets/text
"""
import argparse
import gzip
import hashlib
import json
import os
import re
import sys

try:
    import brotli
except ImportError:
    brotli = None

COMPRESSED = (".html", ".js", ".wasm", ".data", ".json", ".webmanifest", ".txt")
MADE_HERE = ("files.json", "sw.js")
PALETTE = {"theme": "#28201c", "background": "#28201c"}  # the bars around the game's area


def game_title(texts, table):
    with open(os.path.join(texts, table), encoding="utf-8") as f:
        for line in f:
            key, _, value = line.rstrip("\n").partition("=")
            if key == "GameTitle":
                return value
    sys.exit(f"web_site.py: no GameTitle in {table}")


def write_manifests(site, texts):
    for name, lang, table in (("manifest.webmanifest", "en", "textEnglish.txt"),
                              ("manifest-zh.webmanifest", "zh", "textChinese.txt")):
        title = game_title(texts, table)
        manifest = {
            "name": title, "short_name": title, "lang": lang, "dir": "ltr",
            "id": "./", "start_url": "./", "scope": "./",
            "display": "standalone", "orientation": "portrait",
            "theme_color": PALETTE["theme"], "background_color": PALETTE["background"],
            "icons": [
                {"src": "icon-192.png", "sizes": "192x192", "type": "image/png", "purpose": "any"},
                {"src": "icon-512.png", "sizes": "512x512", "type": "image/png", "purpose": "any"},
                {"src": "icon-maskable-512.png", "sizes": "512x512", "type": "image/png", "purpose": "maskable"},
            ],
        }
        with open(os.path.join(site, name), "w", encoding="utf-8") as f:
            json.dump(manifest, f, ensure_ascii=False, indent=1)
            f.write("\n")


def site_files(site):
    return sorted(n for n in os.listdir(site) if os.path.isfile(os.path.join(site, n))
                  and not n.endswith((".gz", ".br")) and n not in MADE_HERE)


BUILD_LINE = re.compile(r"^const BUILD = .*;$", re.M)


def worker(site, build=None):
    """sw.js with the build written in (with none: as it is apart from that line, what the version counts)."""
    with open(os.path.join(site, "sw.js"), encoding="utf-8") as f:
        text = f.read()
    text, n = BUILD_LINE.subn(lambda _: "const BUILD = " + json.dumps(build) + ";", text, count=1)
    if n != 1:
        sys.exit("web_site.py: sw.js has no line 'const BUILD = …;' to write the build into")
    return text


def describe(site):
    files = {}
    for name in site_files(site):
        with open(os.path.join(site, name), "rb") as f:
            data = f.read()
        files[name] = {"size": len(data), "sha256": hashlib.sha256(data).hexdigest()}
    whole = hashlib.sha256(worker(site).encode())
    for name, f in files.items():
        whole.update((name + f["sha256"]).encode())
    return {"version": whole.hexdigest()[:12], "files": files}


def stamp_worker(site, build):
    text = worker(site, build)
    with open(os.path.join(site, "sw.js"), "w", encoding="utf-8") as f:
        f.write(text)


def compress(site):
    """The compressed copies, made again only for a file newer than its copy."""
    sizes = {}
    for name in sorted(os.listdir(site)):
        path = os.path.join(site, name)
        if not os.path.isfile(path) or not name.endswith(COMPRESSED):
            continue
        with open(path, "rb") as f:
            data = f.read()
        kinds = [(".gz", lambda d: gzip.compress(d, 9, mtime=0))]
        if brotli:
            kinds.append((".br", lambda d: brotli.compress(d, quality=11)))
        sizes[name] = [len(data)]
        for ext, pack in kinds:
            copy = path + ext
            if not os.path.exists(copy) or os.path.getmtime(copy) < os.path.getmtime(path):
                with open(copy + ".tmp", "wb") as f:
                    f.write(pack(data))
                os.replace(copy + ".tmp", copy)
            sizes[name].append(os.path.getsize(copy))
    return sizes


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("site")
    ap.add_argument("--texts", required=True, help="the folder of the text tables (assets/text)")
    a = ap.parse_args()
    write_manifests(a.site, a.texts)
    build = describe(a.site)
    with open(os.path.join(a.site, "files.json"), "w") as f:
        json.dump(build, f)
    stamp_worker(a.site, build)
    sizes = compress(a.site)
    if not brotli:
        print("  no brotli for this python (Debian's python3-brotli): gzip copies only")
    total = [0, 0, 0]
    for name, s in sizes.items():
        print(f"  {name}: {s[0]} bytes" + "".join(f", {k} {v}" for k, v in zip(("gzip", "brotli"), s[1:])))
        for i, v in enumerate(s):
            total[i] += v
    print(f"  version {build['version']}; compressed files {total[0]} bytes, gzip {total[1]}" +
          (f", brotli {total[2]}" if brotli else ""))


if __name__ == "__main__":
    main()
