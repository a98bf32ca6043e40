"""axe-core finds no violation on the page, light or dark: fresh, after
reports (with the picture) at a phone's widths, and after each way a
dialogue ends (a token that is not a year, and 0); the accessibility tree
has the roles and live regions the page relies on, and each answer once."""
import pytest
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait


def axe_in_both_schemes(page, axe_script, check, when):
    for scheme in ("light", "dark"):
        page.colours(scheme)
        violations = page.axe(axe_script)
        check(not violations, f"axe, {when}, {scheme}: {violations}")
    page.colours("light")


def test_fresh_page(page, axe_script, check):
    page.open()
    axe_in_both_schemes(page, axe_script, check, "fresh page")


@pytest.mark.parametrize("width", [320, 390])
def test_after_reports(driver, page, axe_script, check, width):
    page.open()
    for line in ("2008", "1999 2000", "-5"):
        page.enter(line)
    driver.set_window_size(width, 800)
    axe_in_both_schemes(page, axe_script, check, f"after reports, {width} px")


def test_after_each_end(driver, page, axe_script, check):
    page.open()
    page.enter("2008")
    page.enter("abc")  # not a year: the dialogue ends
    axe_in_both_schemes(page, axe_script, check, "after the end by a typo")
    page.element("restart").click()
    WebDriverWait(driver, 10).until(lambda _: page.element("input").get_attribute("disabled") is None)
    page.element("input").send_keys("0" + Keys.ENTER)
    WebDriverWait(driver, 10).until(lambda _: page.element("restart").is_displayed())
    axe_in_both_schemes(page, axe_script, check, "after the end by 0")


def ax_nodes(driver):
    return driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]


def property_of(node, name):
    return next((p["value"].get("value") for p in node.get("properties", [])
                 if p["name"] == name), None)


def test_what_a_screen_reader_is_told(driver, page, check):
    """The roles and live regions the page relies on, as the accessibility
    tree has them, and the greeting announced."""
    page.open()
    heard = page.script("return document.getElementById('announcer').textContent")
    check(heard.startswith("\nOrvantide calculates") and heard.endswith("(0 to exit): "),
          f"the greeting is announced: {heard[:60]!r}")
    nodes = ax_nodes(driver)
    logs = [node for node in nodes if node.get("role", {}).get("value") == "log"]
    check(len(logs) == 1 and property_of(logs[0], "live") == "polite",
          f"one polite live log for the answers: {[(n.get('role'), n.get('properties')) for n in logs]}")
    # The status line and the end hint, once they say something.
    page.enter("abc")
    page.element("save").click()
    statuses = [node for node in ax_nodes(driver) if node.get("role", {}).get("value") == "status"]
    check(len(statuses) == 2 and all(property_of(node, "live") == "polite" for node in statuses),
          f"the status line and the end hint are polite status regions: "
          f"{[(n.get('name'), n.get('properties')) for n in statuses]}")
    region = [node for node in nodes if node.get("name", {}).get("value") == "Dialogue"]
    check(len(region) == 1 and region[0].get("role", {}).get("value") == "region",
          "the transcript is a region named Dialogue")


def texts_in_tree(driver, text):
    """How many of the accessibility tree's text nodes hold `text`."""
    return sum(1 for node in ax_nodes(driver)
               if node.get("role", {}).get("value") == "StaticText"
               and text in str(node.get("name", {}).get("value", "")))


def test_each_answer_is_heard_once(driver, page, check):
    """The live region hands each answer over whole, and then lets it go:
    read in order, the page holds each answer once, in the transcript."""
    page.open()
    page.enter("2008")
    sentence = "Liturgical Year A. Advent I begins Year B. Christmas is on a Thursday."
    heard = page.script("return document.getElementById('announcer').textContent")
    check(sentence in heard, "the answer is announced")
    page.enter("2009")
    heard = page.script("return document.getElementById('announcer').textContent")
    check(sentence not in heard and "Movable Feasts for 2009" in heard,
          f"the next answer replaces it: {heard[:60]!r}")
    WebDriverWait(driver, 10).until(
        lambda _: page.script("return document.getElementById('announcer').textContent") == "")
    for text in (sentence, "Movable Feasts for 2009 (United States)"):
        check(texts_in_tree(driver, text) == 1,
              f"once read, {text!r} is in the accessibility tree once: "
              f"{texts_in_tree(driver, text)} times")
