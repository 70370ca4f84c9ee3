#!/usr/bin/env python3
"""Writes files.json beside the page (the sizes its progress bar counts) and a gzip copy of each file a server
sends compressed, for tools/serve_web.py. Prints the sizes, plain and compressed."""
import gzip
import json
import os
import sys

COMPRESSED = (".html", ".js", ".wasm", ".data", ".json", ".txt")


def main():
    site = sys.argv[1]
    sizes = {name: os.path.getsize(os.path.join(site, name)) for name in ("catdays.wasm", "catdays.data")}
    with open(os.path.join(site, "files.json"), "w") as f:
        json.dump(sizes, f)
    plain = packed = 0
    for name in sorted(os.listdir(site)):
        path = os.path.join(site, name)
        if not os.path.isfile(path) or not name.endswith(COMPRESSED) or name.endswith(".gz"):
            continue
        with open(path, "rb") as f:
            data = f.read()
        small = gzip.compress(data, 9, mtime=0)
        with open(path + ".gz", "wb") as f:
            f.write(small)
        plain += len(data)
        packed += len(small)
        print(f"  {name}: {len(data)} bytes, {len(small)} compressed")
    print(f"  the page's download: {plain} bytes, {packed} compressed")


if __name__ == "__main__":
    main()
