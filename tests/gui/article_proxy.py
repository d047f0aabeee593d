#!/usr/bin/env python3
"""A forward proxy for the end-to-end run: answers one article page with a voice card and the
voice audio it names, by their real hosts, and 404 for everything else.

    article_proxy.py PORT_FILE AUDIO_FILE

Listens on 127.0.0.1 at a free port, writes the port to PORT_FILE once it accepts connections,
and writes the audio body it serves to AUDIO_FILE so the caller can compare the saved file.
Each request line goes to standard error."""

import http.server
import os
import sys

MEDIA_ID = "MzI0MjA4NDUxMV8yNjUxMzc0NjY2"
ARTICLE_PREFIX = "http://mp.weixin.qq.com/s/"
VOICE_URL = "http://res.wx.qq.com/voice/getvoice?mediaid=" + MEDIA_ID
TITLE = "端到端测试文章"

PAGE = f"""<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>{TITLE}</title></head>
<body><div id="js_content">
<section class="audio_card_wrp"><mp-common-mpaudio src="" author="Corvane" cover="" isaac2="1"
 low_size="10" source_size="10" high_size="10" name="测试语音" play_length="5000" duration="5"
 voice_encode_fileid="{MEDIA_ID}"></mp-common-mpaudio></section>
<p>正文</p>
</div></body></html>
""".encode("utf-8")

# A small MP3-like body: an ID3 header and a fixed byte pattern that covers every byte value.
AUDIO = b"ID3\x03\x00\x00\x00\x00\x00\x00" + bytes((i * 7 + 3) % 256 for i in range(20000))


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def do_GET(self):
        # Some clients name the default port in the request line: http://host:80/path.
        url = self.path.replace(":80/", "/", 1)
        sys.stderr.write(f"{self.command} {url} UA={self.headers.get('User-Agent')}\n")
        if url.startswith(ARTICLE_PREFIX):
            self.reply(200, "text/html; charset=utf-8", PAGE)
        elif url == VOICE_URL:
            self.reply(200, "audio/mpeg", AUDIO)
        else:
            self.reply(404, "text/plain", b"not here\n")

    def reply(self, status, content_type, body):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


def main():
    port_file, audio_file = sys.argv[1], sys.argv[2]
    with open(audio_file, "wb") as f:
        f.write(AUDIO)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    with open(port_file + ".tmp", "w") as f:
        f.write(str(server.server_address[1]))
    os.replace(port_file + ".tmp", port_file)
    server.serve_forever()


if __name__ == "__main__":
    main()
