"""The site served on 127.0.0.1 (build-web/site/): Chromium finds it
installable, its service worker takes control, it answers with the server
gone, and a later release put in its place shows at the latest on the second
visit, with only its cache kept."""
import contextlib
import json
import os
import pathlib
import shutil
import subprocess
import tempfile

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


def test_installable_offline_and_updated(driver, page, paths, check, work):
    served = pathlib.Path(work, "served")
    shutil.copytree(paths.site, served)
    with serving(str(served)) as port:
        url = f"http://127.0.0.1:{port}/"
        driver.get(url)
        # The worker takes over the page that registered it, without a reload.
        WebDriverWait(driver, 20).until(
            lambda _: page.script("return navigator.serviceWorker.controller !== null"))
        check(page.script("return [...document.querySelectorAll('link')].map((l) => l.rel)")
              == ["icon", "manifest", "apple-touch-icon"], "the site's page links its icons")
        errors = driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})
        check(not errors.get("installabilityErrors"),
              f"Chromium finds the site installable: {errors}")
        manifest = driver.execute_cdp_cmd("Page.getAppManifest", {})
        check(not manifest.get("errors"), f"the manifest has no errors: {manifest.get('errors')}")
        # The worker keeps every file of the site, the folder's own address too.
        kept = driver.execute_async_script(
            "const done = arguments[0]; caches.keys().then((names) => caches.open(names[0]))"
            ".then((cache) => cache.keys()).then((requests) => done(requests.map((r) => r.url)))")
        wanted = {url} | {url + path.name for path in pathlib.Path(paths.site).iterdir()
                          if path.name != "sw.js"}
        check(set(kept) == wanted, f"the worker keeps every file of the site: {sorted(kept)}")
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

    later, later_version = later_release(paths.source_dir, work)
    shutil.rmtree(served)
    shutil.copytree(later, served)
    with serving(str(served), port):
        shown = []
        for visit in range(2):
            driver.get(url)
            WebDriverWait(driver, 10).until(lambda _: page.transcript() != "")
            shown.append(page.footer())
            if visit == 0:
                # The browser looks for a new worker on a visit; the test asks
                # for the look itself, then waits until the new worker has
                # installed and taken over, with no timing luck.
                driver.execute_async_script(
                    "const done = arguments[0]; navigator.serviceWorker.getRegistration()"
                    ".then((registration) => registration.update()).then(() => done(), () => done())")
                WebDriverWait(driver, 60).until(lambda _: driver.execute_async_script(
                    "const [release, done] = arguments; caches.keys().then((names) =>"
                    " done(names.length === 1 && names[0].includes(release)))",
                    later_version))
        check(shown[-1] == f"Orvantide {later_version}",
              f"a later release shows at the latest on the second visit: {shown}")
        caches = driver.execute_async_script(
            "const done = arguments[0]; caches.keys().then(done)")
        check(len(caches) == 1 and later_version in caches[0],
              f"only the later release's cache is kept: {caches}")
