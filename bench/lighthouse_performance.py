#!/usr/bin/python3
"""Lighthouse's performance score of the site, in its mobile and desktop
runs: a timing, which a loaded machine lowers, so it is measured here and
not asserted by the tests (they hold accessibility, best practices and SEO
at 100). Prints the two scores, 0 to 100.

    bench/lighthouse_performance.py SITE_FOLDER LIGHTHOUSE_CLI
"""
import functools
import http.server
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *_):
        pass


def score(site, lighthouse, form):
    handler = functools.partial(QuietHandler, directory=site)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    flags = "--headless=new --disable-gpu --no-first-run"
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        flags += " --no-sandbox"  # Chromium refuses to start as root otherwise
    try:
        with tempfile.TemporaryDirectory() as home:
            report = os.path.join(home, "report.json")
            command = ["node", lighthouse, f"http://127.0.0.1:{server.server_address[1]}/",
                       "--quiet", "--output=json", f"--output-path={report}",
                       f"--chrome-flags={flags}", "--only-categories=performance"]
            if form == "desktop":
                command.append("--preset=desktop")
            browser = shutil.which("chromium") or shutil.which("chromium-browser")
            subprocess.run(command, check=True, timeout=300, capture_output=True,
                           env=dict(os.environ, CHROME_PATH=browser or "", HOME=home))
            with open(report) as found:
                return round(json.load(found)["categories"]["performance"]["score"] * 100)
    finally:
        server.shutdown()


def main():
    site, lighthouse = sys.argv[1:3]
    print(score(site, lighthouse, "mobile"), score(site, lighthouse, "desktop"))


if __name__ == "__main__":
    main()
