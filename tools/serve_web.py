#!/usr/bin/env python3
"""Serves the page's folder (build-web/) on 127.0.0.1 as a web server would: each file compressed with gzip where
the browser takes it (the .gz copies tools/web_sizes.py leaves), and kept by the browser but asked about again on
every load (so a rebuilt game is never stale). Prints the address.

  serve_web.py SITE [--port N] [--until-stdin-closes]     (port 0: any free port)

With --until-stdin-closes the server stops when its standard input closes: a test that starts it cannot leave it
behind, however the test ends.
"""
import argparse
import email.utils
import http.server
import mimetypes
import os
import sys
import threading

TYPES = {".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream",
         ".json": "application/json", ".html": "text/html; charset=utf-8", ".txt": "text/plain; charset=utf-8"}


class Handler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, fmt, *args):
        if os.environ.get("CATDAYS_SERVE_LOG"):
            super().log_message(fmt, *args)

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            self.send_error(404)
            return None
        stat = os.stat(path)
        tag = '"%x-%x"' % (int(stat.st_mtime_ns), stat.st_size)
        if self.headers.get("If-None-Match") == tag:
            self.send_response(304)
            self.send_header("ETag", tag)
            self.end_headers()
            return None
        body, encoding = path, None
        if "gzip" in self.headers.get("Accept-Encoding", "") and os.path.isfile(path + ".gz"):
            body, encoding = path + ".gz", "gzip"
        f = open(body, "rb")
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(path)[1], mimetypes.guess_type(path)[0] or
                                                   "application/octet-stream"))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
        self.send_header("Cache-Control", "no-cache")
        self.send_header("ETag", tag)
        self.send_header("Last-Modified", email.utils.formatdate(stat.st_mtime, usegmt=True))
        self.end_headers()
        return f


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("site")
    ap.add_argument("--port", type=int, default=8032)
    ap.add_argument("--until-stdin-closes", action="store_true")
    a = ap.parse_args()
    os.chdir(a.site)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", a.port), Handler)
    print("Cat Days is served at http://127.0.0.1:%d/ (Ctrl+C stops it)" % server.server_address[1], flush=True)
    if a.until_stdin_closes:
        threading.Thread(target=lambda: (sys.stdin.buffer.read(), server.shutdown()), daemon=True).start()
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
