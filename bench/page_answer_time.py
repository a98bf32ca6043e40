#!/usr/bin/python3
"""How long the page takes to answer one typed year late in a session: after
YEARS years entered in lines of at most 4,095 characters (a terminal's
line), the time from the Enter key to the change of the transcript, in
headless Chromium; and, for comparison, to the end of the next frame drawn
after it; and the time the answer takes to be on screen, the vertical
blank's wait aside: to the change, plus the work of the frame that draws it
(from its animation frame to the end of its drawing). Prints the three
medians in milliseconds. The window is SIZE (1000x800 unless given), and
with "hidden" the year's picture is hidden, as its button leaves it.

    page_answer_time.py PAGE [ROUNDS [YEARS [SIZE [hidden]]]]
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
window.onScreenTimes = [];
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
        const answered = performance.now() - start;
        requestAnimationFrame(() => {
            const drawing = performance.now();
            setTimeout(() => {
                window.frameTimes.push(performance.now() - start);
                window.onScreenTimes.push(answered + performance.now() - drawing);
            });
        });
    }
}).observe(document.getElementById('transcript'), { childList: true, characterData: true, subtree: true });
"""


def main():
    page = pathlib.Path(sys.argv[1]).resolve().as_uri()
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 30
    years = int(sys.argv[3]) if len(sys.argv) > 3 else 1000
    size = sys.argv[4] if len(sys.argv) > 4 else "1000x800"
    hidden = len(sys.argv) > 5 and sys.argv[5] == "hidden"
    profile = tempfile.mkdtemp(prefix="orvantide-bench-")
    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
    for flag in ("--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--user-data-dir=" + profile, "--window-size=" + size.replace("x", ",")):
        options.add_argument(flag)
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    driver = webdriver.Chrome(service=Service(shutil.which("chromedriver") or "/usr/bin/chromedriver"),
                              options=options)
    try:
        driver.get(page)
        width, height = (int(part) for part in size.split("x"))
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 1, "mobile": width < 600})
        if hidden:
            driver.execute_script("localStorage.setItem('orvantide-picture', 'hidden')")
            driver.get(page)
        WebDriverWait(driver, 10).until(lambda d: d.execute_script(
            "return document.getElementById('transcript').textContent.length > 0"))
        field = driver.find_element(By.ID, "input")
        # The years, from 1001 on, in lines of at most 4,095 characters.
        lines = [""]
        for year in range(1001, 1001 + years):
            if len(lines[-1]) + 6 > 4095:
                lines.append("")
            lines[-1] += f"{year} "
        shown = 0
        for line in lines:
            driver.execute_script("arguments[0].value = arguments[1]", field, line)
            field.send_keys(Keys.ENTER)
            shown += line.count(" ")
            WebDriverWait(driver, 60).until(lambda d, n=shown: d.execute_script(
                "return document.getElementById('transcript').textContent"
                ".split('Movable Feasts for ').length - 1") >= n)
        first = 1001 + years
        driver.execute_script(WATCH)
        for round_number in range(rounds):
            field.send_keys(str(first + round_number) + Keys.ENTER)
            WebDriverWait(driver, 10).until(
                lambda d, n=round_number: d.execute_script("return window.frameTimes.length") > n)
        times = driver.execute_script("return window.answerTimes")
        frames = driver.execute_script("return window.frameTimes")
        on_screen = driver.execute_script("return window.onScreenTimes")
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)
    if len(times) != rounds:
        sys.exit(f"page_answer_time: {len(times)} answers timed of {rounds}")
    print(f"{statistics.median(times):.2f} {statistics.median(frames):.2f} "
          f"{statistics.median(on_screen):.2f}")


if __name__ == "__main__":
    main()
