#!/usr/bin/python3
"""How long the page takes to answer one typed year late in a session: after
1,000 years pasted on one line, the time from the Enter key to the change of
the transcript, in headless Chromium; and, for comparison, to the end of the
next frame drawn after it. Prints both medians in milliseconds.

    page_answer_time.py PAGE [ROUNDS]
"""
import os
import pathlib
import shutil
import statistics
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

# Stamps the Enter key (before the page's own handler sees it) and the first
# change of the transcript after it.
WATCH = """
window.answerTimes = [];
window.frameTimes = [];
let pressed = null;
document.addEventListener('keydown', (event) => {
    if (event.key === 'Enter') pressed = performance.now();
}, true);
new MutationObserver(() => {
    if (pressed !== null) {
        const start = pressed;
        window.answerTimes.push(performance.now() - start);
        pressed = null;
        // A task queued from the next frame's callback runs once it is drawn.
        requestAnimationFrame(() => setTimeout(() => window.frameTimes.push(performance.now() - start)));
    }
}).observe(document.getElementById('transcript'), { childList: true, characterData: true, subtree: true });
"""


def main():
    page = pathlib.Path(sys.argv[1]).resolve().as_uri()
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 30
    profile = tempfile.mkdtemp(prefix="orvantide-bench-")
    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
    for flag in ("--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--user-data-dir=" + profile, "--window-size=1000,800"):
        options.add_argument(flag)
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    driver = webdriver.Chrome(service=Service(shutil.which("chromedriver") or "/usr/bin/chromedriver"),
                              options=options)
    try:
        driver.get(page)
        WebDriverWait(driver, 10).until(lambda d: d.execute_script(
            "return document.getElementById('transcript').textContent.length > 0"))
        field = driver.find_element(By.ID, "input")
        # 1,000 years pasted on one line.
        driver.execute_script("arguments[0].value = arguments[1]", field,
                              " ".join(str(year) for year in range(1001, 2001)))
        field.send_keys(Keys.ENTER)
        driver.execute_script(WATCH)
        for round_number in range(rounds):
            field.send_keys(str(2001 + round_number) + Keys.ENTER)
            WebDriverWait(driver, 10).until(
                lambda d, n=round_number: d.execute_script("return window.frameTimes.length") > n)
        times = driver.execute_script("return window.answerTimes")
        frames = driver.execute_script("return window.frameTimes")
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)
    if len(times) != rounds:
        sys.exit(f"page_answer_time: {len(times)} answers timed of {rounds}")
    print(f"{statistics.median(times):.2f} {statistics.median(frames):.2f}")


if __name__ == "__main__":
    main()
