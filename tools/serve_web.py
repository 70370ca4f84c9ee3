#!/usr/bin/env python3
"""Serves the page's folder (build-web/) on 127.0.0.1 as a static web server should (README, "Hosting the page"):
each file as its brotli or gzip copy where the browser takes it (the .br and .gz copies tools/web_site.py leaves),
with its type, and kept by the browser but asked about again on every load (Cache-Control: no-cache, with an ETag):
a new build is never hidden behind an old copy, and the service worker keeps the files for offline play. Prints
the address.

  serve_web.py SITE [--port N] [--until-stdin-closes]     (port 0: any free port)

SITE is read again at every request, so a test can point a link at another build. With --until-stdin-closes the
server stops when its standard input closes: a test that starts it cannot leave it behind, however the test ends.
"""
import argparse
import email.utils
import functools
import http.server
import mimetypes
import os
import sys
import threading

TYPES = {".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream",
         ".json": "application/json", ".html": "text/html; charset=utf-8", ".txt": "text/plain; charset=utf-8",
         ".webmanifest": "application/manifest+json", ".png": "image/png"}
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))  # the best first


def accepted(header):
    """The content codings an Accept-Encoding header takes (those not refused with q=0)."""
    out = set()
    for item in header.split(","):
        name, _, params = item.strip().partition(";")
        if params.strip().replace(" ", "") not in ("q=0", "q=0.0", "q=0.00", "q=0.000"):
            out.add(name.strip().lower())
    return out


class Handler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, fmt, *args):
        if os.environ.get("CATDAYS_SERVE_LOG"):
            super().log_message(fmt, *args)

    def handle(self):
        try:
            super().handle()
        except (BrokenPipeError, ConnectionResetError):
            pass  # the browser went away mid-answer (a page closed, a download cancelled)

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path) or path.endswith((".br", ".gz")):
            self.send_error(404)
            return None
        stat = os.stat(path)
        takes = accepted(self.headers.get("Accept-Encoding", ""))
        body, encoding = path, None
        for name, ext in ENCODINGS:
            if name in takes and os.path.isfile(path + ext):
                body, encoding = path + ext, name
                break
        tag = '"%x-%x%s"' % (int(stat.st_mtime_ns), stat.st_size, "-" + encoding if encoding else "")
        if self.headers.get("If-None-Match") == tag:
            self.send_response(304)
            self.send_header("ETag", tag)
            self.send_header("Cache-Control", "no-cache")
            self.end_headers()
            return None
        f = open(body, "rb")
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(path)[1], mimetypes.guess_type(path)[0] or
                                                   "application/octet-stream"))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
        self.send_header("Cache-Control", "no-cache")
        self.send_header("ETag", tag)
        self.send_header("Last-Modified", email.utils.formatdate(stat.st_mtime, usegmt=True))
        self.send_header("X-Content-Type-Options", "nosniff")
        self.end_headers()
        return f


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("site")
    ap.add_argument("--port", type=int, default=8032)
    ap.add_argument("--until-stdin-closes", action="store_true")
    a = ap.parse_args()
    handler = functools.partial(Handler, directory=os.path.abspath(a.site))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", a.port), handler)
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
