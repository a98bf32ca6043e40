"""The picture and the controls for every person: at large text on a wide
window, a label beside its menu at every width, days a finger can take, the
footer within the window, a contrast theme (forced colours), and the focus
ring's contrast on every season, computed from the rendered colours."""
import pytest


@pytest.fixture
def sized(page, driver):
    yield page
    page.viewport(1280, 800)
    page.colours("light")
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})
    driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


BOXES = """
const box = (id) => document.getElementById(id).getBoundingClientRect();
const transcript = box('transcript'), picture = box('year-picture');
const line = parseFloat(getComputedStyle(document.getElementById('transcript')).fontSize);
return {pictureBelow: picture.top >= transcript.bottom,
        transcriptColumns: transcript.width / (0.6 * line),
        scrolls: document.documentElement.scrollHeight - innerHeight};
"""


def test_large_text_on_a_wide_window_takes_one_column(sized, check):
    page = sized
    page.viewport(1280, 800, 32)
    page.open()
    page.enter("2027")
    boxes = page.script(BOXES)
    check(boxes["pictureBelow"] and boxes["transcriptColumns"] >= 40,
          f"1280x800 at 32 px: the picture below, the transcript 40 columns or more: {boxes}")


def test_the_footer_within_the_window_and_no_empty_column(sized, check):
    page = sized
    page.viewport(1280, 800, 16)
    page.open()
    waiting = page.element("picture-waiting")
    check(waiting.is_displayed() and waiting.text.startswith("Enter a year"),
          "before any answer the picture's column says what will be there")
    page.enter("2027")
    after = page.script(BOXES)
    check(after["scrolls"] <= 0, f"1280x800: the page does not scroll for its footer: {after}")
    check(not waiting.is_displayed(), "once a year is drawn, its picture has the column")


BESIDE = """
const label = document.querySelector(`label[for="${arguments[0]}"]`).getBoundingClientRect();
const menu = document.getElementById(arguments[0]).getBoundingClientRect();
return Math.abs((label.top + label.bottom) / 2 - (menu.top + menu.bottom) / 2) < menu.height / 2
    && label.right <= menu.left + 1;
"""


@pytest.mark.parametrize("after_the_end", [False, True])
def test_each_label_stays_beside_its_menu(sized, check, after_the_end):
    page = sized
    page.open()
    page.enter("2027")
    if after_the_end:
        page.enter("0")
    for width in (320, 340, 370, 390, 460, 520, 580, 680, 810, 1024, 1100, 1130, 1280, 1340):
        page.viewport(width, 800, 16)
        for menu in ("ascension", "celebrations"):
            check(page.script(BESIDE, menu),
                  f"{width} px{' after the end' if after_the_end else ''}: {menu}'s label "
                  "beside it")


TARGETS = """
return [...document.querySelectorAll('#months .day:not([hidden])')]
    .map((c) => c.getBoundingClientRect())
    .filter((b) => b.width < 24 || b.height < 24).length;
"""


@pytest.mark.parametrize("width", [320, 390])
def test_days_a_finger_can_take(sized, check, width):
    page = sized
    page.viewport(width, 800, 16)
    page.open()
    page.enter("2027")
    check(page.script(TARGETS) == 0, f"at {width} px every day is at least 24x24 px")
    check(not page.sideways(), f"at {width} px the page does not scroll sideways")


# The colours a luminance is computed from, as the browser renders them.
CONTRAST = """
const luminance = (css) => {
    const [r, g, b] = css.match(/[\\d.]+/g).slice(0, 3).map(Number).map((v) => {
        const c = v / 255;
        return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
};
const ratio = (a, b) => {
    const [x, y] = [luminance(a), luminance(b)].sort((p, q) => q - p);
    return (x + 0.05) / (y + 0.05);
};
const found = {};
for (const season of ['advent', 'christmas', 'ordinary', 'lent', 'triduum', 'easter']) {
    const cell = document.querySelector(`#months .day.${season}:not(.sunday)`);
    if (!cell) continue;
    cell.focus();
    const style = getComputedStyle(cell);
    found[season] = ratio(style.outlineColor, style.backgroundColor);
}
return found;
"""


@pytest.mark.parametrize("scheme", ["light", "dark"])
def test_the_focus_ring_shows_on_every_season(sized, check, scheme):
    page = sized
    page.colours(scheme)
    page.open()
    page.enter("2027")
    ratios = page.script(CONTRAST)
    check(len(ratios) == 6 and all(value >= 3 for value in ratios.values()),
          f"{scheme}: the focus ring stands out 3:1 from every season: {ratios}")


FORCED = """
const days = [...document.querySelectorAll('#months .day:not([hidden])')];
const colours = new Set(days.map((c) => getComputedStyle(c).backgroundColor));
const sunday = getComputedStyle(document.querySelector('#months .day.sunday')).boxShadow;
const buttons = [...document.querySelectorAll('button')].filter((b) => !b.hidden)
    .filter((b) => parseFloat(getComputedStyle(b).borderTopWidth) < 1).map((b) => b.id);
const swatches = new Set([...document.querySelectorAll('.legend span')]
    .map((s) => getComputedStyle(s).backgroundColor));
return {seasons: colours.size, sunday, buttons, swatches: swatches.size};
"""


def test_a_contrast_theme_keeps_the_picture_and_the_buttons_edges(sized, driver, check):
    page = sized
    page.open()
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
        "features": [{"name": "forced-colors", "value": "active"}]})
    page.enter("2027")
    found = page.script(FORCED)
    check(found["seasons"] >= 4 and found["sunday"] != "none" and found["swatches"] >= 4,
          f"in forced colours the seasons, Sundays and swatches are still told apart: {found}")
    check(not found["buttons"], f"in forced colours every button has an edge: {found['buttons']}")
