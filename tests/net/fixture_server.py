#!/usr/bin/env python3
"""Fixture server for the end-to-end cases: a forward HTTP proxy on 127.0.0.1 that answers
every request itself from one case file, so links keep their real hosts.

  fixture_server.py CASE_FILE [--port-file FILE] [--log FILE]

It listens on a free port, writes the port to FILE (or prints "port N" on standard output) and
serves until it is stopped. Every request is appended to the log as one JSON line
{"method", "url", "agent"} as soon as its headers have arrived. A URL without a response in
the case gets a 404 that names it. Every answer carries "Cache-Control: no-store", so no client
cache can stand in for the server on a later run.
"""

import argparse
import json
import os
import socket
import sys
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import casefile  # noqa: E402


class FixtureHandler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "fixture"
    sys_version = ""

    def log_message(self, *args):  # the request log is ours; keep standard error quiet
        pass

    def _url(self):
        if self.path.startswith("http://") or self.path.startswith("https://"):
            url = self.path
        else:
            url = "http://%s%s" % (self.headers.get("Host", ""), self.path)
        # Some clients name the default port through a proxy ("http://host:80/..."): the same URL.
        parts = urllib.parse.urlsplit(url)
        default = {"http": 80, "https": 443}.get(parts.scheme)
        try:
            port = parts.port
        except ValueError:
            port = None
        if port is not None and port == default:
            url = urllib.parse.urlunsplit(parts._replace(netloc=parts.hostname))
        return url

    def _record(self, url):
        entry = {"method": self.command, "url": url, "agent": self.headers.get("User-Agent", "")}
        with self.server.log_lock:
            with open(self.server.log_path, "a", encoding="utf-8") as log:
                log.write(json.dumps(entry, ensure_ascii=False) + "\n")

    def do_GET(self):
        url = self._url()
        self._record(url)
        response = self.server.responses.get(url)
        if response is None:
            self._send_plain(404, ("no fixture for %s\n" % url).encode("utf-8"))
            return
        self._send(response)

    def do_CONNECT(self):
        self._record(self.path)
        self._send_plain(501, b"tunnels are not served\n")

    def _send_plain(self, status, body):
        self.send_response(status)
        self.send_header("Content-Type", "text/plain; charset=utf-8")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Cache-Control", "no-store")
        self.end_headers()
        self.wfile.write(body)

    def _send(self, r):
        body = r.body
        self.send_response(r.status)
        names = {name.lower() for name, _ in r.headers}
        for name, value in r.headers:
            self.send_header(name, value)
        if "content-type" not in names:
            self.send_header("Content-Type", "text/html; charset=utf-8")
        self.send_header("Cache-Control", "no-store")
        if r.transfer == "chunked":
            self.send_header("Transfer-Encoding", "chunked")
        elif r.transfer == "close":
            self.send_header("Connection", "close")
            self.close_connection = True
        else:
            self.send_header("Content-Length", str(len(body)))
        if r.cut_after is not None:
            self.send_header("Connection", "close")
        self.end_headers()
        self.wfile.flush()

        if r.cut_after is not None:
            body = body[: r.cut_after]
        if r.transfer == "chunked":
            pieces = [body[i:i + r.chunk_size] for i in range(0, len(body), r.chunk_size)]
            framed = [b"%x\r\n%s\r\n" % (len(p), p) for p in pieces]
            if r.cut_after is None:
                framed.append(b"0\r\n\r\n")
            data = b"".join(framed)
        else:
            data = body
        step = r.piece_size or len(data) or 1
        for start in range(0, len(data), step):
            if start and r.pause:
                time.sleep(r.pause)
            self.wfile.write(data[start:start + step])
            self.wfile.flush()
        if r.cut_after is not None:
            self.close_connection = True
            try:
                self.connection.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass


class FixtureServer(ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # A client that hangs up early, or a connection the case cuts on purpose, is no error.
        pass


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("case")
    parser.add_argument("--port-file")
    parser.add_argument("--log", default=os.devnull)
    args = parser.parse_args()

    server = FixtureServer(("127.0.0.1", 0), FixtureHandler)
    server.responses = casefile.responses(casefile.parse(args.case))
    server.log_path = args.log
    server.log_lock = threading.Lock()
    port = server.server_address[1]
    if args.port_file:
        temporary = args.port_file + ".tmp"
        with open(temporary, "w") as f:
            f.write("%d\n" % port)
        os.replace(temporary, args.port_file)
    else:
        print("port %d" % port, flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
