#!/usr/bin/python3
"""An HTTP proxy on 127.0.0.1 in front of a server, answering some requests wrong.

    fault_proxy.py --upstream http://127.0.0.1:PORT/ --rules FILE --stats FILE [--digest USER]

Prints one JSON line {"url": "http://127.0.0.1:PORT/"} once it listens, and
stays in the foreground until killed. Connections are kept open (HTTP/1.1)
on both sides; request bodies must come with Content-Length.

FILE (--rules) is read again whenever it changes, which also restarts the
rules' counts; missing or empty, every request is passed on. It holds a JSON
list of rules; the first rule that applies to a request decides:
    {"method": "PUT",        regex matched against the whole method (default: any)
     "path": "\\.ics$",      regex searched in the path (default: any)
     "nth": 2,               the first matching request it applies to, from 1 (default 1)
     "count": 1,             how many matching requests from there on, 0 for all (default 1)
     "action": "status" | "cut" | "delay",
     "status": 507,          status: answer this status at once; the server never sees the request
     "bytes": 40,            cut: pass the request on, then send only this many bytes of the
                             answer (status line and headers count; default half) and close
     "seconds": 3}           delay: wait this long, then pass the request on
After every connection and request, --stats holds {"connections": N, "requests": M}.

With --digest, the proxy asks for Digest authentication (MD5, qop=auth) of
USER with the password "mat-khau-1" or $LICHLUMO_TEST_PASSWORD, answers 401
to anything else, and passes requests on with Basic authentication.
"""
import argparse
import base64
import hashlib
import http.client
import http.server
import json
import os
import re
import socket
import threading
import time
import urllib.parse
import uuid

HOP_HEADERS = {"connection", "keep-alive", "proxy-connection", "transfer-encoding", "te", "upgrade"}


class Rules:
    def __init__(self, path):
        self.path = path
        self.text = None
        self.rules = []
        self.seen = []
        self.lock = threading.Lock()

    def _reload(self):
        try:
            with open(self.path) as f:
                text = f.read()
        except OSError:
            text = ""
        if text != self.text:
            self.text = text
            self.rules = json.loads(text) if text.strip() else []
            self.seen = [0] * len(self.rules)

    def decide(self, method, path):
        """The rule for this request, or None to pass it on."""
        with self.lock:
            self._reload()
            chosen = None
            for i, rule in enumerate(self.rules):
                if not re.fullmatch(rule.get("method", ".*"), method) or not re.search(rule.get("path", ""), path):
                    continue
                self.seen[i] += 1
                first, count = rule.get("nth", 1), rule.get("count", 1)
                if chosen is None and self.seen[i] >= first and (count == 0 or self.seen[i] < first + count):
                    chosen = rule
            return chosen


class Stats:
    def __init__(self, path):
        self.path = path
        self.counts = {"connections": 0, "requests": 0}
        self.lock = threading.Lock()
        self.add("connections", 0)

    def add(self, name, amount=1):
        with self.lock:
            self.counts[name] += amount
            with open(self.path + ".new", "w") as f:
                json.dump(self.counts, f)
            os.replace(self.path + ".new", self.path)


def md5(text):
    return hashlib.md5(text.encode()).hexdigest()


class Digest:
    REALM = "lichlumo"

    def __init__(self, user, password):
        self.user, self.password = user, password
        self.nonce = uuid.uuid4().hex

    def challenge(self):
        return f'Digest realm="{self.REALM}", nonce="{self.nonce}", qop="auth", algorithm=MD5'

    def valid(self, method, header):
        """Whether an Authorization header answers the challenge for USER."""
        if not header or not header.startswith("Digest "):
            return False
        fields = dict((k, v.strip('"')) for k, v in re.findall(r'(\w+)=("[^"]*"|[^,\s]+)', header))
        if fields.get("username") != self.user or fields.get("nonce") != self.nonce:
            return False
        ha1 = md5(f"{self.user}:{self.REALM}:{self.password}")
        ha2 = md5(f"{method}:{fields.get('uri', '')}")
        expected = md5(f"{ha1}:{self.nonce}:{fields.get('nc', '')}:{fields.get('cnonce', '')}:auth:{ha2}")
        return fields.get("response") == expected

    def basic(self):
        return "Basic " + base64.b64encode(f"{self.user}:{self.password}".encode()).decode()


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def setup(self):
        super().setup()
        self.server.stats.add("connections")
        self.connection_to_server = None

    def __getattr__(self, name):
        if name.startswith("do_"):
            return self.answer
        raise AttributeError(name)

    def log_message(self, *_):
        pass

    def answer(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        self.server.stats.add("requests")
        digest = self.server.digest
        if digest:
            if not digest.valid(self.command, self.headers.get("Authorization")):
                self.send_raw(raw_answer(401, "Unauthorized", [("WWW-Authenticate", digest.challenge())], b""))
                return
            del self.headers["Authorization"]
            self.headers["Authorization"] = digest.basic()
        rule = self.server.rules.decide(self.command, self.path) or {}
        action = rule.get("action")
        if action == "delay":
            time.sleep(rule.get("seconds", 1))
        if action == "status":
            self.send_raw(raw_answer(rule["status"], "Fault", [("Content-Type", "text/plain")], b"fault\n"))
            return
        try:
            status, reason, headers, data = self.pass_on(body)
        except (OSError, http.client.HTTPException):
            self.close_connection = True
            return
        raw = raw_answer(status, reason, headers, data, self.command == "HEAD")
        if action == "cut":
            self.send_raw(raw[: rule.get("bytes", len(raw) // 2)])
            self.close_connection = True
            try:
                self.connection.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass
        else:
            self.send_raw(raw)

    def send_raw(self, raw):
        """Writes to the client, which may have given up waiting (a delay)."""
        try:
            self.wfile.write(raw)
        except OSError:
            self.close_connection = True

    def pass_on(self, body):
        headers = {k: v for k, v in self.headers.items() if k.lower() not in HOP_HEADERS}
        for attempt in range(2):
            if self.connection_to_server is None:
                host, port = self.server.upstream
                self.connection_to_server = http.client.HTTPConnection(host, port, timeout=60)
            try:
                self.connection_to_server.request(self.command, self.path, body=body, headers=headers)
                response = self.connection_to_server.getresponse()
                data = response.read()
                return response.status, response.reason, response.getheaders(), data
            except (OSError, http.client.HTTPException):
                # The server closed the kept connection: once more on a new one.
                self.connection_to_server.close()
                self.connection_to_server = None
                if attempt == 1:
                    raise


def raw_answer(status, reason, headers, body, head=False):
    lines = [f"HTTP/1.1 {status} {reason}"]
    for name, value in headers:
        lower = name.lower()
        if lower in HOP_HEADERS or (lower == "content-length" and not head):
            continue
        lines.append(f"{name}: {value}")
    if not head:
        lines.append(f"Content-Length: {len(body)}")
    return ("\r\n".join(lines) + "\r\n\r\n").encode("latin-1") + (b"" if head else body)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--upstream", required=True)
    parser.add_argument("--rules", required=True)
    parser.add_argument("--stats", required=True)
    parser.add_argument("--digest", metavar="USER")
    args = parser.parse_args()
    upstream = urllib.parse.urlsplit(args.upstream)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    server.upstream = (upstream.hostname, upstream.port)
    server.rules = Rules(args.rules)
    server.stats = Stats(args.stats)
    password = os.environ.get("LICHLUMO_TEST_PASSWORD", "mat-khau-1")
    server.digest = Digest(args.digest, password) if args.digest else None
    print(json.dumps({"url": f"http://127.0.0.1:{server.server_address[1]}/"}), flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
