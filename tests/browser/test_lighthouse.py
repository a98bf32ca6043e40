"""Lighthouse, at the version packaging/prerequisites pins, on the site
served on 127.0.0.1, in its mobile and its desktop runs: 100 in
accessibility, best practices and SEO. Performance is a timing, which a
loaded machine lowers: bench/run measures it (bench/lighthouse_performance.py).
Every audit passes here; the ones that only a host can pass (text
compression; caching) are not scored, and the README tells hosts what to
set."""
import json
import os
import pathlib
import re
import subprocess

import pytest
from conftest import fail_setup, find_browser, serving

CATEGORIES = ["accessibility", "best-practices", "seo"]


@pytest.fixture(scope="module")
def lighthouse(paths):
    text = pathlib.Path(paths.source_dir, "packaging", "prerequisites").read_text()
    found = re.search(r"npm:lighthouse@(\S+)", text)
    if not found:
        fail_setup("packaging/prerequisites pins no npm package lighthouse")
    package = pathlib.Path(paths.work, "npm", "node_modules", "lighthouse")
    installed = package / "package.json"
    if not installed.exists() or json.loads(installed.read_text())["version"] != found.group(1):
        fail_setup(f"lighthouse {found.group(1)} is missing under {paths.work}/npm: make test-web "
                   f"installs it from the npm registry")
    return package / "cli" / "index.js"


@pytest.mark.parametrize("form", ["mobile", "desktop"])
def test_site_scores_100(lighthouse, paths, check, tmp_path, form):
    flags = "--headless=new --disable-gpu --no-first-run"
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        flags += " --no-sandbox"  # Chromium refuses to start as root otherwise
    report = tmp_path / "report.json"
    with serving(paths.site) as port:
        command = ["node", str(lighthouse), f"http://127.0.0.1:{port}/", "--quiet",
                   "--output=json", f"--output-path={report}", f"--chrome-flags={flags}",
                   "--only-categories=" + ",".join(CATEGORIES)]
        if form == "desktop":
            command.append("--preset=desktop")
        environment = dict(os.environ, CHROME_PATH=find_browser(), HOME=str(tmp_path))
        result = subprocess.run(command, capture_output=True, text=True, timeout=300,
                                env=environment, check=False)
    assert result.returncode == 0, f"lighthouse failed: {result.stderr[-2000:]}"
    found = json.loads(report.read_text())
    for category in CATEGORIES:
        score = found["categories"][category]["score"]
        failing = [f"{audit['id']} ({audit['score']}): {audit.get('displayValue', '')}"
                   for audit in found["audits"].values()
                   if audit.get("score") is not None and audit["score"] < 1
                   and any(ref["id"] == audit["id"] and ref.get("weight", 0) > 0
                           for ref in found["categories"][category]["auditRefs"])]
        check(score == 1, f"{form}, {category}: {score}; failing audits: {failing}")
