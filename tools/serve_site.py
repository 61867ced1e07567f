#!/usr/bin/python3
"""Serves a folder on 127.0.0.1 with the types a browser insists on for the web build's site:
WebAssembly is compiled as it streams in only when served as application/wasm, and a manifest is
read as one only as application/manifest+json.

    tools/serve_site.py SITE PORT

Every answer says no-cache, so the browser asks again for a page rebuilt under it."""

import argparse
import functools
import http.server


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = dict(
        http.server.SimpleHTTPRequestHandler.extensions_map,
        **{
            ".js": "text/javascript",
            ".wasm": "application/wasm",
            ".webmanifest": "application/manifest+json",
        },
    )

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()


def main():
    parser = argparse.ArgumentParser(
        description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter
    )
    parser.add_argument("site", help="the folder to serve (build/web/site)")
    parser.add_argument("port", type=int, help="the port on 127.0.0.1 (0: any free one)")
    args = parser.parse_args()
    handler = functools.partial(SiteHandler, directory=args.site)
    with http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler) as server:
        print(
            f"Kadenzo is served at http://127.0.0.1:{server.server_address[1]}/ "
            "(Ctrl+C ends it)",
            flush=True,
        )
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
