"""The page at every size a person may meet, from a small phone held
sideways to a desktop window, with the browser's text at 16, 24 and 32 px
(what a larger-text setting does): every control takes its own taps and is
at least 44 by 44 CSS px, nothing overlaps the footer, nothing scrolls
sideways, and an answer taller than the transcript opens at its heading.
Screenshots of the page and of its picture under build-web/screenshots."""
import contextlib
import os

import pytest
from selenium.webdriver.support.ui import WebDriverWait

SIZES = [(320, 256), (320, 300), (320, 568), (390, 844), (568, 270), (568, 320), (844, 390),
         (1024, 600), (1280, 800)]
TEXT_SIZES = [16, 24, 32]
CONTROLS = ["input", "send", "restart", "save", "sundays-choice", "ascension", "copy", "save-text",
            "picture-toggle"]

# For each shown control: its size, the points of it (corners, just inside,
# and middle) where a tap lands on something else, and whether the footer
# overlaps it.
MEASURE = """
const footer = document.querySelector('footer').getBoundingClientRect();
const found = {};
for (const id of arguments[0]) {
    const control = document.getElementById(id);
    if (control.hidden || getComputedStyle(control).display === 'none') continue;
    control.scrollIntoView({block: 'center', inline: 'center'});
    const box = control.getBoundingClientRect();
    const points = [[box.left + 3, box.top + 3], [box.right - 3, box.top + 3],
                    [box.left + 3, box.bottom - 3], [box.right - 3, box.bottom - 3],
                    [(box.left + box.right) / 2, (box.top + box.bottom) / 2]];
    const lost = points.map(([x, y]) => [x, y, document.elementFromPoint(x, y)])
        .filter(([, , hit]) => !(hit && (hit === control || control.contains(hit))))
        .map(([x, y, hit]) => `${Math.round(x)},${Math.round(y)}: ${hit ? hit.tagName + '#' + hit.id : 'nothing'}`);
    const after = document.querySelector('footer').getBoundingClientRect();
    found[id] = {width: box.width, height: box.height, lost,
                 underFooter: after.top < box.bottom && after.bottom > box.top &&
                              after.left < box.right && after.right > box.left};
}
return found;
"""


def check_layout(page, check, when):
    for id, measured in page.script(MEASURE, CONTROLS).items():
        check(measured["width"] >= 44 and measured["height"] >= 44,
              f"{when}: {id} is at least 44x44 px: {measured['width']:.0f}x{measured['height']:.0f}")
        check(not measured["lost"], f"{when}: {id} takes its own taps: {measured['lost']}")
        check(not measured["underFooter"], f"{when}: the footer does not overlap {id}")
    moving = page.sideways()
    check(not moving, f"{when}: nothing scrolls sideways: {moving}")


@pytest.fixture
def sized(page, driver):
    yield page
    page.viewport(1280, 800)
    driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


def test_every_size_and_text_size(sized, check):
    page = sized
    page.open()
    page.enter("2008")
    for text in TEXT_SIZES:
        for width, height in SIZES:
            page.viewport(width, height, text)
            check_layout(page, check, f"{width}x{height}, text {text} px")
    # After the end, with Start again shown.
    page.enter("abc")
    for width, height in ((320, 256), (568, 270)):
        page.viewport(width, height, 32)
        check_layout(page, check, f"{width}x{height}, text 32 px, after the end")


@pytest.mark.parametrize("width,height,text", [(320, 568, 16), (568, 320, 16), (390, 844, 32)])
def test_an_answer_opens_at_its_heading(sized, check, width, height, text):
    page = sized
    page.viewport(width, height, text)
    page.open()
    before = page.transcript()
    page.enter("2008")
    view = page.answer_view(before, page.transcript())
    check(not view["fits"] and 0 <= view["headingFromTop"] < 8,
          f"{width}x{height}, text {text} px: the report opens at its heading: {view}")
    # A short answer keeps the newest line in view.
    before = page.transcript()
    page.enter("")
    check(page.answer_view(before, page.transcript())["atEnd"],
          f"{width}x{height}: after a short answer the newest line is in view")
    # And it stays in view when the window changes size (a phone turned).
    page.viewport(height, width, text)
    WebDriverWait(page.driver, 5).until(lambda _: page.scrolled_to_end() is not False)
    check(page.scrolled_to_end() is not False,
          f"{width}x{height} turned: the newest line stays in view")


@pytest.mark.parametrize("width,height,text", [(320, 568, 16), (568, 320, 16), (390, 844, 32),
                                               (1280, 800, 16)])
def test_screenshots(sized, paths, width, height, text):
    page = sized
    page.viewport(width, height, text)
    for scheme in ("light", "dark"):
        page.colours(scheme)
        page.open()
        page.enter("2027")
        WebDriverWait(page.driver, 5).until(lambda _: page.element("year-picture").is_displayed())
        name = f"{width}x{height}-text{text}-{scheme}"
        page.driver.save_screenshot(os.path.join(paths.screenshots, f"{name}.png"))
        page.script("document.getElementById('year-picture').scrollIntoView()")
        page.driver.save_screenshot(os.path.join(paths.screenshots, f"{name}-picture.png"))
    page.colours("light")


PLACE = """
const box = (id) => document.getElementById(id).getBoundingClientRect();
const picture = box('year-picture'), transcript = box('transcript');
return {beside: picture.left >= transcript.right - 1 && picture.top < transcript.bottom,
        inView: picture.top >= 0 && picture.bottom <= innerHeight + 1 && picture.right <= innerWidth + 1,
        below: picture.top >= box('input').bottom};
"""


@pytest.mark.parametrize("width,height,beside", [(1280, 800, True), (1600, 900, True),
                                                 (1099, 800, False), (390, 844, False)])
def test_the_picture_stands_beside_the_transcript_where_there_is_room(sized, check, width,
                                                                      height, beside):
    page = sized
    page.viewport(width, height, 16)
    page.open()
    page.enter("2027")
    page.script("window.scrollTo(0, 0)")
    place = page.script(PLACE)
    if beside:
        check(place["beside"] and place["inView"],
              f"{width}x{height}: the picture is beside the transcript, in view unscrolled: {place}")
    else:
        check(place["below"] and not place["beside"],
              f"{width}x{height}: the picture is below the controls: {place}")


def test_an_answer_that_fits_shows_to_its_end(sized, check):
    """An answer more than half the transcript's height, and less than all
    of it, is shown to its newest line, as in a terminal; and that line stays
    in view when the window then shrinks below the answer."""
    page = sized
    page.viewport(1280, 1600)
    page.open()
    page.enter("2008")
    answer, around = page.script("""
        const t = document.getElementById('transcript');
        const report = [...t.children].find((b) => b.textContent.startsWith('Movable Feasts for '));
        return [t.lastElementChild.getBoundingClientRect().bottom - report.getBoundingClientRect().top,
                innerHeight - t.clientHeight]""")
    # A transcript 1.6 times as tall as one answer, which then still holds
    # the greeting and the line typed too.
    page.viewport(1280, round(answer * 1.6 + around))
    page.open()
    before = page.transcript()
    page.enter("2009")
    height = page.script("return document.getElementById('transcript').clientHeight")
    view = page.answer_view(before, page.transcript())
    check(answer * 2 > height > answer and view["fits"] and view["atEnd"],
          f"an answer of {answer} px in a view of {height} px shows to its end: {view}")
    # The window shrinks below the answer: its newest line stays in view.
    page.viewport(1280, round(answer * 4 / 5 + around))
    with contextlib.suppress(Exception):
        WebDriverWait(page.driver, 2).until(lambda _: page.scrolled_to_end())
    check(page.scrolled_to_end(), "shrunk below the answer, the newest line stays in view")
