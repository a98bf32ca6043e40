#!/usr/bin/python3
"""The page in headless Chromium, used as a person uses it.

From disk (build-web/orvantide.html): it types a table of lines, by Enter or
by the Send button, and checks after each that the transcript is what the
console program prints for the same input, each line echoed after the prompt
it answered, and scrolled to the newest answer; that the end disables the
field and offers to start again, and that a fresh dialogue (even one started
by a year typed after a typo ended the last) comes below the earlier ones;
that a line is cut at 4,095 characters; that Save to calendar downloads what
orvantide-ics writes for the years shown and says which it left out; that
Save as text and Copy give the whole transcript; that nothing scrolls
sideways at 320 and 390 CSS px; that axe-core finds no violation, light or
dark, fresh, after a report and after the end; that print shows the whole
transcript and no controls; that the page loads nothing and its policy
forbids any load; and that without JavaScript or WebAssembly it says what it
needs.

Served on 127.0.0.1 (build-web/site/): that Chromium finds it installable,
its service worker takes control, it answers with the server gone, and a
later release put in its place shows at the latest on the second visit.

Screenshots at 320, 390 and 1280 px, light and dark, go to SCREENSHOTS.

    page_test.py PAGE PROGRAM SCREENSHOTS SITE SOURCE_DIR

PROGRAM is the console program, with orvantide-ics beside it; SITE the
site's folder; SOURCE_DIR the project's sources, copied for the later
release.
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
import sys
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

# Each session: the lines typed, one after another, each sent by Enter or by
# the Send button, and how the session starts: at the page's start, by the
# Start again button, or by a year and Enter typed after the end (which the
# focused Start again button takes). The last session stays open.
SESSIONS = [
    ("start", [("2008", "enter"), ("1999 2000", "send"), ("", "enter"), ("-5", "enter"),
               ("12345", "enter"), ("123456", "send"), ("  +7  33 ", "enter"), ("abc", "enter")]),
    ("typed after the end", [("2024", "send"), ("0", "enter")]),
    ("button", [("99999", "enter"), ("1", "enter"), ("7" * 4096, "paste")]),
]

LONGEST_LINE = 4095
BUTTONS = {"send": "Send", "restart": "Start again", "save": "Save to calendar", "copy": "Copy",
           "save-text": "Save as text"}
WIDTHS = [320, 390, 1280]
AXE_TAGS = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "best-practice"]


def fail_setup(message):
    sys.exit("page_test: " + message)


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


def pinned_npm_package(source_dir, name):
    """The version of an npm package that packaging/prerequisites pins."""
    text = pathlib.Path(source_dir, "packaging", "prerequisites").read_text()
    found = re.search(r"npm:" + re.escape(name) + r"@(\S+)", text)
    if not found:
        fail_setup(f"packaging/prerequisites pins no npm package {name}")
    return found.group(1)


def axe_source(source_dir, work):
    """axe-core's script, at the version packaging/prerequisites pins, as
    make test-web installs it under the build folder."""
    version = pinned_npm_package(source_dir, "axe-core")
    package = pathlib.Path(work, "npm", "node_modules", "axe-core")
    installed = package / "package.json"
    if not installed.exists() or json.loads(installed.read_text())["version"] != version:
        fail_setup(f"axe-core {version} is missing under {work}/npm: make test-web installs it "
                   f"from the npm registry (packaging/need --npm {work}/npm browser)")
    return (package / "axe.min.js").read_text()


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


def start_browser(profile, downloads):
    options = webdriver.ChromeOptions()
    options.binary_location = find_browser()
    for flag in ("--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--user-data-dir=" + profile, "--window-size=1280,800"):
        options.add_argument(flag)
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # Chromium refuses to start as root otherwise
    options.set_capability("goog:loggingPrefs", {"performance": "ALL"})
    driver = webdriver.Chrome(service=Service(find_driver()), options=options)
    driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                           {"behavior": "allow", "downloadPath": downloads})
    return driver


class Page:
    """The page's parts, as a test reads and uses them."""

    def __init__(self, driver):
        self.driver = driver

    def script(self, text, *arguments):
        return self.driver.execute_script(text, *arguments)

    def transcript(self):
        return self.script("return document.getElementById('transcript').textContent")

    def element(self, name):
        return self.driver.find_element(By.ID, name)

    def status(self):
        return self.element("status").text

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

    def axe(self, source):
        """axe-core's violations on the page as it is now."""
        if not self.script("return typeof window.axe === 'object'"):
            self.script(source)
        result = self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "axe.run(document, {runOnly: {type: 'tag', values: arguments[0]}})"
            "   .then((r) => done(r.violations.map((v) => v.id + ': ' + v.help + ' ' +"
            "       v.nodes.map((n) => n.target.join(' ')).join(', '))),"
            "         (e) => done(['axe failed: ' + e]))", AXE_TAGS)
        return result


def check_saved_calendar(check, downloads, ics_program, years):
    """The file the page saved holds what orvantide-ics writes for `years`."""
    data = downloaded(downloads, "movable-feasts.ics")
    if data is None:
        check(False, f"the page saved movable-feasts.ics: {os.listdir(downloads)}")
        return
    expected = subprocess.run([ics_program, *years], capture_output=True, timeout=60,
                              check=True).stdout
    check(without_stamps(data) == without_stamps(expected) and data.count(b"DTSTAMP:") ==
          18 * len(years), f"the saved file is what orvantide-ics writes for {years}, "
          f"time stamps aside: {len(data)} bytes, expected {len(expected)}")


def test_file_page(driver, check, page_path, program, screenshots, downloads, axe_script, version):
    page_url = pathlib.Path(page_path).resolve().as_uri()
    page = Page(driver)
    # The modules are held back until the test lets them go, so that a line
    # can be entered while they still compile.
    held = driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": """
        const compile = WebAssembly.compile;
        const held = [];
        WebAssembly.compile = (bytes) => new Promise((resolve) => {
            held.push(() => resolve(compile(bytes)));
            window.releaseModule = () => held.forEach((release) => release());
        });"""})
    driver.get(page_url)
    field = page.element("input")
    restart = page.element("restart")
    WebDriverWait(driver, 10).until(
        lambda _: page.script("return typeof window.releaseModule === 'function'"))
    field.send_keys("2008" + Keys.ENTER)
    check(page.transcript() == "" and not restart.is_displayed()
          and not page.element("hint").is_displayed() and field.get_attribute("value") == "2008",
          "before the modules are ready, Enter does nothing and nothing says the dialogue ended")
    page.script("window.releaseModule()")
    driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", held)
    WebDriverWait(driver, 10).until(lambda _: page.transcript() != "")
    check(page.element("status").text == "" and field.get_attribute("aria-describedby") is None,
          "the field is described by nothing hidden")
    check(driver.find_element(By.TAG_NAME, "footer").text == f"Orvantide {version}",
          f"the page shows the release: {driver.find_element(By.TAG_NAME, 'footer').text!r}")

    page.element("save").click()
    check(page.status() == "No feasts are shown yet: enter a year first."
          and not os.listdir(downloads),
          f"before any report, Save to calendar saves nothing and says why: {page.status()!r}")
    for scheme in ("light", "dark"):
        page.colours(scheme)
        violations = page.axe(axe_script)
        check(not violations, f"axe, fresh page, {scheme}: {violations}")
    page.colours("light")
    field.click()

    overflowed = False
    earlier = ""
    for number, (begin, typed) in enumerate(SESSIONS, start=1):
        lines = [line[:LONGEST_LINE] for line, _ in typed]
        # Each fresh dialogue starts below the earlier ones.
        expected = [earlier + text for text in expected_transcripts(program, lines)]
        if begin == "button":
            restart.click()
        elif begin == "typed after the end":
            # After a typo ended the dialogue, the next year typed and Enter
            # go to the focused Start again button: nothing shown is lost.
            driver.switch_to.active_element.send_keys("2024" + Keys.ENTER)
        WebDriverWait(driver, 10).until(lambda _: page.transcript() == expected[0])
        check(driver.switch_to.active_element == field,
              f"session {number}: the field has the focus")
        for count, ((line, how), sent) in enumerate(zip(typed, lines), start=1):
            if how == "paste":
                driver.execute_cdp_cmd("Input.insertText", {"text": line})
                check(field.get_attribute("value") == sent,
                      f"a pasted line of {len(line)} characters is cut at {LONGEST_LINE}: "
                      f"{len(field.get_attribute('value'))}")
                field.send_keys(Keys.ENTER)
            elif how == "send":
                field.send_keys(line)
                page.element("send").click()
            else:
                field.send_keys(line + Keys.ENTER)
            with contextlib.suppress(Exception):
                WebDriverWait(driver, 10).until(lambda _: page.transcript() == expected[count])
            shown = page.transcript()
            check(shown == expected[count],
                  f"session {number}, after {sent[:20]!r} ({how}): the transcript is the "
                  f"console's\nexpected: {expected[count][-300:]!r}\nshown:    {shown[-300:]!r}")
            answer = expected[count][len(expected[count - 1]) + len(sent) + 1:]
            heard = page.script("return document.getElementById('announcer').lastElementChild"
                                "?.textContent")
            check(not answer or heard == answer,
                  f"session {number}, after {sent[:20]!r}: the live region gets the answer as "
                  f"one addition: {str(heard)[-80:]!r}")
            at_end = page.scrolled_to_end()
            overflowed = overflowed or at_end is not None
            check(at_end is not False,
                  f"session {number}, after {sent[:20]!r}: the newest answer is scrolled into view")
        ends = number < len(SESSIONS)
        check(field.get_attribute("disabled") == ("true" if ends else None),
              f"session {number}: the field is {'disabled' if ends else 'enabled'} at the end")
        check(restart.is_displayed() == ends,
              f"session {number}: the page {'offers' if ends else 'does not offer'} to start again")
        if ends:
            check(driver.switch_to.active_element == restart,
                  f"session {number}: Start again has the focus at the end")
            check(page.element("hint").text == "The dialogue has ended.",
                  f"session {number}: the page says the dialogue has ended")
            labels = {name: page.element(name).text for name in BUTTONS}
            check(labels == BUTTONS, f"the buttons say what they do: {labels}")
            for scheme in ("light", "dark"):
                page.colours(scheme)
                violations = page.axe(axe_script)
                check(not violations, f"axe, after the end of session {number}, {scheme}: "
                                      f"{violations}")
            page.colours("light")
        earlier = page.transcript()
    check(overflowed, "the transcript grew past its box, so its scrolling was checked")

    for width in WIDTHS:
        driver.set_window_size(width, 800)
        for scheme in ("light", "dark"):
            page.colours(scheme)
            moving = page.sideways()
            check(not moving, f"at {width} px, {scheme}: nothing scrolls sideways: {moving}")
            check(page.scrolled_to_end() is not False,
                  f"at {width} px, {scheme}: the newest line stays in view")
            if width < 1000:
                violations = page.axe(axe_script)
                check(not violations, f"axe after reports, {width} px, {scheme}: {violations}")
            driver.save_screenshot(os.path.join(screenshots, f"page-{width}-{scheme}.png"))
    page.colours("light")
    driver.set_window_size(1280, 800)

    # The years shown: 2008, 1999, 2000, 12345, 12345 and 6, 7, 33; 2024;
    # 99999, 1, 77777.
    page.element("save").click()
    check_saved_calendar(check, downloads, os.path.join(os.path.dirname(program), "orvantide-ics"),
                         ["1999", "2000", "2008", "2024"])
    check(page.status() == "Saved movable-feasts.ics with 1999-2000, 2008 and 2024; left out 1, "
                           "6-7, 33, 12345, 77777 and 99999: a calendar file holds only the years "
                           "1753 to 9999.",
          f"the page says what it saved and which years it left out: {page.status()!r}")

    page.element("save-text").click()
    text = downloaded(downloads, "orvantide-transcript.txt")
    check(text is not None and text.decode() == page.transcript()
          and page.status() == "Saved orvantide-transcript.txt with the whole transcript.",
          f"Save as text saves the whole transcript and says so: {page.status()!r}")
    driver.execute_cdp_cmd("Browser.grantPermissions", {
        "origin": "file://", "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
    page.element("copy").click()
    WebDriverWait(driver, 5).until(lambda _: page.status().startswith("Copied"))
    copied = driver.execute_async_script(
        "const done = arguments[0]; navigator.clipboard.readText().then(done, (e) => done(null))")
    check(copied == page.transcript() and page.status() == "Copied the whole transcript.",
          f"Copy puts the whole transcript on the clipboard and says so: {page.status()!r}")

    driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
    printed = page.script(
        "const t = document.getElementById('transcript');"
        "const shown = (id) => getComputedStyle(document.getElementById(id)).display !== 'none';"
        "return {whole: t.scrollHeight <= t.clientHeight + 1,"
        "        controls: ['line', 'restart', 'save', 'copy', 'save-text'].filter((id) =>"
        "            shown(id) && document.getElementById(id).closest('form, .actions') &&"
        "            getComputedStyle(document.getElementById(id).closest('form, .actions'))"
        "                .display !== 'none')}")
    check(printed["whole"] and not printed["controls"],
          f"print shows the whole transcript and no controls: {printed}")
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})

    # Nothing but the page itself was loaded: no script, style, font, image
    # or icon, from anywhere; and its policy forbids any load.
    requested = []
    for entry in driver.get_log("performance"):
        message = json.loads(entry["message"])["message"]
        # The browser's own pages (its new tab page) load theirs.
        if (message["method"] == "Network.requestWillBeSent"
                and not message["params"].get("documentURL", "").startswith("chrome://")):
            requested.append(message["params"]["request"]["url"])
    # A download made in the page is no resource from elsewhere.
    others = [url for url in requested
              if url != page_url and not url.startswith(("data:", "blob:"))]
    check(requested.count(page_url) >= 1 and not others,
          f"the page requested nothing but itself: {others}")
    resources = page.script("return performance.getEntriesByType('resource').map(e => e.name)")
    check(not resources, f"no resource entries: {resources}")
    blocked = driver.execute_async_script("""
        const done = arguments[0];
        const refused = [];
        document.addEventListener('securitypolicyviolation', (e) => refused.push(e.violatedDirective));
        const image = new Image();
        image.src = 'https://example.org/pixel.png';
        fetch('https://example.org/').catch(() => {}).finally(() => setTimeout(() => done(refused), 200));
    """)
    check("connect-src" in blocked and "img-src" in blocked,
          f"the page's policy refuses a fetch and an image from elsewhere: {blocked}")

    # Without JavaScript, or without WebAssembly, the page says what it needs.
    driver.execute_cdp_cmd("Emulation.setScriptExecutionDisabled", {"value": True})
    driver.get(page_url)
    body = driver.find_element(By.TAG_NAME, "body").text
    check("needs JavaScript and WebAssembly" in body, f"without JavaScript: {body[:200]!r}")
    driver.execute_cdp_cmd("Emulation.setScriptExecutionDisabled", {"value": False})
    no_wasm = driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                     {"source": "delete window.WebAssembly;"})
    driver.get(page_url)
    check(page.element("needs").is_displayed() and "needs WebAssembly" in page.element("needs").text,
          "without WebAssembly the page says it needs it")
    driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", no_wasm)


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *arguments):
        pass


@contextlib.contextmanager
def serving(folder, port=0):
    """The folder on http://127.0.0.1:PORT/ while the block runs."""
    handler = functools.partial(QuietHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        yield server.server_address[1]
    finally:
        server.shutdown()
        server.server_close()


def later_release(source_dir, work):
    """The site of a later release: a copy of the sources with a new
    CHANGELOG entry, built as make web builds it."""
    copy = pathlib.Path(work, "later release")
    shutil.copytree(source_dir, copy, ignore=shutil.ignore_patterns("build*", ".git"))
    changelog = copy / "CHANGELOG"
    changelog.write_text(
        "orvantide (9.9.9) unstable; urgency=medium\n\n  * A later release.\n\n"
        " -- The Orvantide developers <orvantide@example.org>  Wed, 23 Dec 2026 00:00:00 +0000\n\n"
        + changelog.read_text())
    environment = dict(os.environ)
    environment.pop("SOURCE_DATE_EPOCH", None)
    for command in (["cmake", "--preset", "wasi"],
                    ["cmake", "--build", "--preset", "wasi", "--target", "orvantide_page"]):
        result = subprocess.run(command, cwd=copy, capture_output=True, text=True, timeout=900,
                                env=environment, check=False)
        if result.returncode != 0:
            fail_setup(f"the later release did not build: {' '.join(command)}\n"
                       f"{result.stdout[-2000:]}{result.stderr[-2000:]}")
    return copy / "build-web" / "site", "9.9.9"


def test_site(driver, check, site, source_dir, work, version):
    page = Page(driver)
    served = pathlib.Path(work, "served")
    shutil.copytree(site, served)
    with serving(str(served)) as port:
        url = f"http://127.0.0.1:{port}/"
        driver.get(url)
        WebDriverWait(driver, 20).until(lambda _: page.script(
            "return navigator.serviceWorker.controller !== null || "
            "(navigator.serviceWorker.ready.then(() => location.reload()), false)"))
        WebDriverWait(driver, 20).until(
            lambda _: page.script("return navigator.serviceWorker.controller !== null"))
        errors = driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})
        check(not errors.get("installabilityErrors"),
              f"Chromium finds the site installable: {errors}")
        manifest = driver.execute_cdp_cmd("Page.getAppManifest", {})
        check(not manifest.get("errors"), f"the manifest has no errors: {manifest.get('errors')}")
    # The server is gone: the page still opens and answers.
    driver.get(url)
    WebDriverWait(driver, 10).until(lambda _: page.transcript().endswith("(0 to exit): "))
    field = page.element("input")
    field.send_keys("1066" + Keys.ENTER)
    WebDriverWait(driver, 10).until(lambda _: "Movable Feasts for 1066" in page.transcript())
    page.element("save").click()
    check(page.status() == "Nothing saved: a calendar file holds only the years 1753 to 9999, "
                           "and the dialogue shows only 1066.",
          f"with only years a calendar file cannot hold, nothing is saved: {page.status()!r}")
    field.send_keys("2008" + Keys.ENTER)
    with contextlib.suppress(Exception):
        WebDriverWait(driver, 10).until(lambda _: "Movable Feasts for 2008" in page.transcript())
    check("Movable Feasts for 2008 (United States)" in page.transcript(),
          "with the server gone the site still answers")
    check(driver.find_element(By.TAG_NAME, "footer").text == f"Orvantide {version}",
          "the first release is shown")

    later, later_version = later_release(source_dir, work)
    shutil.rmtree(served)
    shutil.copytree(later, served)
    with serving(str(served), port):
        shown = []
        for visit in range(2):
            driver.get(url)
            WebDriverWait(driver, 10).until(lambda _: page.transcript() != "")
            shown.append(driver.find_element(By.TAG_NAME, "footer").text)
            if visit == 0:
                # Meanwhile the browser finds the new worker, which installs
                # and takes over.
                with contextlib.suppress(Exception):
                    WebDriverWait(driver, 30).until(lambda _: driver.execute_async_script(
                        "const [release, done] = arguments; caches.keys().then((names) =>"
                        " done(names.length === 1 && names[0].includes(release)))",
                        later_version))
        check(shown[-1] == f"Orvantide {later_version}",
              f"a later release shows at the latest on the second visit: {shown}")
        caches = driver.execute_async_script(
            "const done = arguments[0]; caches.keys().then(done)")
        check(len(caches) == 1 and later_version in caches[0],
              f"only the later release's cache is kept: {caches}")


def main():
    page_path, program, screenshots, site, source_dir = sys.argv[1:6]
    os.makedirs(screenshots, exist_ok=True)
    failures = []
    checks = 0

    def check(condition, what):
        nonlocal checks
        checks += 1
        if not condition:
            failures.append(what)
            print("FAILED:", what)

    work = pathlib.Path(screenshots).parent
    axe_script = axe_source(source_dir, work)
    version = re.match(r"orvantide \(([^)]+)\)",
                       pathlib.Path(source_dir, "CHANGELOG").read_text()).group(1)
    profile = tempfile.mkdtemp(prefix="orvantide-browser-")
    downloads = tempfile.mkdtemp(prefix="orvantide-downloads-")
    scratch = tempfile.mkdtemp(prefix="orvantide-site-")
    driver = start_browser(profile, downloads)
    try:
        test_file_page(driver, check, page_path, program, screenshots, downloads, axe_script,
                       version)
        test_site(driver, check, site, source_dir, scratch, version)
    finally:
        driver.quit()
        for folder in (profile, downloads, scratch):
            shutil.rmtree(folder, ignore_errors=True)
    print(f"{checks - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
