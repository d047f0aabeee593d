#!/usr/bin/env python3
"""Server of the download benchmark: a forward HTTP proxy on 127.0.0.1 that answers one
article page and its voice audio itself, the audio sent from a file with sendfile, so that the
server costs as little as it can and the clients are what is measured.

  download_server.py AUDIO_FILE PORT_FILE

It listens on a free port, writes the port to PORT_FILE and serves until it is stopped.
"""

import os
import re
import sys
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

PAGE_URL = "http://mp.weixin.qq.com/s/corvane-bench"
MEDIA_ID = "MzI0MjA4NDUxMV8yNjUxMzc0NjY2"
AUDIO_URL = "http://res.wx.qq.com/voice/getvoice?mediaid=" + MEDIA_ID
PAGE = ("<html><head><title>bench</title></head><body><mpvoice class=\"res_iframe "
        "js_editor_audio audio_iframe\" name=\"bench\" play_length=\"5000\" "
        "voice_encode_fileid=\"%s\"></mpvoice></body></html>\n" % MEDIA_ID).encode("utf-8")


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def do_GET(self):
        # Some clients name the default port in the request line.
        url = re.sub(r"^(http://[^/:]+):80(?=/)", r"\1", self.path)
        if url == PAGE_URL:
            self.send_response(200)
            self.send_header("Content-Type", "text/html; charset=utf-8")
            self.send_header("Content-Length", str(len(PAGE)))
            self.end_headers()
            self.wfile.write(PAGE)
        elif url == AUDIO_URL:
            size = os.path.getsize(self.server.audio_path)
            self.send_response(200)
            self.send_header("Content-Type", "audio/mpeg")
            self.send_header("Content-Length", str(size))
            self.end_headers()
            self.wfile.flush()
            with open(self.server.audio_path, "rb") as audio:
                offset = 0
                while offset < size:
                    sent = os.sendfile(self.connection.fileno(), audio.fileno(), offset, size - offset)
                    if sent == 0:
                        break
                    offset += sent
        else:
            self.send_response(404)
            self.send_header("Content-Length", "0")
            self.end_headers()


def main():
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    server.audio_path = sys.argv[1]
    with open(sys.argv[2] + ".tmp", "w") as port_file:
        port_file.write(str(server.server_address[1]))
    os.replace(sys.argv[2] + ".tmp", sys.argv[2])
    server.serve_forever()


if __name__ == "__main__":
    main()
