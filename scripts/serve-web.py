#!/usr/bin/env python3
# Serves the browser build's folder of static files on 127.0.0.1 only, with the WebAssembly type
# that browsers want for streaming compilation. Usage: serve-web.py [PORT [FOLDER]]
import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".html": "text/html; charset=utf-8",
        ".css": "text/css",
        ".data": "application/octet-stream",
    }


port = int(sys.argv[1]) if len(sys.argv) > 1 else 8080
folder = sys.argv[2] if len(sys.argv) > 2 else "build/web/site"
server = http.server.ThreadingHTTPServer(
    ("127.0.0.1", port), functools.partial(Handler, directory=folder))
print(f"Wegolix im Browser: http://127.0.0.1:{port}/  (Ctrl+C beendet den Server)", flush=True)
try:
    server.serve_forever()
except KeyboardInterrupt:
    pass
