"""The year as a picture, read as a person sees it: for a table of years,
every day of the report's calendar has its cell (Julian up to 4 October
1582, Gregorian from the 15th, no cell between), in the season the report's
own rows give it, with the colour, Sunday and feasts orvantide-day gives
it; the grid is one control that the arrow keys move through, and the day
in focus or tapped is told as orvantide-day tells it; a tap on a month
lists its feasts; the colours keep 3:1 where seasons meet and around each
mark, light and dark; the picture can be hidden, and stays so; and the
transcript's text does not change."""
import json
import re
import subprocess

import pytest
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select, WebDriverWait

YEARS = [1, 5, 1500, 1582, 1583, 1752, 1753, 2000, 2008, 2011, 2027, 2038, 2285, 99999]
MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
ROW = re.compile(r"^([A-Z][a-z]{2}) (\d+)\t(.+)$")


def report_of(program, year):
    """The console program's heading year and rows for `year`: (month, day, name)."""
    output = subprocess.run([program], input=f"{year}\n".encode(), capture_output=True,
                            timeout=30, check=True).stdout.decode()
    heading = re.search(r"^Movable Feasts for (\d+) \(United States\)$", output, re.M)
    rows = []
    for line in output[heading.end() + 1:].splitlines():
        row = ROW.match(line)
        if not row:
            break
        rows.append((MONTHS.index(row[1]) + 1, int(row[2]), row[3]))
    return heading[1], rows


def days_of(year):
    """Every date of the year in the civil calendar: Julian leap years up to
    1582, Gregorian after, and no 5..14 October 1582."""
    leap = year % 4 == 0 if year <= 1582 else (year % 4 == 0 and year % 100 != 0) or year % 400 == 0
    lengths = [31, 29 if leap else 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]
    return [(month, day) for month in range(1, 13) for day in range(1, lengths[month - 1] + 1)
            if not (year == 1582 and month == 10 and 5 <= day <= 14)]


def seasons_of(year, rows):
    """The season of each day, from the year's own rows."""
    on = {name: (month, day) for month, day, name in rows}
    days = days_of(year)
    index = {date: i for i, date in enumerate(days)}

    def at(name, shift=0):
        return index[on[name]] + shift

    bounds = [  # each season from its first day on
        (0, "christmas"), (at("Baptism of the Lord", 1), "ordinary"),
        (at("Ash Wednesday"), "lent"), (at("Holy Thursday"), "triduum"),
        (at("Easter Sunday"), "easter"), (at("Pentecost", 1), "ordinary"),
        (at("Advent I"), "advent"), (index[(12, 25)], "christmas")]
    seasons = {}
    for i, date in enumerate(days):
        seasons[date] = [season for first, season in bounds if first <= i][-1]
    return seasons


READ = """
const cells = [...document.querySelectorAll('#months [role=gridcell]:not([hidden])')].map((cell) =>
    [Number(cell.dataset.month), Number(cell.dataset.day), cell.dataset.season, cell.dataset.color,
     cell.classList.contains('sunday'), cell.dataset.feasts, cell.querySelectorAll('.mark').length]);
return {cells,
        stops: document.querySelectorAll('#year-picture [tabindex="0"]').length,
        caption: document.querySelector('#year-picture figcaption').textContent,
        legend: [...document.querySelectorAll('#legend li')].map((li) => li.textContent)};
"""

SEASON_NAMES = {"advent": "Advent", "christmas": "Christmas Time", "ordinary": "Ordinary Time",
                "lent": "Lent", "triduum": "Paschal Triduum", "easter": "Easter Time"}


def days_told(paths, year, *options):
    """orvantide-day's days of `year`, by date: (season, colour, Sunday, feasts)."""
    output = subprocess.run([paths.day_program, "--json", *options, f"{year:04d}"],
                            capture_output=True, timeout=30, check=True).stdout.decode()
    days = {}
    for line in output.splitlines():
        day = json.loads(line)
        month, date = (int(part) for part in day["date"].split("-")[-2:])
        days[(month, date)] = (day["season"], "null" if day["color"] is None else day["color"],
                               day["sunday"] is not None,
                               "; ".join(day["feasts"]))
    return days


def spans(seasons, season):
    """The season's runs of days, as the text alternative names them."""
    runs = []
    previous = None
    for date, of in seasons.items():
        if of == season:
            if previous == season:
                runs[-1][1] = date
            else:
                runs.append([date, date])
        previous = of
    return " and ".join(f"{MONTHS[a[0] - 1]} {a[1]} to {MONTHS[b[0] - 1]} {b[1]}" for a, b in runs)


def test_every_day_of_a_table_of_years(driver, page, paths, check):
    page.open()
    for year in YEARS:
        page.enter(str(year))
        shown = page.script(READ)
        heading_year, rows = report_of(paths.program, year)
        seasons = seasons_of(year, rows)
        cells = {(month, day): season for month, day, season, *_ in shown["cells"]}
        check(len(shown["cells"]) == len(cells) and cells == seasons,
              f"{year}: every day has one cell, in its season: "
              f"{sorted(set(cells.items()) ^ set(seasons.items()))[:6]}")
        told = days_told(paths, year)
        drawn = {(month, day): (season, colour, sunday, feasts)
                 for month, day, season, colour, sunday, feasts, _ in shown["cells"]}
        check(drawn == told, f"{year}: each day's season, colour, Sunday and feasts are "
                             f"orvantide-day's: {sorted(set(drawn.items()) ^ set(told.items()))[:4]}")
        marks = sorted((month, day) for month, day, *_, feasts, count in shown["cells"]
                       for _ in range(count))
        check(marks == sorted({(month, day) for month, day, _ in rows}),
              f"{year}: each day with a feast has one mark, and no other day")
        check(shown["stops"] == 1, f"{year}: the grid is one stop of the tab order: {shown['stops']}")
        check(shown["caption"] == f"{heading_year} at a glance",
              f"{year}: the caption names the year as the heading does: {shown['caption']!r}")
        wanted = [f"{name}: {spans(seasons, season)}" for season, name in SEASON_NAMES.items()]
        check(shown["legend"] == wanted,
              f"{year}: the legend names each season with its first and last days:\n"
              f"{shown['legend']}\n{wanted}")
    # Years that are not answered leave the picture at the last one; of
    # several on a line, the newest is drawn.
    page.enter("abc")
    check(page.script(READ)["caption"] == f"{report_of(paths.program, YEARS[-1])[0]} at a glance",
          "an answer without a report leaves the picture as it was")
    page.element("restart").click()
    page.enter("2008 1999 -5 12345")
    check(page.script(READ)["caption"] == "12345 at a glance",
          f"a line of several years draws the newest: {page.script(READ)['caption']!r}")
    # The Ascension kept on Sunday moves its feast in the picture too.
    Select(page.element("ascension")).select_by_value("sunday")
    page.enter("2027")
    drawn = {(month, day): (season, colour, sunday, feasts)
             for month, day, season, colour, sunday, feasts, _ in page.script(READ)["cells"]}
    check(drawn == days_told(paths, 2027, "--ascension=sunday"),
          "with the Ascension on Sunday, the picture is orvantide-day's with it")
    Select(page.element("ascension")).select_by_value("thursday")


def luminance(colour):
    red, green, blue = (int(part) / 255 for part in re.findall(r"\d+", colour)[:3])
    linear = [c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in (red, green, blue)]
    return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]


def contrast(first, second):
    lighter, darker = sorted((luminance(first), luminance(second)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


COLOURS = r"""
const colour = (e) => getComputedStyle(e).backgroundColor;
const cells = [...document.querySelectorAll('#months [role=gridcell]:not([hidden])')];
const at = new Map(cells.map((cell) => [cell.dataset.month + '/' + cell.dataset.day, cell]));
const meeting = [];
for (const cell of cells) {
    const { month, day } = cell.dataset;
    for (const next of [at.get(month + '/' + (Number(day) + 1)), at.get((Number(month) + 1) + '/' + day)]) {
        if (next && next.dataset.season !== cell.dataset.season) {
            meeting.push([cell.dataset.season, next.dataset.season, colour(cell), colour(next)]);
        }
    }
}
const marks = [...document.querySelectorAll('#year-picture .mark')].map((mark) =>
    [mark.parentElement.dataset.feasts, colour(mark), colour(mark.parentElement)]);
// The Sunday bar's colour, and the corner of a solemnity or feast.
const bars = cells.filter((cell) => cell.classList.contains('sunday')).map((cell) =>
    [cell.dataset.season, getComputedStyle(cell).boxShadow.match(/rgba?\([^)]*\)/)[0], colour(cell)]);
const corners = cells.filter((cell) => cell.dataset.rank === 'solemnity' || cell.dataset.rank === 'feast')
    .map((cell) => [cell.dataset.season, getComputedStyle(cell, '::before').borderRightColor, colour(cell)]);
const grid = document.getElementById('months');
const seasons = [...new Set(cells.map((cell) => cell.dataset.season))].map((season) =>
    [season, colour(cells.find((cell) => cell.dataset.season === season))]);
const swatches = [...document.querySelectorAll('#legend span')].map(colour);
return { meeting, marks, bars, corners, seasons, swatches,
         page: getComputedStyle(document.body).backgroundColor,
         gap: parseFloat(getComputedStyle(grid).columnGap) };
"""


def test_colours_keep_their_contrast(driver, page, check):
    page.open()
    for scheme in ("light", "dark"):
        page.colours(scheme)
        for year in (2008, 2011, 2038):
            page.enter(str(year))
            found = page.script(COLOURS)
            page_colour = found["page"]
            # Every season stands out from the page, and two that meet are
            # parted by the page's line between them (the grid's gap) when
            # they do not stand out from each other.
            for season, colour in found["seasons"]:
                check(contrast(colour, page_colour) >= 3,
                      f"{year}, {scheme}: {season} stands out {contrast(colour, page_colour):.2f}:1 "
                      "from the page")
            for first, second, one, other in found["meeting"]:
                check(contrast(one, other) >= 3 or found["gap"] >= 1,
                      f"{year}, {scheme}: {first} meets {second} at {contrast(one, other):.2f}:1")
            check(len(set(found["swatches"])) == len(found["swatches"]) == 6,
                  f"{year}, {scheme}: each season has a swatch of its own: {found['swatches']}")
            for feast, mark, cell in found["marks"]:
                check(contrast(mark, cell) >= 3,
                      f"{year}, {scheme}: the mark of {feast} stands out {contrast(mark, cell):.2f}:1")
            for kind in ("bars", "corners"):
                for season, mark, cell in found[kind]:
                    check(contrast(mark, cell) >= 3,
                          f"{year}, {scheme}: a {kind[:-1]} on {season} stands out "
                          f"{contrast(mark, cell):.2f}:1")
    page.colours("light")


def told_of(paths, date, *options):
    """What orvantide-day tells of `date`, as the page shows it."""
    return subprocess.run([paths.day_program, *options, date], capture_output=True, timeout=30,
                          check=True).stdout.decode().rstrip("\n")


FOCUSED = "const cell = document.activeElement; return cell.dataset.month + '/' + cell.dataset.day"


def test_the_grid_is_moved_through_by_keys_and_tells_each_day(driver, page, paths, check):
    page.open()
    page.enter("1582")
    cell = driver.find_element(By.CSS_SELECTOR, '#months [tabindex="0"]')
    page.script("arguments[0].scrollIntoView({block: 'center'})", cell)
    page.script("arguments[0].focus()", cell)
    check(page.script(FOCUSED) == "1/1", f"the grid's stop is 1 January: {page.script(FOCUSED)}")
    check(page.element("day-told").text == told_of(paths, "1582-01-01"),
          f"the day in focus is told as orvantide-day tells it: {page.element('day-told').text!r}")
    for keys, where in [([Keys.ARROW_RIGHT], "1/2"), ([Keys.ARROW_LEFT], "1/1"),
                        ([Keys.ARROW_LEFT], "1/0"), ([Keys.ARROW_LEFT], "1/0"),
                        ([Keys.ARROW_DOWN], "2/0"), ([Keys.ARROW_LEFT], "1/31"),
                        ([Keys.ARROW_DOWN], "2/28"), ([Keys.HOME, Keys.ARROW_LEFT], "2/0"),
                        ([Keys.ARROW_RIGHT], "2/1"),
                        ([Keys.END], "2/28"), ([Keys.ARROW_RIGHT], "3/1"),
                        ([Keys.ARROW_UP, Keys.END], "2/28"), ([Keys.HOME], "2/1"),
                        ([Keys.PAGE_DOWN] * 8 + [Keys.END], "10/31"), ([Keys.ARROW_UP], "9/30"),
                        ([Keys.ARROW_DOWN, Keys.HOME, Keys.ARROW_RIGHT * 3], "10/4"),
                        ([Keys.ARROW_RIGHT], "10/15"), ([Keys.ARROW_LEFT], "10/4"),
                        ([Keys.ARROW_DOWN], "11/4"), ([Keys.ARROW_UP, Keys.ARROW_UP], "9/4"),
                        ([Keys.ARROW_RIGHT * 6], "9/10"), ([Keys.ARROW_DOWN], "10/4"),
                        ([Keys.ARROW_UP], "9/4"), ([Keys.PAGE_DOWN] * 9, "12/4"),
                        ([Keys.END, Keys.ARROW_RIGHT], "12/31")]:
        ActionChains(driver).send_keys(*keys).perform()
        check(page.script(FOCUSED) == where, f"{keys}: the focus is on {where}: {page.script(FOCUSED)}")
        stops = page.script("return document.querySelectorAll('#months [tabindex=\"0\"]').length")
        check(stops == 1, f"{keys}: the grid keeps one stop: {stops}")
    month, day = (int(part) for part in page.script(FOCUSED).split("/"))
    check(page.element("day-told").text == told_of(paths, f"1582-{month:02d}-{day:02d}"),
          f"the day moved to is told: {page.element('day-told').text!r}")
    # A tap on a day tells it; a tap on a month's name lists its feasts.
    page.enter("2008")
    easter = driver.find_element(By.CSS_SELECTOR, '#months [data-month="3"][data-day="23"]')
    easter.click()
    check(page.element("day-told").text == told_of(paths, "2008-03-23"),
          f"a tapped day is told: {page.element('day-told').text!r}")
    march = driver.find_element(By.XPATH, "//div[@id='months']//span[@role='rowheader'][text()='Mar']")
    march.click()
    listed = page.element("day-told").text
    check(listed == "March: Palm Sunday, Mar 16; St. Joseph, Mar 19; Holy Thursday, Mar 20; "
                    "Good Friday, Mar 21; Easter Sunday, Mar 23; Annunciation, Mar 31.",
          f"a tap on a month lists its feasts: {listed!r}")
    driver.find_element(By.XPATH, "//div[@id='months']//span[@role='rowheader'][text()='Jul']").click()
    check(page.element("day-told").text == "July: no feasts.",
          f"a month without feasts says so: {page.element('day-told').text!r}")
    # From the keyboard too: the month's name in focus tells its feasts, and
    # is named by them, the one thing said as the focus moves.
    ActionChains(driver).send_keys(Keys.ARROW_UP * 4).perform()
    listed = page.element("day-told").text
    name = page.script("return document.activeElement.getAttribute('aria-label')")
    check(page.script(FOCUSED) == "3/0" and listed.startswith("March: Palm Sunday")
          and name == listed, f"March's name in focus tells its feasts: {listed!r}, {name!r}")
    check(page.element("day-told").get_attribute("aria-live") is None,
          "what is told below is not said a second time by a live region")


def test_the_years_without_weeks_say_why(page, paths, check):
    page.open()
    for year, shown in (("1700", True), ("1900", True), ("2027", False)):
        page.enter(year)
        note = page.element("picture-note")
        told = subprocess.run([paths.day_program, f"{year}-01-01"], capture_output=True,
                              timeout=30, check=True).stdout.decode()
        said = " ".join(told.split("\n\n")[:-1]).split()
        check(note.is_displayed() == shown and note.text.split() == said,
              f"{year}: the picture says what orvantide-day says first: {note.text!r}")
        # Where it says nothing, it is hidden, not an empty line.
        check(page.script("return document.getElementById('picture-note').hidden") == (not shown),
              f"{year}: the note is hidden just where it says nothing")


def test_the_ended_dialogues_field_looks_disabled(page, check):
    page.open()
    style = "const s = getComputedStyle(document.getElementById('input'));" \
            "return [s.opacity, s.borderTopStyle]"
    enabled = page.script(style)
    page.enter("0")
    ended = page.script(style)
    check(page.script("return document.getElementById('input').disabled") and ended != enabled,
          f"the ended dialogue's Year field looks disabled: {enabled} then {ended}")


def test_one_tab_stop_and_one_name_across_years(driver, page, check):
    page.open()
    page.enter("2024")
    leap_day = driver.find_element(By.CSS_SELECTOR, '#months [data-month="2"][data-day="29"]')
    leap_day.click()
    for year in ("2025", "2028"):
        page.enter(year)
        stops = page.script("return [...document.querySelectorAll('#months [tabindex=\"0\"]')]"
                            ".map((c) => `${c.dataset.month}/${c.dataset.day}`)")
        check(stops == ["1/1"], f"{year}: one tab stop, on 1 January: {stops}")
        named = page.script("return [...document.querySelectorAll('#months [aria-label]')]"
                            ".map((c) => c.getAttribute('aria-label'))")
        check(len(named) == 1 and named[0].startswith(f"{year}-01-01"),
              f"{year}: one cell named, for the year drawn: {named}")


def test_celebrations_marked_and_told_as_the_model_has_them(driver, page, paths, check):
    page.open()
    page.enter("2025")
    ranks = page.script("return Object.fromEntries([...document.querySelectorAll("
                        "'#months .day[data-rank]')].map((c) => "
                        "[`${c.dataset.month}/${c.dataset.day}`, c.dataset.rank]))")
    lines = subprocess.run([paths.day_program, "--json", "2025"], capture_output=True,
                           timeout=30, check=True).stdout.decode().splitlines()
    days = [json.loads(line) for line in lines]
    expected = {f"{int(d['date'][5:7])}/{int(d['date'][8:])}": d["celebration"]["rank"]
                for d in days}
    check(ranks == expected, "every day's rank is the model's")
    corner = page.script("const c = document.querySelector('#months [data-month=\"6\"][data-day=\"29\"]');"
                         "return getComputedStyle(c, '::before').borderRightWidth")
    check(corner != "0px", f"29 June, a solemnity, has its corner: {corner}")
    plain = page.script("const c = document.querySelector('#months [data-month=\"6\"][data-day=\"30\"]');"
                        "return getComputedStyle(c, '::before').content")
    check(plain == "none", f"30 June, a weekday, has none: {plain}")
    cell = driver.find_element(By.CSS_SELECTOR, '#months [data-month="6"][data-day="29"]')
    cell.click()
    told = page.element("day-told").text
    check(told == told_of(paths, "2025-06-29") and "Saints Peter and Paul, Apostles" in told
          and "Holy day of obligation" in told, f"the day told is the celebration: {told!r}")


def test_hidden_stays_hidden_and_the_text_is_the_terminals(driver, page, paths, check):
    page.open()
    check(not page.element("year-picture").is_displayed()
          and not page.element("picture-toggle").is_displayed(),
          "before any year there is no picture, and nothing to hide")
    page.enter("2008")
    toggle = page.element("picture-toggle")
    check(page.element("year-picture").is_displayed() and toggle.text == "Hide the picture"
          and toggle.get_attribute("aria-expanded") == "true", "after a year the picture shows")
    toggle.click()
    check(not page.element("year-picture").is_displayed() and toggle.text == "Show the picture"
          and toggle.get_attribute("aria-expanded") == "false", "the control hides it")
    for visit in ("hidden", "shown"):
        page.open()
        page.enter("2008")
        toggle = page.element("picture-toggle")
        check(page.element("year-picture").is_displayed() == (visit == "shown"),
              f"on the next visit the picture is {visit}, as chosen")
        toggle.click()
    expected = subprocess.run([paths.program], input=b"2008\n", capture_output=True, timeout=30,
                              check=True).stdout.decode()
    check(page.transcript() == expected.replace("(0 to exit): ", "(0 to exit): 2008\n", 1),
          "the picture stays out of the transcript's text")
    page.script("localStorage.clear()")


def test_the_ascension_chosen_redraws_and_retells(driver, page, check):
    page.open()
    page.enter("2025")
    thursday = driver.find_element(By.CSS_SELECTOR, '#months [data-month="5"][data-day="29"]')
    thursday.click()
    before = page.element("day-told").text
    Select(page.element("ascension")).select_by_value("sunday")
    WebDriverWait(driver, 5).until(lambda _: page.element("day-told").text != before)
    after = page.element("day-told").text
    sunday_rank = page.script("return document.querySelector("
                              "'#months [data-month=\"6\"][data-day=\"1\"]').dataset.rank")
    check("The Ascension of the Lord" in before and "Thursday of the Sixth Week of Easter" in after
          and sunday_rank == "solemnity",
          f"the Ascension moved redraws the picture and retells the day: {before!r} {after!r} "
          f"{sunday_rank!r}")
    Select(page.element("ascension")).select_by_value("thursday")


def test_the_keys_move_the_grid_not_the_page(driver, page, check):
    page.viewport(390, 500)
    try:
        page.open()
        page.enter("2027")
        cell = driver.find_element(By.CSS_SELECTOR, '#months [tabindex="0"]')
        page.script("arguments[0].scrollIntoView({block: 'center'})", cell)
        page.script("arguments[0].focus()", cell)
        before = page.script("return window.scrollY")
        ActionChains(driver).send_keys(Keys.ARROW_DOWN, Keys.PAGE_DOWN, Keys.ARROW_UP,
                                       Keys.END, Keys.HOME).perform()
        check(page.script("return window.scrollY") == before,
              "the grid's keys move its focus, not the page")
    finally:
        page.viewport(1280, 800)


def test_the_legends_name_each_season_and_colour_once(page, check):
    page.open()
    page.enter("2027")
    items = page.script("return [...document.querySelectorAll('#colour-legend li')]"
                        ".map((item) => [item.textContent, item.firstChild.className])")
    check(items == [[colour, f"colour-{colour}"] for colour in
                    ("violet", "white", "green", "red", "rose")],
          f"the colour legend: each colour once, none empty: {items}")
    seasons = page.script("return [...document.querySelectorAll('#legend li')]"
                          ".map((item) => item.firstChild.className)")
    check(seasons == ["advent", "christmas", "ordinary", "lent", "triduum", "easter"],
          f"the seasons' legend: each season once: {seasons}")
    page.enter("2028")
    again = page.script("return document.querySelectorAll('#colour-legend li').length")
    check(again == 5, f"another year adds no colour: {again}")


def test_a_months_name_keeps_the_tab_stop_across_an_answer(driver, page, check):
    page.open()
    page.enter("2027")
    driver.find_element(By.XPATH, "//div[@id='months']//span[@role='rowheader'][text()='Mar']").click()
    page.enter("2028")
    stops = page.script("return [...document.querySelectorAll('#months [tabindex=\"0\"]')]"
                        ".map((c) => `${c.dataset.month}/${c.dataset.day}`)")
    named = page.script("return [...document.querySelectorAll('#months [aria-label]')]"
                        ".map((c) => c.getAttribute('aria-label'))")
    check(stops == ["3/0"] and len(named) == 1 and named[0].startswith("March: "),
          f"the next year keeps the tab stop on March's name: {stops}, {named}")


def test_a_leap_day_visited_then_a_common_year(driver, page, check):
    page.open()
    page.errors_logged()
    page.enter("2028")
    driver.find_element(By.CSS_SELECTOR, '#months [data-month="2"][data-day="29"]').click()
    page.enter("2027")
    check(not page.errors_logged(), "no error after 29 February of 2028 then 2027")
    check(page.script("return document.activeElement.id") == "input",
          "the focus stays where the typing is")


def test_a_year_answered_before_the_model_is_ready_is_drawn_once_it_is(driver, page, check):
    # The feasts' module is held back until the test lets it go; the
    # dialogue's own module answers meanwhile.
    held = driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": """
        const instantiate = WebAssembly.instantiate;
        WebAssembly.instantiate = (...given) => new Promise((resolve) => {
            window.releaseFeasts = () => resolve(instantiate(...given));
        });"""})
    try:
        page.open()
        before = page.transcript()
        page.element("input").send_keys("2027" + Keys.ENTER)
        WebDriverWait(driver, 10).until(lambda _: page.transcript() != before)
        waiting = page.script("const p = document.getElementById('year-picture');"
                              "return [p.dataset.drawing, p.classList.contains('drawn')]")
        check(waiting == ["true", False], f"the picture says it waits for its model: {waiting}")
        page.script("window.releaseFeasts()")
    finally:
        driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", held)
    WebDriverWait(driver, 10).until(lambda _: page.script(
        "return document.getElementById('year-picture').dataset.drawing === undefined"))
    caption = page.script(READ)["caption"]
    check("2027" in caption, f"the year answered first is drawn once the model is ready: {caption!r}")


def test_only_the_newest_draw_says_the_picture_is_drawn(driver, page, check):
    """Two answers within one frame: the first one's draw, overtaken, leaves
    the picture waiting until the second year is drawn."""
    page.open()
    page.script("""
        window.seen = [];
        const picture = document.getElementById('year-picture');
        new MutationObserver(() => window.seen.push([picture.dataset.drawing ?? null,
            picture.querySelector('figcaption').textContent]))
            .observe(picture, {attributes: true, attributeFilter: ['data-drawing']});
        const field = document.getElementById('input');
        const form = document.getElementById('line');
        for (const year of ['2027', '2031']) {
            field.value = year;
            form.requestSubmit();
        }""")
    WebDriverWait(driver, 10).until(lambda _: page.script(
        "return document.getElementById('year-picture').dataset.drawing === undefined"))
    seen = page.script("return window.seen")
    cleared = [caption for drawing, caption in seen if drawing is None]
    check(len(cleared) == 1 and "2031" in cleared[0],
          f"the picture says it is drawn only once 2031 is: {seen}")
