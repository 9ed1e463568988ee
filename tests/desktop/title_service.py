#!/usr/bin/env python3
"""A web site on this machine for the desktop tests, so that none of them
depends on the machine's network: every page it serves has the title TITLE.
It listens on 127.0.0.1 on a port it picks and prints that port. Each request
adds "asked PATH" to LOG. With HOLD (a named pipe), each answer waits for a
line on HOLD, so that a test can look at the program while it waits.

    title_service.py TITLE LOG [HOLD]
"""
import http.server
import sys


def main(argv):
    title, log = argv[1], argv[2]
    hold = argv[3] if len(argv) > 3 else None

    class Page(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            with open(log, "a") as out:
                out.write(f"asked {self.path}\n")
            if hold:
                with open(hold) as go:
                    go.readline()
            body = f"<html><head><title>{title}</title></head><body></body></html>".encode()
            self.send_response(200)
            self.send_header("Content-Type", "text/html; charset=utf-8")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def log_message(self, *args):
            pass

    server = http.server.HTTPServer(("127.0.0.1", 0), Page)
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main(sys.argv))
