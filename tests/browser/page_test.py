#!/usr/bin/python3
"""The page in headless Chromium, opened from disk as a user would open it.

It types a table of lines and checks after each that the transcript is what
the console program prints for the same input, with each line echoed after
the prompt it answered; that the field is disabled once the dialogue has
ended and the page offers to start again, below the earlier dialogue; that
"Save to calendar" downloads the bytes orvantide-ics writes for the years
shown (their time stamps aside) and says which years it left out; and that
the page requested no resource of any kind. It saves screenshots to look
at. orvantide-ics is taken from beside PROGRAM.

    page_test.py PAGE PROGRAM SCREENSHOT_FOLDER
"""
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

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


def without_stamps(data):
    """A calendar file's bytes without its DTSTAMP lines, the time of writing."""
    return b"".join(line for line in data.splitlines(keepends=True)
                    if not line.startswith(b"DTSTAMP:"))


def check_saved_file(check, downloads, ics_program, years):
    """The file the page saved holds what orvantide-ics writes for `years`."""
    path = os.path.join(downloads, "movable-feasts.ics")
    deadline = time.monotonic() + 10
    while not os.path.exists(path) and time.monotonic() < deadline:
        time.sleep(0.1)
    time.sleep(0.3)  # the browser renames the file once it is complete
    if not os.path.exists(path):
        check(False, f"the page saved movable-feasts.ics: {os.listdir(downloads)}")
        return
    with open(path, "rb") as saved_file:
        data = saved_file.read()
    expected = subprocess.run([ics_program, *years], capture_output=True, timeout=60,
                              check=True).stdout
    check(without_stamps(data) == without_stamps(expected) and data.count(b"DTSTAMP:") ==
          18 * len(years), f"the saved file is what orvantide-ics writes for {years}, "
          f"time stamps aside: {len(data)} bytes, expected {len(expected)}")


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
            const held = [];
            WebAssembly.compile = (bytes) => new Promise((resolve) => {
                held.push(() => resolve(compile(bytes)));
                window.releaseModule = () => held.forEach((release) => release());
            });"""})
        downloads = tempfile.mkdtemp(prefix="orvantide-downloads-")
        driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                               {"behavior": "allow", "downloadPath": downloads})
        driver.get(page_url)
        transcript = lambda: driver.execute_script(
            "return document.getElementById('transcript').textContent")
        scrolled_to_end = lambda: driver.execute_script(
            "const t = document.getElementById('transcript');"
            "return t.scrollHeight > t.clientHeight ? t.scrollTop + t.clientHeight >= t.scrollHeight - 2"
            " : null")
        field = driver.find_element(By.ID, "input")
        restart = driver.find_element(By.ID, "restart")
        save = driver.find_element(By.ID, "save")
        saved = lambda: driver.find_element(By.ID, "saved").text
        WebDriverWait(driver, 10).until(
            lambda _: driver.execute_script("return typeof window.releaseModule === 'function'"))
        field.send_keys("2008" + Keys.ENTER)
        check(transcript() == "" and not restart.is_displayed()
              and field.get_attribute("value") == "2008",
              "before the module is ready, Enter does nothing")
        driver.execute_script("window.releaseModule()")
        WebDriverWait(driver, 10).until(lambda _: transcript() != "")
        save.click()
        check(saved() == "No feasts are shown yet: enter a year first." and not os.listdir(downloads),
              f"before any report, Save to calendar saves nothing and says why: {saved()!r}")
        field.click()
        overflowed = False
        earlier = ""
        for number, (lines, ends) in enumerate(SESSIONS, start=1):
            # Each fresh dialogue starts below the earlier ones.
            expected = [earlier + text for text in expected_transcripts(program, lines)]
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
            earlier = transcript()
            if not ends:
                break
        check(overflowed, "the transcript grew past its box, so its scrolling was checked")

        # The years shown: 2008, 1999, 2000, 12345, 12345 and 6, 7, 33; 2024;
        # 99999, 1.
        save.click()
        check_saved_file(check, downloads, os.path.join(os.path.dirname(program), "orvantide-ics"),
                         ["1999", "2000", "2008", "2024"])
        check(saved() == "Saved movable-feasts.ics with 1999-2000, 2008 and 2024; left out 1, 6-7, "
                         "33, 12345 and 99999: a calendar file holds only the years 1753 to 9999.",
              f"the page says what it saved and which years it left out: {saved()!r}")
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
        # A download made in the page is no resource from elsewhere.
        others = [url for url in requested
                  if url != page_url and not url.startswith(("data:", "blob:"))]
        check(requested.count(page_url) >= 1 and not others,
              f"the page requested nothing but itself: {others}")
        resources = driver.execute_script(
            "return performance.getEntriesByType('resource').map(e => e.name)")
        check(not resources, f"no resource entries: {resources}")
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)
        shutil.rmtree(downloads, ignore_errors=True)
    print(f"{checks - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
