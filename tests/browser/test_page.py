"""The page from disk, as a person uses it: it types a table of lines, by
Enter or by the Send button, and checks after each that the transcript is
what the console program prints for the same input, each line echoed after
the prompt it answered, and shown down to its newest line, or from its first
report's heading when the answer is taller than the view; that Send leaves
the focus in the field; that the end disables the field and Send and offers
to start again, and that a fresh dialogue (even one started by a year typed
after a typo ended the last) comes below the earlier ones; that a line is
cut at 4,095 characters, and a long paste at its last blank before them,
with a note; that Save as text and Copy give the whole transcript; that
nothing scrolls sideways at 320 and 390 CSS px; that print shows the whole
transcript black on white, no controls and the picture on a page of its
own; that the page loads nothing and its policy forbids any load; and that
without JavaScript or WebAssembly it says what it needs. Screenshots at 320,
390 and 1280 px, light and dark."""
import contextlib
import json
import os
import time

import pytest
from conftest import LONGEST_LINE, downloaded, expected_transcripts
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

# Each session: the lines typed, one after another, each sent by Enter or by
# the Send button, and how the session starts: at the page's start, by the
# Start again button, or by a year and Enter typed after the end (which the
# focused Start again button takes). The last session stays open.
SESSIONS = [
    ("start", [("2008", "enter"), ("1999 2000", "send"), ("", "enter"), ("-5", "enter"),
               ("12345", "enter"), ("123456", "send"), ("  +7  33 ", "enter"), ("abc", "enter")]),
    ("typed after the end", [("2024", "send"), ("0", "enter")]),
    ("button", [("99999", "enter"), ("1", "enter"), ("7" * 4096, "paste"), ("", "enter")]),
]

BUTTONS = {"send": "Send", "restart": "Start again", "save": "Save to calendar", "copy": "Copy",
           "save-text": "Save as text"}
WIDTHS = [320, 390, 1280]


def test_enter_waits_for_the_modules(driver, page, paths, check):
    # The modules are held back until the test lets them go, so that a line
    # can be entered while they still compile.
    held = driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": """
        const compile = WebAssembly.compile;
        const held = [];
        WebAssembly.compile = (bytes) => new Promise((resolve) => {
            held.push(() => resolve(compile(bytes)));
            window.releaseModule = () => held.forEach((release) => release());
        });"""})
    try:
        driver.get(paths.page_url)
        field = page.element("input")
        WebDriverWait(driver, 10).until(
            lambda _: page.script("return typeof window.releaseModule === 'function'"))
        field.send_keys("2008" + Keys.ENTER)
        check(page.transcript() == "" and not page.element("restart").is_displayed()
              and not page.element("hint").is_displayed() and field.get_attribute("value") == "2008",
              "before the modules are ready, Enter does nothing and nothing says the dialogue ended")
        page.script("window.releaseModule()")
    finally:
        driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", held)
    WebDriverWait(driver, 10).until(lambda _: page.transcript() != "")
    check(page.status() == "" and field.get_attribute("aria-describedby") is None,
          "the field is described by nothing hidden")
    check(page.footer() == f"Orvantide {paths.version}",
          f"the page shows the release: {page.footer()!r}")


def test_sessions_show_what_the_console_prints(driver, page, paths, check, downloads):
    page.open()
    field = page.element("input")
    restart = page.element("restart")
    field.click()
    check(field.get_attribute("enterkeyhint") == "send" and field.get_attribute("inputmode") == "numeric",
          "a phone's keyboard offers digits and a Send key")
    overflowed = opened = False
    earlier = ""
    for number, (begin, typed) in enumerate(SESSIONS, start=1):
        lines = [line[:LONGEST_LINE] for line, _ in typed]
        # Each fresh dialogue starts below the earlier ones.
        expected = [earlier + text for text in expected_transcripts(paths.program, lines)]
        if begin == "button":
            restart.click()
        elif begin == "typed after the end":
            # After a typo ended the dialogue, the next year typed and Enter
            # go to the focused Start again button: nothing shown is lost.
            driver.switch_to.active_element.send_keys("2024" + Keys.ENTER)
        WebDriverWait(driver, 10).until(lambda _: page.transcript() == expected[0])
        check(driver.switch_to.active_element == field,
              f"session {number}: the field has the focus")
        for count, ((line, how), sent) in enumerate(zip(typed, lines), start=1):
            if how == "paste":
                driver.execute_cdp_cmd("Input.insertText", {"text": line})
                check(field.get_attribute("value") == sent,
                      f"a pasted line of {len(line)} characters is cut at {LONGEST_LINE}: "
                      f"{len(field.get_attribute('value'))}")
                field.send_keys(Keys.ENTER)
            elif how == "send":
                field.send_keys(line)
                page.element("send").click()
            else:
                field.send_keys(line + Keys.ENTER)
            with contextlib.suppress(Exception):
                WebDriverWait(driver, 10).until(lambda _: page.transcript() == expected[count])
            shown = page.transcript()
            check(shown == expected[count],
                  f"session {number}, after {sent[:20]!r} ({how}): the transcript is the "
                  f"console's\nexpected: {expected[count][-300:]!r}\nshown:    {shown[-300:]!r}")
            answer = expected[count][len(expected[count - 1]) + len(sent) + 1:]
            heard = page.script("return document.getElementById('announcer').lastElementChild"
                                "?.textContent")
            check(not answer or heard == answer,
                  f"session {number}, after {sent[:20]!r}: the live region gets the answer as "
                  f"one addition: {str(heard)[-80:]!r}")
            # What fits shows to its newest line; a longer answer opens at
            # its first report's heading.
            view = page.answer_view(expected[count - 1], expected[count])
            opened_at_top = not view["fits"] and view["headingFromTop"] is not None
            opened = opened or opened_at_top
            overflowed = overflowed or page.scrolled_to_end() is not None
            check(0 <= view["headingFromTop"] < 8 if opened_at_top else view["atEnd"],
                  f"session {number}, after {sent[:20]!r}: the answer is shown "
                  f"{'from its heading' if opened_at_top else 'to its newest line'}: {view}")
            if how == "send" and count < len(typed):
                check(driver.switch_to.active_element == field,
                      f"session {number}, after {sent[:20]!r}: Send leaves the focus in the field")
        ends = number < len(SESSIONS)
        for name in ("input", "send"):
            check(page.element(name).get_attribute("disabled") == ("true" if ends else None),
                  f"session {number}: {name} is {'disabled' if ends else 'enabled'} at the end")
        check(restart.is_displayed() == ends,
              f"session {number}: the page {'offers' if ends else 'does not offer'} to start again")
        if ends:
            check(driver.switch_to.active_element == restart,
                  f"session {number}: Start again has the focus at the end")
            check(page.element("hint").text == "The dialogue has ended.",
                  f"session {number}: the page says the dialogue has ended")
            labels = {name: page.element(name).text for name in BUTTONS}
            check(labels == BUTTONS, f"the buttons say what they do: {labels}")
        earlier = page.transcript()
    check(overflowed and opened, "the transcript grew past its box and an answer was taller than "
                                 "it, so both ways of showing an answer were checked")

    for width in WIDTHS:
        driver.set_window_size(width, 800)
        for scheme in ("light", "dark"):
            page.colours(scheme)
            moving = page.sideways()
            check(not moving, f"at {width} px, {scheme}: nothing scrolls sideways: {moving}")
            # Lines wrap anew as the browser gets to them: give it a few frames.
            with contextlib.suppress(Exception):
                WebDriverWait(driver, 2).until(lambda _: page.scrolled_to_end() is not False)
            check(page.scrolled_to_end() is not False,
                  f"at {width} px, {scheme}: the newest line stays in view")
            driver.save_screenshot(os.path.join(paths.screenshots, f"page-{width}-{scheme}.png"))
    page.colours("light")
    driver.set_window_size(1280, 800)

    page.element("save-text").click()
    text = downloaded(downloads, "orvantide-transcript.txt")
    check(text is not None and text.decode() == page.transcript()
          and page.status() == "Saved orvantide-transcript.txt with the whole transcript.",
          f"Save as text saves the whole transcript and says so: {page.status()!r}")
    driver.execute_cdp_cmd("Browser.grantPermissions", {
        "origin": "file://", "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
    page.element("copy").click()
    WebDriverWait(driver, 5).until(lambda _: page.status().startswith("Copied"))
    copied = driver.execute_async_script(
        "const done = arguments[0]; navigator.clipboard.readText().then(done, (e) => done(null))")
    check(copied == page.transcript() and page.status() == "Copied the whole transcript.",
          f"Copy puts the whole transcript on the clipboard and says so: {page.status()!r}")

    # On paper, in either scheme: black on white, the whole transcript, no
    # controls, and the picture of the last year on a page of its own, even
    # when it is hidden on screen.
    page.element("picture-toggle").click()
    for scheme in ("light", "dark"):
        driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print", "features": [
            {"name": "prefers-color-scheme", "value": scheme}]})
        printed = page.script(
            "const t = document.getElementById('transcript');"
            "const picture = getComputedStyle(document.getElementById('year-picture'));"
            "const shown = (id) => getComputedStyle(document.getElementById(id)).display !== 'none';"
            "const colours = [document.body, t, document.querySelector('#transcript > div'),"
            "    document.querySelector('figcaption'), document.querySelector('.legend li')]"
            "    .map((e) => getComputedStyle(e).color);"
            "return {whole: t.scrollHeight <= t.clientHeight + 1, colours,"
            "        background: getComputedStyle(document.body).backgroundColor,"
            "        transcriptBackground: getComputedStyle(t).backgroundColor,"
            "        picture: picture.display !== 'none' && picture.breakBefore === 'page',"
            "        controls: ['line', 'restart', 'save', 'copy', 'save-text'].filter((id) =>"
            "            shown(id) && document.getElementById(id).closest('form, .actions') &&"
            "            getComputedStyle(document.getElementById(id).closest('form, .actions'))"
            "                .display !== 'none')}")
        check(printed["whole"] and not printed["controls"] and printed["picture"],
              f"print, {scheme}: the whole transcript, no controls, the picture on a page of its "
              f"own: {printed}")
        check(set(printed["colours"]) == {"rgb(0, 0, 0)"}
              and printed["background"] == printed["transcriptBackground"] == "rgb(255, 255, 255)",
              f"print, {scheme}: black text on white: {printed}")
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "", "features": []})
    page.element("picture-toggle").click()


def test_loads_nothing_and_forbids_any_load(driver, page, paths, check):
    driver.get_log("performance")  # what earlier tests loaded
    page.open()
    page.enter("2008")
    # Nothing but the page itself was loaded: no script, style, font, image
    # or icon, from anywhere; and its policy forbids any load.
    requested = []
    for entry in driver.get_log("performance"):
        message = json.loads(entry["message"])["message"]
        # The browser's own pages (its new tab page) load theirs.
        if (message["method"] == "Network.requestWillBeSent"
                and not message["params"].get("documentURL", "").startswith("chrome://")):
            requested.append(message["params"]["request"]["url"])
    others = [url for url in requested
              if url != paths.page_url and not url.startswith(("data:", "blob:"))]
    check(requested.count(paths.page_url) >= 1 and not others,
          f"the page requested nothing but itself: {others}")
    resources = page.script("return performance.getEntriesByType('resource').map(e => e.name)")
    check(not resources, f"no resource entries: {resources}")
    blocked = driver.execute_async_script("""
        const done = arguments[0];
        const refused = [];
        document.addEventListener('securitypolicyviolation', (e) => refused.push(e.violatedDirective));
        const image = new Image();
        image.src = 'https://example.org/pixel.png';
        fetch('https://example.org/').catch(() => {}).finally(() => setTimeout(() => done(refused), 200));
    """)
    check("connect-src" in blocked and "img-src" in blocked,
          f"the page's policy refuses a fetch and an image from elsewhere: {blocked}")


def test_says_what_it_needs(driver, page, paths, check):
    # Without JavaScript, or without WebAssembly, the page says what it needs.
    driver.execute_cdp_cmd("Emulation.setScriptExecutionDisabled", {"value": True})
    try:
        driver.get(paths.page_url)
        body = driver.find_element(By.TAG_NAME, "body").text
        check("needs JavaScript and WebAssembly" in body, f"without JavaScript: {body[:200]!r}")
    finally:
        driver.execute_cdp_cmd("Emulation.setScriptExecutionDisabled", {"value": False})
    no_wasm = driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                     {"source": "delete window.WebAssembly;"})
    try:
        driver.get(paths.page_url)
        check(page.element("needs").is_displayed()
              and "needs WebAssembly" in page.element("needs").text,
              "without WebAssembly the page says it needs it")
    finally:
        driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", no_wasm)


def test_a_long_token_wraps_inside_the_transcript(driver, page, check):
    driver.set_window_size(320, 800)
    page.open()
    # Not a year: the dialogue ends, and the token's line stands alone.
    page.enter("x" * 300)
    measured = page.script(
        "const t = document.getElementById('transcript');"
        "const line = [...t.children].find((d) => d.textContent.includes('x'.repeat(300)));"
        "const height = parseFloat(getComputedStyle(t).lineHeight);"
        "return {inside: t.scrollWidth <= t.clientWidth, lines: line.getBoundingClientRect().height / height}")
    # 300 characters take at least 8 lines of a 320 px transcript.
    check(measured["inside"] and 8 <= measured["lines"] < 30,
          f"a 300-character token wraps inside the transcript at 320 px: {measured}")
    tab = page.script("return getComputedStyle(document.getElementById('transcript')).tabSize")
    check(tab == "8", f"tab stops every 8 columns: {tab}")


def test_after_the_end_and_scrolled_back(driver, page, check):
    page.open()
    for line in ("2008", "1999 2000 2001"):
        page.enter(line)
    # Scrolled back to read, the transcript stays there when its box changes.
    page.script("document.getElementById('transcript').scrollTop = 0;"
                "document.getElementById('transcript').dispatchEvent(new Event('scroll'))")
    driver.set_window_size(1000, 700)
    WebDriverWait(driver, 2).until(lambda _: True)
    check(page.script("return document.getElementById('transcript').scrollTop") == 0,
          "scrolled back, the transcript stays where the reader is when it changes size")
    driver.set_window_size(1280, 800)
    page.enter("abc")
    # And after the end, with the hint shown below: once the end has settled
    # (kept for a few frames), the reader scrolls back.
    time.sleep(0.5)
    page.script("document.getElementById('transcript').scrollTop = 0")
    time.sleep(0.5)  # the scroll is told a frame later, as a reader's is
    driver.set_window_size(1000, 700)
    time.sleep(0.5)
    check(page.script("return document.getElementById('transcript').scrollTop") == 0,
          "scrolled back after the end, the transcript stays where the reader is")
    driver.set_window_size(1280, 800)
    before = page.transcript()
    page.script("document.getElementById('send').click()")
    check(page.transcript() == before, "after the end, Send sends nothing")
    policy = page.script("return document.querySelector('meta[http-equiv=Content-Security-Policy]')"
                         ".content")
    check("base-uri 'none'" in policy and "form-action 'none'" in policy
          and "default-src 'none'" in policy, f"the policy: {policy}")


def test_a_download_outlives_its_click(page, check, downloads):
    """Some browsers start a download after the click has returned: the
    file's address must not be revoked at once."""
    page.open()
    page.enter("2008")
    page.script("window.revoked = [];"
                "const revoke = URL.revokeObjectURL.bind(URL);"
                "URL.revokeObjectURL = (url) => { window.revoked.push(url); revoke(url); };")
    page.element("save-text").click()
    text = downloaded(downloads, "orvantide-transcript.txt")
    check(text is not None, "the transcript was saved")
    check(page.script("return window.revoked.length") == 0,
          "the download's address is still there a moment after the click")


def paste(driver, page, text, click=True):
    """Pastes `text` into the field as a person does: by the keyboard's paste
    command, from the clipboard; where the caret is, or after a click."""
    driver.execute_cdp_cmd("Browser.grantPermissions", {
        "origin": "file://", "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
    driver.execute_async_script("const [text, done] = arguments;"
                                "navigator.clipboard.writeText(text).then(() => done(), done)", text)
    if click:
        page.element("input").click()
    for kind in ("keyDown", "keyUp"):
        driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
            "type": kind, "key": "v", "code": "KeyV", "modifiers": 2, "windowsVirtualKeyCode": 86,
            "commands": ["paste"] if kind == "keyDown" else []})


# What was pasted, and what the line keeps: cut at the last blank before
# 4,095 characters, or at 4,095 when the line has none.
YEARS = " ".join(str(year) for year in range(1, 2000))
PASTES = [
    (YEARS, YEARS[:YEARS.rindex(" ", 0, LONGEST_LINE)]),  # "... 1040 10|40": 1040 ends it
    (YEARS[:LONGEST_LINE] + " 12345", YEARS[:LONGEST_LINE]),  # the limit falls on a blank
    ("9" * 5000, "9" * LONGEST_LINE),
    ("2008\n2009\r\n2010", "2008 2009 2010"),  # line breaks become blanks
    ("2008\r2009", "2008 2009"),  # a lone carriage return too
    (YEARS[:LONGEST_LINE], YEARS[:LONGEST_LINE]),  # exactly the limit: kept whole, no note
]


def insert(driver, page, text):
    """Text from an input method or dictation, which comes without a paste:
    one insertion, as the browser's own input does it."""
    page.element("input").click()
    driver.execute_cdp_cmd("Input.insertText", {"text": text})


@pytest.mark.parametrize("how", ["paste", "insert"])
@pytest.mark.parametrize("pasted,kept", PASTES, ids=["years", "blank-at-limit", "no-blank", "lines",
                                                     "carriage-return", "exactly-the-limit"])
def test_a_long_paste_is_cut_at_a_blank_and_says_so(driver, page, paths, check, pasted, kept, how):
    if how == "insert" and ("\n" in pasted or "\r" in pasted):
        pytest.skip("an input method's text is one line")
    page.open()
    (paste if how == "paste" else insert)(driver, page, pasted)
    WebDriverWait(driver, 5).until(lambda _: page.element("input").get_attribute("value") != "")
    value = page.element("input").get_attribute("value")
    check(value == kept, f"the line keeps {len(kept)} characters, ending {kept[-12:]!r}: "
                         f"{len(value)}, ending {value[-12:]!r}")
    note = page.element("note")
    if len(pasted) > LONGEST_LINE:
        last = kept.split()[-1]
        shown = last if len(last) <= 20 else "…" + last[-20:]
        wanted = (f"The line was longer than 4,095 characters, so it was cut after character "
                  f'{len(kept):,}: it now ends in "{shown}".')
        check(note.is_displayed() and note.text == wanted and note.get_attribute("role") == "status",
              f"a visible status says where the line was cut: {note.text!r}, wanted {wanted!r}")
    else:
        check(not note.is_displayed(), f"no note for a line that fits: {note.text!r}")
    # What is answered is what the field shows.
    before = page.transcript()
    page.element("input").send_keys(Keys.ENTER)
    WebDriverWait(driver, 10).until(lambda _: page.transcript() != before)
    expected = expected_transcripts(paths.program, [kept])[1]
    check(page.transcript() == expected, "the dialogue answers the line as the field showed it")
    check(note.text == "", "the note goes with the line it was about")


BLOCKS = """
const blocks = [...document.getElementById('transcript').children];
return blocks.slice(0, -1).map((block) => ({
    done: block.classList.contains('done'),
    kept: block.style.containIntrinsicSize,
    height: block.getBoundingClientRect().height,
    heading: block.textContent.startsWith('Movable Feasts for ')}));
"""


def test_finished_blocks_keep_their_height_and_a_typed_heading_is_no_report(driver, page, check):
    """Each finished block is left out of layout off screen, keeping the
    height it was drawn at; a typed line that reads like a report's heading
    is the line typed, not a report to open at."""
    page.open()
    page.enter("2008 1999")
    blocks = page.script(BLOCKS)
    check(blocks and all(block["done"] for block in blocks),
          f"every finished block is done: {blocks}")
    for block in blocks:
        check(block["kept"] == f"auto 1px auto {block['height']}px",
              f"a block keeps the height it was drawn at: {block}")
    check(sum(block["heading"] for block in blocks) == 1,
          f"the answer's reports are one block from the first heading: {blocks}")
    page.viewport(320, 568)
    before = page.transcript()
    page.enter("Movable Feasts for 2027 (United States)")
    view = page.answer_view(before, page.transcript())
    check(view["atEnd"], f"a typed line like a heading keeps the newest line in view: {view}")
    check(sum(block["heading"] for block in page.script(BLOCKS)) == 1,
          "the typed line does not begin a block of its own as a report does")
    page.viewport(1280, 800)


@pytest.mark.parametrize("pasted,caret", [("2028 ", 10), (YEARS, LONGEST_LINE)],
                         ids=["fits", "cut"])
def test_the_caret_follows_a_paste_into_the_middle(driver, page, check, pasted, caret):
    """The caret stays after what was pasted, as a field's own paste leaves
    it, not at the end of the line; a paste that was cut leaves it at the cut."""
    page.open()
    page.element("input").send_keys("2027 2029")
    page.script("document.getElementById('input').setSelectionRange(5, 5)")
    paste(driver, page, pasted, click=False)
    WebDriverWait(driver, 5).until(lambda _: page.element("input").get_attribute("value")
                                   != "2027 2029")
    value, start, end = page.script("const f = document.getElementById('input');"
                                    "return [f.value, f.selectionStart, f.selectionEnd]")
    if pasted == "2028 ":
        check(value == "2027 2028 2029", f"the paste goes in where the caret was: {value!r}")
    else:
        caret = len(value)
    check(start == end == caret, f"the caret is after the paste, at {caret}: {start}..{end}")


def test_the_live_region_keeps_each_answer_its_whole_time(driver, page, check):
    """An answer is let go of a while (3 s) after it is said; an earlier
    answer's letting go does not take a later one with it. Measured from the
    page's own clock at each change of the live region, so that a loaded
    machine only makes the while longer."""
    page.open()
    page.script("""
        window.changes = [];
        const announcer = document.getElementById('announcer');
        new MutationObserver(() => window.changes.push([performance.now(), announcer.textContent]))
            .observe(announcer, {childList: true, subtree: true, characterData: true});""")
    page.enter("2027")
    time.sleep(2)
    page.enter("2028")
    WebDriverWait(driver, 10).until(lambda _: page.script(
        "return document.getElementById('announcer').textContent") == "")
    changes = page.script("return window.changes")
    said = next((at for at, text in changes if "Movable Feasts for 2028" in text), None)
    let_go = next((at for at, text in changes if said is not None and at > said and text == ""),
                  None)
    check(said is not None and let_go is not None and let_go - said >= 2900,
          f"the second answer stays 3 s in the live region: {changes}")
