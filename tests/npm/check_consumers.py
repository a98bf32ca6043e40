#!/usr/bin/python3
"""The npm package where its users run it, besides node: its types and
manifest checked by attw and publint, a typed program checked by tsc --strict, a bundle that esbuild makes with no configuration,
and the package imported as it is by a page's <script type="module">, both
run in headless Chromium under a policy that allows only the page's own
scripts and WebAssembly ('wasm-unsafe-eval').

    check_consumers.py PACKAGE.tgz NPM_TOOLS PROGRAM_DIR WORK
"""
import contextlib
import functools
import http.server
import json
import os
import pathlib
import shutil
import subprocess
import sys
import threading

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

HERE = pathlib.Path(__file__).resolve().parent
PAGE = """<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="default-src 'none'; script-src 'self' 'wasm-unsafe-eval'">
<title>orvantide</title></head><body>
<script {kind} src="{script}"></script>
</body></html>
"""


def run(command, **options):
    result = subprocess.run(command, capture_output=True, text=True, timeout=300, check=False,
                            **options)
    if result.returncode != 0:
        raise RuntimeError(f"{' '.join(map(str, command))}:\n{result.stdout}{result.stderr}")
    return result.stdout


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *arguments):
        pass


@contextlib.contextmanager
def serving(folder):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0),
                                             functools.partial(Quiet, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    try:
        yield server.server_address[1]
    finally:
        server.shutdown()
        server.server_close()


def browser():
    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which("chromium")
    for flag in ("--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync"):
        options.add_argument(flag)
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # Chromium refuses to start as root otherwise
    return webdriver.Chrome(service=Service(shutil.which("chromedriver") or "/usr/bin/chromedriver"),
                            options=options)


def main():
    package, tools, programs, work = (pathlib.Path(a).resolve() for a in sys.argv[1:5])
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    for name in ("consumer.ts", "tsconfig.json", "browser_entry.js", "module_entry.js"):
        shutil.copy(HERE / name, work / name)
    # The package installed from its packed file, as from the registry.
    run(["npm", "install", "--silent", "--no-audit", "--no-fund", "--no-save", "--offline",
         str(package)], cwd=work)
    bin_folder = tools / "node_modules" / ".bin"
    # The package's types for every way it is resolved (node10, node16 from
    # CommonJS and from ES modules, bundlers), and its package.json, as the
    # two linters of the registry's packages see them, with their defaults.
    run([str(bin_folder / "attw"), "--no-color", str(package)], cwd=work)
    run([str(bin_folder / "publint"), str(work / "node_modules" / "orvantide")], cwd=work)
    run([str(bin_folder / "tsc"), "-p", str(work / "tsconfig.json")], cwd=work)
    run([str(bin_folder / "esbuild"), "browser_entry.js", "--bundle", "--outfile=bundle.js"],
        cwd=work)
    (work / "bundle.html").write_text(PAGE.format(kind="", script="bundle.js"))
    (work / "module.html").write_text(PAGE.format(kind='type="module"', script="module_entry.js"))

    # The program's report between its two prompts, and the command's file
    # (its CR LF kept: read as bytes).
    expected_report = run([str(programs / "orvantide")], input="2008\n0\n").split(
        "Enter the year you want (0 to exit): ")[1]
    expected_calendar = subprocess.run([str(programs / "orvantide-ics"), "2027"],
                                       capture_output=True, timeout=60, check=True,
                                       env=dict(os.environ, SOURCE_DATE_EPOCH="0")).stdout.decode()
    failures = []
    driver = browser()
    try:
        with serving(str(work)) as port:
            for page in ("bundle.html", "module.html"):
                driver.get(f"http://127.0.0.1:{port}/{page}")
                try:
                    WebDriverWait(driver, 20).until(lambda d: d.execute_script(
                        "return document.body.dataset.calendar !== undefined"))
                except Exception:
                    failures.append(f"{page}: the package did not answer: "
                                    f"{driver.get_log('browser')}")
                    continue
                shown = driver.execute_script("return {...document.body.dataset}")
                if json.loads(shown["easter"]) != {"name": "Easter Sunday", "month": 3, "day": 23,
                                                   "key": "easter_sunday"}:
                    failures.append(f"{page}: Easter 2008 is {shown['easter']}")
                if shown["report"] != expected_report:
                    failures.append(f"{page}: the report of 2008 is not the program's")
                if shown["calendar"] != expected_calendar:
                    failures.append(f"{page}: the calendar file of 2027 is not the command's")
    finally:
        driver.quit()
    for failure in failures:
        print("FAILED:", failure)
    print("attw and publint found no problem; tsc --strict accepted the typed consumer; "
          "the bundle and the module page answered"
          if not failures else "")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
