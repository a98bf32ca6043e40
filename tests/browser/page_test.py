#!/usr/bin/python3
"""The page in headless Chromium, opened from disk as a user would open it.

It types a table of lines and checks after each that the transcript is what
the console program prints for the same input, with each line echoed after
the prompt it answered; that the field is disabled once the dialogue has
ended and the page offers to start again; and that the page requested no
resource of any kind. It saves screenshots to look at.

    page_test.py PAGE PROGRAM SCREENSHOT_FOLDER
"""
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

# Each session: the lines typed, one after another, and whether the last of
# them ends the dialogue.
SESSIONS = [
    (["2008", "1999 2000", "", "-5", "12345", "123456", "  +7  33 ", "abc"], True),
    (["2024", "0"], True),
    (["99999", "1"], False),
]


def find_browser():
    for name in ("chromium", "chromium-browser", "google-chrome"):
        path = shutil.which(name)
        if path:
            return path
    sys.exit("page_test: Chromium is missing: install the Debian package chromium")


def find_driver():
    path = os.environ.get("CHROMEDRIVER") or shutil.which("chromedriver") or "/usr/bin/chromedriver"
    if not os.path.exists(path):
        sys.exit("page_test: ChromeDriver is missing: install the Debian package chromium-driver")
    return path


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


def start_browser(profile):
    options = webdriver.ChromeOptions()
    options.binary_location = find_browser()
    for flag in ("--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--user-data-dir=" + profile, "--window-size=1000,800"):
        options.add_argument(flag)
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # Chromium refuses to start as root otherwise
    options.set_capability("goog:loggingPrefs", {"performance": "ALL"})
    return webdriver.Chrome(service=Service(find_driver()), options=options)


def main():
    page, program, screenshots = sys.argv[1:4]
    page_url = pathlib.Path(page).resolve().as_uri()
    os.makedirs(screenshots, exist_ok=True)
    failures = []
    checks = 0

    def check(condition, what):
        nonlocal checks
        checks += 1
        if not condition:
            failures.append(what)
            print("FAILED:", what)

    profile = tempfile.mkdtemp(prefix="orvantide-browser-")
    driver = start_browser(profile)
    try:
        # The module is held back until the test lets it go, so that a line
        # can be entered while it still compiles.
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": """
            const compile = WebAssembly.compile;
            WebAssembly.compile = (bytes) => new Promise((resolve) => {
                window.releaseModule = () => resolve(compile(bytes));
            });"""})
        driver.get(page_url)
        transcript = lambda: driver.execute_script(
            "return document.getElementById('transcript').textContent")
        scrolled_to_end = lambda: driver.execute_script(
            "const t = document.getElementById('transcript');"
            "return t.scrollHeight > t.clientHeight ? t.scrollTop + t.clientHeight >= t.scrollHeight - 2"
            " : null")
        field = driver.find_element(By.ID, "input")
        restart = driver.find_element(By.ID, "restart")
        WebDriverWait(driver, 10).until(
            lambda _: driver.execute_script("return typeof window.releaseModule === 'function'"))
        field.send_keys("2008" + Keys.ENTER)
        check(transcript() == "" and not restart.is_displayed()
              and field.get_attribute("value") == "2008",
              "before the module is ready, Enter does nothing")
        driver.execute_script("window.releaseModule()")
        overflowed = False
        for number, (lines, ends) in enumerate(SESSIONS, start=1):
            expected = expected_transcripts(program, lines)
            if number > 1:
                restart.click()
            WebDriverWait(driver, 10).until(lambda _: transcript() == expected[0])
            check(driver.switch_to.active_element == field, f"session {number}: the field has the focus")
            for count, line in enumerate(lines, start=1):
                field.send_keys(line + Keys.ENTER)
                try:
                    WebDriverWait(driver, 5).until(lambda _: transcript() == expected[count])
                except Exception:
                    pass
                check(transcript() == expected[count],
                      f"session {number}, after {line!r}: the transcript is the console's\n"
                      f"expected: {expected[count][-300:]!r}\nshown:    {transcript()[-300:]!r}")
                at_end = scrolled_to_end()
                overflowed = overflowed or at_end is not None
                check(at_end is not False,
                      f"session {number}, after {line!r}: the newest answer is scrolled into view")
            check(field.get_attribute("disabled") == ("true" if ends else None),
                  f"session {number}: the field is {'disabled' if ends else 'enabled'} at the end")
            check(restart.is_displayed() == ends,
                  f"session {number}: the page {'offers' if ends else 'does not offer'} to start again")
            driver.save_screenshot(os.path.join(screenshots, f"page-session-{number}.png"))
            if not ends:
                break
        check(overflowed, "the transcript grew past its box, so its scrolling was checked")
        driver.set_window_size(390, 844)
        driver.save_screenshot(os.path.join(screenshots, "page-phone.png"))
        driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
            "features": [{"name": "prefers-color-scheme", "value": "dark"}]})
        driver.save_screenshot(os.path.join(screenshots, "page-phone-dark.png"))

        # Nothing but the page itself was loaded: no script, style, font,
        # image or icon, from anywhere.
        requested = []
        for entry in driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            # The browser's own pages (its new tab page) load theirs.
            if (message["method"] == "Network.requestWillBeSent"
                    and not message["params"].get("documentURL", "").startswith("chrome://")):
                requested.append(message["params"]["request"]["url"])
        others = [url for url in requested if url != page_url and not url.startswith("data:")]
        check(requested.count(page_url) >= 1 and not others,
              f"the page requested nothing but itself: {others}")
        resources = driver.execute_script(
            "return performance.getEntriesByType('resource').map(e => e.name)")
        check(not resources, f"no resource entries: {resources}")
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)
    print(f"{checks - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
