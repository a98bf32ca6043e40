#!/usr/bin/python3
"""Writes the npm package's folder: package.json with the release's version
as semver; of the one source index.js with the module inlined in base64, an
ES module (index.js, for browsers and bundlers) and a CommonJS one
(index.cjs), which node's require and import (through index.mjs) share, so
that a program has one instance; the declarations for each; the README and
licence as they are.

    make_package.py --changelog CHANGELOG --module orvantide-feasts.wasm
                    --sources web/npm --licence LICENSE --output FOLDER

A CHANGELOG version npm cannot take as semver (four numbers) stops it with a
message naming the CHANGELOG's line.
"""
import argparse
import base64
import json
import pathlib
import re
import shutil
import sys


def semver(version):
    """The release's Debian upstream version as semver: "~" begins a
    pre-release (1.1.0~rc1 is 1.1.0-rc1), "+" stays build metadata, and two
    numbers get a third (2.0 is 2.0.0). Returns None for what has no semver
    form."""
    found = re.fullmatch(r"(\d+)\.(\d+)(?:\.(\d+))?(?:~([0-9A-Za-z.-]+))?(?:\+([0-9A-Za-z.-]+))?",
                         version)
    if not found:
        return None
    major, minor, patch, pre, build = found.groups()
    text = f"{int(major)}.{int(minor)}.{int(patch or 0)}"
    return text + (f"-{pre}" if pre else "") + (f"+{build}" if build else "")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    for option in ("--changelog", "--module", "--sources", "--licence", "--output"):
        parser.add_argument(option, required=True)
    options = parser.parse_args()
    first = pathlib.Path(options.changelog).read_text().splitlines()[0]
    version = re.match(r"orvantide \(([^)]+)\)", first).group(1)
    npm_version = semver(version)
    if npm_version is None:
        sys.exit(f"{options.changelog}:1: the version {version} has no semver form for npm "
                 f"(at most three numbers, then ~PRE-RELEASE and +BUILD)")
    sources = pathlib.Path(options.sources)
    output = pathlib.Path(options.output)
    shutil.rmtree(output, ignore_errors=True)
    output.mkdir(parents=True)
    package = {
        "name": "orvantide",
        "version": npm_version,
        "description": "Movable feasts of the Roman Catholic calendar in the United States, "
                       "any year from 1 to 99999, and as iCalendar files",
        "keywords": ["liturgical calendar", "easter", "feasts", "icalendar", "catholic"],
        "license": "MIT",
        "type": "module",
        # Under node, require and import meet one instance, the CommonJS
        # module's; elsewhere the ES module.
        "exports": {".": {
            "node": {"import": {"types": "./index.d.mts", "default": "./index.mjs"},
                     "require": {"types": "./index.d.cts", "default": "./index.cjs"}},
            "default": {"types": "./index.d.ts", "default": "./index.js"},
        }},
        "main": "./index.cjs",
        "module": "./index.js",
        "types": "./index.d.cts",
        "files": ["index.js", "index.cjs", "index.mjs", "index.d.ts", "index.d.cts", "index.d.mts"],
        "sideEffects": False,
        "engines": {"node": ">=18"},
    }
    (output / "package.json").write_text(json.dumps(package, indent=2) + "\n")
    module = base64.b64encode(pathlib.Path(options.module).read_bytes()).decode("ascii")
    # The face the page shares, beside the package's sources.
    face = (sources.parent / "feasts_face.js").read_text()
    script = ((sources / "index.js").read_text().replace("@ORVANTIDE_MODULE_BASE64@", module)
              .replace("// @ORVANTIDE_FACE@\n", face))
    (output / "index.js").write_text(script)
    # The same functions as CommonJS, and the wrapper that imports them.
    names = re.findall(r"^export function (\w+)", script, re.M)
    common = re.sub(r"^export function ", "function ", script, flags=re.M)
    (output / "index.cjs").write_text('"use strict";\n' + common +
                                      f"\nmodule.exports = {{ {', '.join(names)} }};\n")
    (output / "index.mjs").write_text(
        "// The CommonJS module's functions, for import under node: one instance for both.\n"
        'import orvantide from "./index.cjs";\n\n'
        f"export const {{ {', '.join(names)} }} = orvantide;\n")
    for declarations in ("index.d.ts", "index.d.cts", "index.d.mts"):
        shutil.copyfile(sources / "index.d.ts", output / declarations)
    shutil.copyfile(sources / "README.md", output / "README.md")
    shutil.copyfile(options.licence, output / "LICENSE")
    # The same modes whatever the umask: npm packs them as they are.
    for path in output.iterdir():
        path.chmod(0o644)


if __name__ == "__main__":
    main()
