"""The page in headless Chromium, used as a person uses it: what every part
of the browser test shares. One browser for the whole run; each test opens
the page afresh.

    python3 -m pytest tests/browser --page PAGE --program PROGRAM
        --screenshots FOLDER --site SITE --source-dir SOURCE_DIR

PAGE is build-web/orvantide.html; PROGRAM the console program, with
orvantide-ics beside it; SITE the site's folder (build-web/site); SOURCE_DIR
the project's sources, copied for a later release.
"""
import contextlib
import functools
import http.server
import json
import os
import pathlib
import re
import shutil
import subprocess
import tempfile
import threading
import time

import pytest
from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

LONGEST_LINE = 4095
AXE_TAGS = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "best-practice"]


def pytest_addoption(parser):
    for name in ("page", "program", "screenshots", "site", "source-dir"):
        parser.addoption(f"--{name}", required=True)


def fail_setup(message):
    pytest.exit("page test: " + message, returncode=2)


def find_browser():
    for name in ("chromium", "chromium-browser", "google-chrome"):
        path = shutil.which(name)
        if path:
            return path
    fail_setup("Chromium is missing: install the Debian package chromium")


def find_driver():
    path = os.environ.get("CHROMEDRIVER") or shutil.which("chromedriver") or "/usr/bin/chromedriver"
    if not os.path.exists(path):
        fail_setup("ChromeDriver is missing: install the Debian package chromium-driver")
    return path


class Paths:
    """What the run was given, and what follows from it."""

    def __init__(self, config):
        option = config.getoption
        self.page = pathlib.Path(option("page")).resolve()
        self.page_url = self.page.as_uri()
        self.program = option("program")
        self.ics_program = os.path.join(os.path.dirname(self.program), "orvantide-ics")
        self.day_program = os.path.join(os.path.dirname(self.program), "orvantide-day")
        self.screenshots = option("screenshots")
        self.site = option("site")
        self.source_dir = option("source_dir")
        self.work = pathlib.Path(self.screenshots).parent
        os.makedirs(self.screenshots, exist_ok=True)
        self.version = re.match(r"orvantide \(([^)]+)\)",
                                pathlib.Path(self.source_dir, "CHANGELOG").read_text()).group(1)


@pytest.fixture(scope="session")
def paths(pytestconfig):
    return Paths(pytestconfig)


@pytest.fixture(scope="session")
def downloads():
    folder = tempfile.mkdtemp(prefix="orvantide-downloads-")
    yield folder
    shutil.rmtree(folder, ignore_errors=True)


@pytest.fixture(scope="session")
def driver(downloads):
    profile = tempfile.mkdtemp(prefix="orvantide-browser-")
    options = webdriver.ChromeOptions()
    options.binary_location = find_browser()
    for flag in ("--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--user-data-dir=" + profile, "--window-size=1280,800"):
        options.add_argument(flag)
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # Chromium refuses to start as root otherwise
    options.set_capability("goog:loggingPrefs", {"performance": "ALL", "browser": "ALL"})
    browser = webdriver.Chrome(service=Service(find_driver()), options=options)
    browser.execute_cdp_cmd("Browser.setDownloadBehavior",
                            {"behavior": "allow", "downloadPath": downloads})
    yield browser
    browser.quit()
    shutil.rmtree(profile, ignore_errors=True)


@pytest.fixture(scope="session")
def axe_script(paths):
    """axe-core's script, at the version packaging/prerequisites pins, as
    make test-web installs it under the build folder."""
    text = pathlib.Path(paths.source_dir, "packaging", "prerequisites").read_text()
    found = re.search(r"npm:axe-core@(\S+)", text)
    if not found:
        fail_setup("packaging/prerequisites pins no npm package axe-core")
    version = found.group(1)
    package = pathlib.Path(paths.work, "npm", "node_modules", "axe-core")
    installed = package / "package.json"
    if not installed.exists() or json.loads(installed.read_text())["version"] != version:
        fail_setup(f"axe-core {version} is missing under {paths.work}/npm: make test-web installs "
                   f"it from the npm registry (packaging/need --npm {paths.work}/npm browser)")
    return (package / "axe.min.js").read_text()


class Checks:
    """Checks that all run, each failure named; the test fails at its end
    with every failure listed, as a reviewer wants to see them."""

    def __init__(self):
        self.failures = []

    def __call__(self, condition, what):
        if not condition:
            self.failures.append(what)

    def verify(self):
        assert not self.failures, "\n".join(self.failures)


@pytest.fixture
def check():
    return Checks()


@pytest.hookimpl(hookwrapper=True)
def pytest_runtest_call(item):
    """A test that used `check` fails, after it has run, with every failed
    check."""
    outcome = yield
    checks = item.funcargs.get("check")
    if checks is not None and outcome.excinfo is None:
        checks.verify()


class Page:
    """The page's parts, as a test reads and uses them."""

    def __init__(self, driver, paths):
        self.driver = driver
        self.paths = paths
        self.text = 16

    def open(self, url=None):
        """Opens the page from disk (or `url`) and waits for its greeting."""
        self.driver.get(url or self.paths.page_url)
        self.text_size(self.text)  # a new page's renderer may not have it yet
        WebDriverWait(self.driver, 10).until(lambda _: self.transcript().endswith("(0 to exit): "))

    def script(self, text, *arguments):
        return self.driver.execute_script(text, *arguments)

    def transcript(self):
        return self.script("return document.getElementById('transcript').textContent")

    def element(self, name):
        return self.driver.find_element(By.ID, name)

    def footer(self):
        return self.driver.find_element(By.TAG_NAME, "footer").text

    def status(self):
        return self.element("status").text

    def enter(self, line):
        """Types the line and Enter, and waits until it is answered, and its
        year drawn (a frame after the answer)."""
        before = self.transcript()
        self.element("input").send_keys(line + Keys.ENTER)
        WebDriverWait(self.driver, 10).until(lambda _: self.transcript() != before)
        WebDriverWait(self.driver, 10).until(lambda _: self.script(
            "return document.getElementById('year-picture').dataset.drawing === undefined"))

    def scrolled_to_end(self):
        return self.script(
            "const t = document.getElementById('transcript');"
            "return t.scrollHeight > t.clientHeight ? t.scrollTop + t.clientHeight >= t.scrollHeight - 2"
            " : null")

    def sideways(self):
        """What scrolls sideways: the page, the transcript."""
        return self.script(
            "const t = document.getElementById('transcript');"
            "const d = document.documentElement;"
            "return [d.scrollWidth > d.clientWidth ? 'the page' : '',"
            "        t.scrollWidth > t.clientWidth ? 'the transcript' : ''].filter(Boolean)")

    def colours(self, scheme):
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
            "features": [{"name": "prefers-color-scheme", "value": scheme}]})

    def viewport(self, width, height, text=16):
        """A viewport of exactly this size in CSS px, with the browser's
        default text size set to `text` px, as a larger-text setting does."""
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})
        self.text_size(text)

    def text_size(self, text):
        self.text = text
        self.driver.execute_cdp_cmd("Page.setFontSizes", {"fontSizes": {"standard": text,
                                                                         "fixed": text}})
        size = self.script("return getComputedStyle(document.documentElement).fontSize")
        assert size == f"{text}px", f"the browser's text size is {size}, not {text}px"


    def errors_logged(self):
        """The console's warnings and errors since the last call."""
        return [entry["message"] for entry in self.driver.get_log("browser")
                if entry["level"] in ("WARNING", "SEVERE")]

    def answer_view(self, before, after):
        """How the transcript shows the text that `after` adds to `before`
        (the transcript's text before and after an answer): whether what was
        added fits the view, whether the view is at the end, and how far
        the first new report's heading is from the top of the view (None
        without a new report). Measured on the text as laid out, from the
        start of the line the answer was typed on."""
        start = before.rfind("\n") + 1
        heading = after.find("Movable Feasts for ", len(before))
        return self.script("""
            const [start, heading] = arguments;
            const t = document.getElementById('transcript');
            const walker = document.createTreeWalker(t, NodeFilter.SHOW_TEXT);
            // The top of the character at `offset` in the transcript's text.
            const topOf = (offset) => {
                let seen = 0;
                for (let node = walker.nextNode(); node; node = walker.nextNode()) {
                    if (offset < seen + node.length) {
                        const range = document.createRange();
                        range.setStart(node, offset - seen);
                        range.setEnd(node, offset - seen + 1);
                        return range.getClientRects()[0].top;
                    }
                    seen += node.length;
                }
                return null;
            };
            const box = t.getBoundingClientRect();
            const style = getComputedStyle(t);
            const viewTop = box.top + t.clientTop + parseFloat(style.paddingTop);
            const startTop = topOf(start);
            walker.currentNode = t;
            const headingTop = heading < 0 ? null : topOf(heading);
            const contentTop = box.top + t.clientTop - t.scrollTop;
            return {fits: t.scrollHeight - (startTop - contentTop) <= t.clientHeight,
                    atEnd: t.scrollTop + t.clientHeight >= t.scrollHeight - 2,
                    headingFromTop: headingTop === null ? null : headingTop - viewTop};
        """, start, heading)

    def axe(self, source):
        """axe-core's violations on the page as it is now."""
        if not self.script("return typeof window.axe === 'object'"):
            self.script(source)
        return self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "axe.run(document, {runOnly: {type: 'tag', values: arguments[0]}})"
            "   .then((r) => done(r.violations.map((v) => v.id + ': ' + v.help + ' ' +"
            "       v.nodes.map((n) => n.target.join(' ')).join(', '))),"
            "         (e) => done(['axe failed: ' + e]))", AXE_TAGS)


@pytest.fixture
def page(driver, paths):
    driver.set_window_size(1280, 800)
    shown = Page(driver, paths)
    shown.colours("light")
    return shown


def console_output(program, lines):
    """What the console program prints when the input is these lines."""
    data = "".join(line + "\n" for line in lines).encode()
    result = subprocess.run([program], input=data, capture_output=True, timeout=60, check=False)
    return result.stdout.decode()


def expected_transcripts(program, lines):
    """The terminal's text after each line: the output up to the read that
    waits for the next line, each typed line echoed where it was typed."""
    transcripts = [console_output(program, [])]
    shown = transcripts[0]
    for count in range(1, len(lines) + 1):
        before = console_output(program, lines[: count - 1])
        after = console_output(program, lines[:count])
        shown += lines[count - 1] + "\n" + after[len(before):]
        transcripts.append(shown)
    return transcripts


def without_stamps(data):
    """A calendar file's bytes without its DTSTAMP lines, the time of writing."""
    return b"".join(line for line in data.splitlines(keepends=True)
                    if not line.startswith(b"DTSTAMP:"))


def downloaded(downloads, name):
    """The bytes of a file the page downloaded, once it is complete."""
    path = os.path.join(downloads, name)
    deadline = time.monotonic() + 10
    while not os.path.exists(path) and time.monotonic() < deadline:
        time.sleep(0.1)
    time.sleep(0.3)  # the browser renames the file once it is complete
    if not os.path.exists(path):
        return None
    with open(path, "rb") as file:
        data = file.read()
    os.remove(path)
    return data


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    requested = None  # a list for the paths asked for, if given

    def log_message(self, *arguments):
        pass

    def do_GET(self):
        if self.requested is not None:
            self.requested.append(self.path)
        super().do_GET()


@contextlib.contextmanager
def serving(folder, port=0, requested=None):
    """The folder on http://127.0.0.1:PORT/ while the block runs; each path
    asked for is added to `requested`, if given."""
    handler = functools.partial(type("Handler", (QuietHandler,), {"requested": requested}),
                                directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        yield server.server_address[1]
    finally:
        server.shutdown()
        server.server_close()
