#!/usr/bin/python3
"""Writes the self-contained page: the template with its style sheet and
scripts (the files beside it that its <link rel="stylesheet"> and <script
src> name) inlined as one <style> and one <script>, the modules inlined,
gzipped in base64 (--module for @ORVANTIDE_WASM_BASE64@ and, when given,
--feasts-module for @ORVANTIDE_FEASTS_WASM_BASE64@), the release's
--version, and a Content-Security-Policy that allows the page's own script and style by
their hashes and nothing from anywhere. With --site, the page of the
installable site: it links its icon and adds the script of site.js, beside this
file, which links the manifest and registers the service worker, all from
its own origin.

    inline_page.py --template page.html --module orvantide.wasm
                   [--feasts-module orvantide-feasts.wasm] [--version 1.0.0]
                   [--site] --output orvantide.html
"""
import argparse
import base64
import gzip
import hashlib
import pathlib
import re

SITE_LINKS = "<!--@ORVANTIDE_SITE_LINKS@-->"
WORKER = "/*@ORVANTIDE_WORKER@*/"
SITE_SCRIPT = pathlib.Path(__file__).with_name("site.js")


def encoded(path):
    """The module gzipped (with no time stamp, so that the page is the same
    at every build), in base64: half the size, and the page unpacks it with
    the browser's own DecompressionStream."""
    packed = gzip.compress(pathlib.Path(path).read_bytes(), compresslevel=9, mtime=0)
    return base64.b64encode(packed).decode("ascii")


STYLE_LINK = re.compile(r'<link rel="stylesheet" href="([^"/]+)">')
SCRIPTS = re.compile(r'(?:<script src="[^"/]+"></script>\n)+')
SCRIPT_NAME = re.compile(r'<script src="([^"/]+)"></script>')


# A line of a script that is a comment alone: the sources are for a
# maintainer to read, the page for a browser to load.
COMMENT_LINE = re.compile(r"^[ \t]*//[^\n]*\n", re.M)


def without_comment_lines(script):
    """The script without its lines that hold only a comment."""
    return COMMENT_LINE.sub("", script)


def with_files_inlined(page, folder):
    """The page with its style sheet and scripts in it: the scripts one block
    in their order, in strict mode, with the site's script at the end."""
    page = STYLE_LINK.sub(lambda found: "<style>\n" + (folder / found[1]).read_text() + "</style>",
                          page)
    def scripts(found):
        names = SCRIPT_NAME.findall(found[0])
        return ('<script>\n"use strict";\n' +
                "".join(without_comment_lines((folder / name).read_text()) for name in names) +
                WORKER + "\n</script>\n")
    return SCRIPTS.sub(scripts, page, count=1)


def hash_source(page, element):
    """The CSP source of the element's text: its SHA-256, in base64."""
    start = page.find(f"<{element}>")
    end = page.find(f"</{element}>")
    if start < 0 or end < start:
        return ""
    text = page[start + len(f"<{element}>"):end]
    digest = hashlib.sha256(text.encode("utf-8")).digest()
    return f"'sha256-{base64.b64encode(digest).decode('ascii')}'"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--template", required=True)
    parser.add_argument("--module", required=True)
    parser.add_argument("--feasts-module")
    parser.add_argument("--version")
    parser.add_argument("--site", action="store_true")
    parser.add_argument("--output", required=True)
    options = parser.parse_args()

    template = pathlib.Path(options.template)
    page = with_files_inlined(template.read_bytes().decode("utf-8"), template.parent)
    page = page.replace("@ORVANTIDE_WASM_BASE64@", encoded(options.module))
    if options.feasts_module:
        page = page.replace("@ORVANTIDE_FEASTS_WASM_BASE64@", encoded(options.feasts_module))
    if options.site:
        page = page.replace(SITE_LINKS, '<link rel="apple-touch-icon" href="apple-touch-icon.png">')
        page = page.replace(WORKER, SITE_SCRIPT.read_text().rstrip("\n"))
        # connect-src 'self': nothing of the page's own fetches, but search
        # engines' audits (Lighthouse's SEO) read the site's robots.txt from
        # within the page.
        own_sources = "img-src 'self' data:; manifest-src 'self'; worker-src 'self'; connect-src 'self'"
    else:
        page = page.replace(SITE_LINKS + "\n", "").replace(WORKER + "\n", "")
        own_sources = "img-src data:"
    if options.version is not None:
        page = page.replace("@ORVANTIDE_VERSION@", options.version)
    policy = (f"default-src 'none'; script-src {hash_source(page, 'script')} 'wasm-unsafe-eval'; "
              f"style-src {hash_source(page, 'style')}; {own_sources}; base-uri 'none'; "
              "form-action 'none'")
    page = page.replace("@ORVANTIDE_POLICY@", policy)
    pathlib.Path(options.output).write_bytes(page.encode("utf-8"))


if __name__ == "__main__":
    main()
