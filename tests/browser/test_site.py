"""The site served on 127.0.0.1 (build-web/site/): Chromium finds it
installable, its service worker takes control and puts back what its cache
loses, it answers with the server gone, and a later release put in its
place is offered, not switched to, in an app left open, and after a visit of
under a second; only the later release's cache is kept. Opened from disk,
the pages log nothing."""
import contextlib
import json
import os
import pathlib
import shutil
import subprocess
import tempfile
import time

import pytest
from conftest import fail_setup, serving
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait


def later_release(source_dir, work):
    """The site of a later release: a copy of the sources with a new
    CHANGELOG entry, built as make web builds it."""
    copy = pathlib.Path(work, "later release")
    shutil.copytree(source_dir, copy, ignore=shutil.ignore_patterns("build*", ".git"))
    changelog = copy / "CHANGELOG"
    changelog.write_text(
        "orvantide (9.9.9) unstable; urgency=medium\n\n  * A later release.\n\n"
        " -- The Orvantide developers <orvantide@example.org>  Wed, 23 Dec 2026 00:00:00 +0000\n\n"
        + changelog.read_text())
    environment = dict(os.environ)
    environment.pop("SOURCE_DATE_EPOCH", None)
    for command in (["cmake", "--preset", "wasi"],
                    ["cmake", "--build", "--preset", "wasi", "--target", "orvantide_page"]):
        result = subprocess.run(command, cwd=copy, capture_output=True, text=True, timeout=900,
                                env=environment, check=False)
        if result.returncode != 0:
            fail_setup(f"the later release did not build: {' '.join(command)}\n"
                       f"{result.stdout[-2000:]}{result.stderr[-2000:]}")
    return copy / "build-web" / "site", "9.9.9"


@pytest.fixture
def work():
    folder = tempfile.mkdtemp(prefix="orvantide-site-")
    yield folder
    shutil.rmtree(folder, ignore_errors=True)


CACHED = """const done = arguments[0]; caches.keys().then((names) => Promise.all(names.map((name) =>
    caches.open(name).then((cache) => cache.keys())))).then((lists) =>
    done(lists.flat().map((request) => request.url)))"""
CACHES = "const done = arguments[0]; caches.keys().then(done)"


def replace_site(served, site, stamps=[0.0]):
    """Puts `site` where the server serves from, while it serves, with its
    files dated seconds after the last ones: the server's dates have whole
    seconds, and a file of the same second would be "not modified"."""
    stamps[0] = max(time.time(), stamps[0]) + 5
    for path in pathlib.Path(served).iterdir():
        path.unlink()
    for path in pathlib.Path(site).iterdir():
        shutil.copy(path, served)
        os.utime(pathlib.Path(served, path.name), (stamps[0], stamps[0]))


def wait_for(driver, what, seconds=30):
    with contextlib.suppress(Exception):
        WebDriverWait(driver, seconds).until(lambda _: what())
    return what()


def test_installable_offline_and_updated(driver, page, paths, check, work):
    later, later_version = later_release(paths.source_dir, work)
    served = pathlib.Path(work, "served")
    shutil.copytree(paths.site, served)
    requested = []
    with serving(str(served), requested=requested) as port:
        url = f"http://127.0.0.1:{port}/"
        wanted = {url} | {url + path.name for path in pathlib.Path(paths.site).iterdir()
                          if path.name != "sw.js"}
        driver.get(url)
        # The worker takes over the page that registered it, without a reload.
        WebDriverWait(driver, 20).until(
            lambda _: page.script("return navigator.serviceWorker.controller !== null"))
        check(page.script("return [...document.querySelectorAll('link')].map((l) => l.rel)")
              == ["icon", "apple-touch-icon", "manifest"], "the site's page links its icons and manifest")
        errors = driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})
        check(not errors.get("installabilityErrors"),
              f"Chromium finds the site installable: {errors}")
        manifest = driver.execute_cdp_cmd("Page.getAppManifest", {})
        check(not manifest.get("errors"), f"the manifest has no errors: {manifest.get('errors')}")
        # The worker keeps every file of the site, the folder's own address too.
        kept = driver.execute_async_script(CACHED)
        check(set(kept) == wanted, f"the worker keeps every file of the site: {sorted(kept)}")
        # The cache emptied, the worker still there: opening the app puts
        # every file back.
        driver.execute_async_script(
            "const done = arguments[0]; caches.keys().then((names) => Promise.all(names.map((name) =>"
            " caches.open(name).then((cache) => cache.keys().then((requests) =>"
            " Promise.all(requests.map((r) => cache.delete(r)))))))).then(() => done())")
        driver.get(url)
        kept = wait_for(driver, lambda: set(driver.execute_async_script(CACHED)) == wanted
                        and driver.execute_async_script(CACHED))
        check(kept and set(kept) == wanted,
              f"a cache emptied is refilled when the app is opened: {sorted(kept or [])}")
    # The server is gone: the page still opens and answers, from the
    # worker's cache, not the browser's: the HTTP cache is off.
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
    driver.get_log("performance")
    driver.get(url)
    WebDriverWait(driver, 10).until(lambda _: page.transcript().endswith("(0 to exit): "))
    field = page.element("input")
    field.send_keys("1066" + Keys.ENTER)
    WebDriverWait(driver, 10).until(lambda _: "Movable Feasts for 1066" in page.transcript())
    field.send_keys("2008" + Keys.ENTER)
    with contextlib.suppress(Exception):
        WebDriverWait(driver, 10).until(lambda _: "Movable Feasts for 2008" in page.transcript())
    check("Movable Feasts for 2008 (United States)" in page.transcript(),
          "with the server gone the site still answers")
    check(page.footer() == f"Orvantide {paths.version}", "the first release is shown")
    responses = [json.loads(entry["message"])["message"]["params"]["response"]
                 for entry in driver.get_log("performance")
                 if json.loads(entry["message"])["message"]["method"] == "Network.responseReceived"]
    page_response = next((r for r in responses if r["url"] == url), None)
    check(page_response is not None and page_response.get("fromServiceWorker") and
          page_response.get("serviceWorkerResponseSource") == "cache-storage",
          f"offline, the page came from the worker's cache: "
          f"{ {k: page_response.get(k) for k in ('fromServiceWorker', 'serviceWorkerResponseSource', 'status')} if page_response else responses}")
    driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": False})

    with serving(str(served), port, requested):
        # The app left open while a later release is put on the server: it
        # looked when it was opened, and looks again when it comes back into
        # view, and offers the release. Its looks are counted.
        counting = driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": """
            window.looks = 0;
            const update = ServiceWorkerRegistration.prototype.update;
            ServiceWorkerRegistration.prototype.update = function () {
                ++window.looks;
                return update.call(this);
            };"""})
        driver.get(url)
        WebDriverWait(driver, 10).until(lambda _: page.transcript() != "")
        driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", counting)
        check(wait_for(driver, lambda: page.script("return window.looks") == 1, 5),
              f"the app looks for a release when it is opened: {page.script('return window.looks')}")
        replace_site(served, later)
        page.script("document.dispatchEvent(new Event('visibilitychange'))")
        check(page.script("return window.looks") == 2,
              f"coming back into view, the app looks for a release: {page.script('return window.looks')}")
        offered = wait_for(driver, lambda: page.element("update").is_displayed())
        check(offered and page.element("update").text == f"Reload for version {later_version}"
              and page.element("update").tag_name == "button"
              and page.status() == f"Version {later_version} is ready: reload for it when you like.",
              f"a release installed and waiting is offered and announced: {page.element('update').text!r}, "
              f"{page.status()!r}")
        check(page.footer() == f"Orvantide {paths.version}", "nothing changes under the user")
        page.element("update").send_keys(Keys.ENTER)
        shown = wait_for(driver, lambda: page.footer() == f"Orvantide {later_version}" and page.footer())
        check(shown, f"asked, the app reloads for the later release: {page.footer()!r}")
        caches = driver.execute_async_script(CACHES)
        check(len(caches) == 1 and later_version in caches[0],
              f"only the later release's cache is kept: {caches}")

        # A visit of under a second after a release: the next visit has it.
        driver.execute_async_script(
            "const done = arguments[0]; navigator.serviceWorker.getRegistrations().then((all) =>"
            " Promise.all(all.map((r) => r.unregister()))).then(() => caches.keys()).then((names) =>"
            " Promise.all(names.map((name) => caches.delete(name)))).then(() => done())")
        replace_site(served, paths.site)
        driver.get(url)
        WebDriverWait(driver, 20).until(
            lambda _: page.script("return navigator.serviceWorker.controller !== null"))
        driver.get("about:blank")
        replace_site(served, later)
        requested.clear()
        driver.get(url)
        WebDriverWait(driver, 10).until(lambda _: page.transcript() != "")
        page.script("setTimeout(() => location.assign('about:blank'), 500)")
        wait_for(driver, lambda: driver.current_url == "about:blank", 5)
        check("/sw.js" in requested, f"a visit of half a second looks for a release: {requested}")
        wait_for(driver, lambda: all(f"/{name}" in requested for name in ("index.html", "icon-512.png")), 10)
        driver.get(url)
        WebDriverWait(driver, 10).until(lambda _: page.transcript() != "")
        seen = wait_for(driver, lambda: page.footer() == f"Orvantide {later_version}"
                        or page.element("update").is_displayed())
        if seen and page.element("update").is_displayed():
            page.element("update").click()
        check(wait_for(driver, lambda: page.footer() == f"Orvantide {later_version}"),
              f"after a visit of under a second, the next visit has the later release: "
              f"{page.footer()!r}")


def test_from_disk_logs_nothing(driver, page, paths, check):
    """Opened over file://, the site's page skips the worker and the
    manifest, and neither page logs a warning or an error."""
    page.errors_logged()
    for opened in (paths.page_url, pathlib.Path(paths.site, "index.html").resolve().as_uri()):
        page.open(opened)
        page.enter("2008")
        logged = page.errors_logged()
        check(not logged, f"{opened} logs nothing: {logged}")
        check(page.script("return document.querySelector('link[rel=manifest]') === null"
                          " && navigator.serviceWorker.controller === null"),
              f"{opened}: no manifest and no worker from disk")
