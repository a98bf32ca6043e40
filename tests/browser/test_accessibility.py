"""axe-core finds no violation on the page, light or dark: fresh, after
reports at a phone's widths, and after each way a dialogue ends (a token
that is not a year, and 0)."""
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
