#!/usr/bin/python3
"""Debian's radicale on 127.0.0.1, at a free port, in a temporary folder.

    radicale_server.py [--tls] [--user NAME]

The password is "mat-khau-1", or $LICHLUMO_TEST_PASSWORD (never on the
command line). Once the server answers, prints one JSON line
    {"url": "http://127.0.0.1:PORT/", "user": ..., "password": ...,
     "log": "<radicale's log>", "fingerprint": "AB:CD:..." (with --tls),
     "certificate": "<PEM file>" (with --tls)}
and stays in the foreground until killed (SIGTERM or SIGINT), then stops
radicale and removes the folder. With --tls the certificate is self-signed
for IP:127.0.0.1, made by `openssl req -x509`.
"""
import argparse
import json
import os
import shutil
import signal
import socket
import ssl
import subprocess
import sys
import tempfile
import time
import urllib.error
import urllib.request

START_LIMIT_SECONDS = 30


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def make_certificate(folder):
    cert, key = os.path.join(folder, "cert.pem"), os.path.join(folder, "key.pem")
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
                    "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
                    "-keyout", key, "-out", cert], check=True, capture_output=True)
    out = subprocess.run(["openssl", "x509", "-in", cert, "-noout", "-fingerprint", "-sha256"],
                         check=True, capture_output=True, text=True).stdout
    return cert, key, out.strip().split("=", 1)[1]


def answers(url, cafile):
    context = ssl.create_default_context(cafile=cafile) if cafile else None
    try:
        urllib.request.urlopen(urllib.request.Request(url, method="OPTIONS"), timeout=1, context=context)
    except urllib.error.HTTPError:
        return True  # any HTTP status means it is serving
    except OSError:
        return False
    return True


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--tls", action="store_true")
    parser.add_argument("--user", default="bo")
    args = parser.parse_args()
    password = os.environ.get("LICHLUMO_TEST_PASSWORD", "mat-khau-1")

    folder = tempfile.mkdtemp(prefix="lichlumo-radicale-")
    server = None
    signal.signal(signal.SIGTERM, quit_on_signal)
    signal.signal(signal.SIGINT, quit_on_signal)
    try:
        server = serve(folder, args.user, password, args.tls)
        server.wait()
    finally:
        # A second signal (timeout(1) signals the child and then its group)
        # must not cut the clean-up short.
        signal.signal(signal.SIGTERM, signal.SIG_IGN)
        signal.signal(signal.SIGINT, signal.SIG_IGN)
        if server and server.poll() is None:
            server.terminate()
            try:
                server.wait(10)
            except subprocess.TimeoutExpired:
                server.kill()
        shutil.rmtree(folder, ignore_errors=True)


def quit_on_signal(*_):
    raise SystemExit(0)


def serve(folder, user, password, tls):
    """Starts radicale, waits until it answers and prints the JSON line."""
    with open(os.path.join(folder, "users"), "w") as f:
        f.write(f"{user}:{password}\n")
    port = free_port()
    url = f"{'https' if tls else 'http'}://127.0.0.1:{port}/"
    info = {"url": url, "user": user, "password": password, "log": os.path.join(folder, "radicale.log")}
    tls_lines = ""
    if tls:
        cert, key, info["fingerprint"] = make_certificate(folder)
        info["certificate"] = cert
        tls_lines = f"ssl = True\ncertificate = {cert}\nkey = {key}\n"
    with open(os.path.join(folder, "config"), "w") as f:
        f.write(f"[server]\nhosts = 127.0.0.1:{port}\n{tls_lines}"
                f"[auth]\ntype = htpasswd\nhtpasswd_filename = {folder}/users\nhtpasswd_encryption = plain\n"
                f"[rights]\ntype = owner_only\n"
                f"[storage]\nfilesystem_folder = {folder}/collections\n"
                f"[web]\ntype = none\n"
                f"[logging]\nlevel = info\nmask_passwords = True\n")
    with open(info["log"], "w") as log:
        server = subprocess.Popen(["radicale", "--config", f"{folder}/config"],
                                  stdout=log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
    deadline = time.monotonic() + START_LIMIT_SECONDS
    while not answers(url, info.get("certificate")):
        if server.poll() is not None or time.monotonic() > deadline:
            server.kill()
            with open(info["log"]) as log:
                sys.stderr.write("radicale did not start:\n" + log.read())
            raise SystemExit(1)
        time.sleep(0.05)
    print(json.dumps(info), flush=True)
    return server

if __name__ == "__main__":
    main()
