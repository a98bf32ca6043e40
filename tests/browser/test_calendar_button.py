"""Save to calendar: the file it downloads is what orvantide-ics writes for
the years the transcript shows, and its status says what it saved, which
years it left out and why, or why it saved nothing."""
import os
import subprocess

import pytest

from conftest import downloaded, without_stamps
from selenium.webdriver.support.ui import Select


def check_saved_calendar(check, downloads, ics_program, years, options=()):
    """The file the page saved holds what orvantide-ics writes for `years`
    with `options`."""
    data = downloaded(downloads, "movable-feasts.ics")
    if data is None:
        check(False, f"the page saved movable-feasts.ics: {os.listdir(downloads)}")
        return
    expected = subprocess.run([ics_program, *options, *years], capture_output=True, timeout=60,
                              check=True).stdout
    check(without_stamps(data) == without_stamps(expected) and data.count(b"DTSTAMP:") ==
          expected.count(b"DTSTAMP:"), f"the saved file is what orvantide-ics writes for {years}, "
          f"with {list(options)}, time stamps aside: {len(data)} bytes, expected {len(expected)}")


def test_before_any_report_nothing_is_saved(page, check, downloads):
    page.open()
    page.element("save").click()
    check(page.status() == "No feasts are shown yet: enter a year first."
          and not os.listdir(downloads),
          f"before any report, Save to calendar saves nothing and says why: {page.status()!r}")


def test_saves_the_years_shown_and_names_those_left_out(page, paths, check, downloads):
    page.open()
    for line in ("2008", "1999 2000", "12345", "123456", "  +7  33 ", "abc"):
        page.enter(line)
    page.element("restart").click()
    for line in ("2024", "99999", "1", "77777"):
        page.enter(line)
    page.element("save").click()
    check_saved_calendar(check, downloads, paths.ics_program, ["1999", "2000", "2008", "2024"])
    check(page.status() == "Saved movable-feasts.ics with 1999-2000, 2008 and 2024; left out 1, "
                           "6-7, 33, 12345, 77777 and 99999: a calendar file holds only the years "
                           "1753 to 9999.",
          f"the page says what it saved and which years it left out: {page.status()!r}")


def test_only_years_a_file_cannot_hold(page, check, downloads):
    page.open()
    page.enter("1066")
    page.element("save").click()
    check(page.status() == "Nothing saved: a calendar file holds only the years 1753 to 9999, "
                           "and the dialogue shows only 1066.",
          f"with only years a calendar file cannot hold, nothing is saved: {page.status()!r}")
    check(not os.listdir(downloads), "nothing was downloaded")


def test_the_ascension_on_the_day_chosen(page, paths, check, downloads):
    page.open()
    page.enter("2027 2028")
    choice = Select(page.element("ascension"))
    check(choice.first_selected_option.get_attribute("value") == "thursday",
          "the Ascension is on the Thursday, as the report has it, unless asked")
    for day in ("sunday", "thursday"):
        choice.select_by_value(day)
        page.element("save").click()
        check_saved_calendar(check, downloads, paths.ics_program, ["2027", "2028"],
                             [f"--ascension={day}"])


def test_the_sundays_when_asked_for(page, paths, check, downloads):
    page.open()
    page.enter("2027")
    check(not page.element("sundays").is_selected(), "the Sundays are left out unless asked for")
    page.element("sundays-choice").click()
    page.element("save").click()
    check_saved_calendar(check, downloads, paths.ics_program, ["2027"], ["--sundays"])
    page.element("sundays-choice").click()
    Select(page.element("ascension")).select_by_value("sunday")
    page.element("save").click()
    check_saved_calendar(check, downloads, paths.ics_program, ["2027"], ["--ascension=sunday"])
    Select(page.element("ascension")).select_by_value("thursday")


def test_the_celebrations_when_asked_for(page, paths, check, downloads):
    page.open()
    page.enter("2025 1973")
    choice = Select(page.element("celebrations"))
    check(choice.first_selected_option.get_attribute("value") == "",
          "no other celebrations unless asked for")
    for rank in ("solemnities", "feasts", "memorials"):
        choice.select_by_value(rank)
        page.element("save").click()
        check_saved_calendar(check, downloads, paths.ics_program, ["1973", "2025"],
                             [f"--celebrations={rank}"])
    choice.select_by_value("")


NOTE = "a calendar file holds only the years 1753 to 9999"


@pytest.mark.parametrize("lines, saved, status", [
    (["2008"], ["2008"], "Saved movable-feasts.ics with 2008."),
    (["2008 2009 2010", "2012"], ["2008", "2009", "2010", "2012"],
     "Saved movable-feasts.ics with 2008-2010 and 2012."),
    (["1066", "1500 1501"], None,
     f"Nothing saved: {NOTE}, and the dialogue shows only 1066 and 1500-1501."),
    (["1752 1753 9999 10000"], ["1753", "9999"],
     f"Saved movable-feasts.ics with 1753 and 9999; left out 1752 and 10000: {NOTE}."),
    (["1752 2008"], ["2008"], f"Saved movable-feasts.ics with 2008; left out 1752: {NOTE}."),
])
def test_what_the_status_says(page, paths, check, downloads, lines, saved, status):
    page.open()
    for line in lines:
        page.enter(line)
    page.element("save").click()
    check(page.status() == status, f"after {lines}: {page.status()!r}, not {status!r}")
    if saved:
        check_saved_calendar(check, downloads, paths.ics_program, saved)
    else:
        check(not os.listdir(downloads), f"after {lines}: nothing was downloaded")
    # A new line clears what the status said of the last one.
    page.enter("2024")
    check(page.status() == "", f"a new line clears the status: {page.status()!r}")


def test_the_file_is_offered_as_a_calendar(page, check):
    page.open()
    page.enter("2027")
    page.script("window.offered = []; const made = URL.createObjectURL;"
                "URL.createObjectURL = (blob) => { offered.push(blob.type); return made(blob); };")
    page.element("save").click()
    check(page.script("return window.offered") == ["text/calendar"],
          f"the calendar file is offered as text/calendar: {page.script('return window.offered')}")
