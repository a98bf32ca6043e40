#!/usr/bin/python3
"""Writes the Python package's wheel, whose bytes depend only on what goes
in: the package folder's files and the built extension module, with the
metadata of the release, every entry stamped with SOURCE_DATE_EPOCH (in
UTC), in a fixed order, with fixed modes.

    make_wheel.py --package python/orvantide --module _orvantide.abi3.so
                  --readme python/README.md --licence LICENSE
                  --version 1.0.0 --epoch SECONDS --output-dir build

The release's Debian version becomes PEP 440's (1.1.0~rc1 is 1.1.0rc1);
one that has no such form stops it with a message.
"""
import argparse
import base64
import hashlib
import os
import pathlib
import re
import sys
import sysconfig
import time
import zipfile

# The stable ABI of CPython 3.11 and later: the one wheel serves them all.
PYTHON_TAG = "cp311"
ABI_TAG = "abi3"


def pep440(version):
    """The Debian upstream version as PEP 440 has it, or None."""
    found = re.fullmatch(r"(\d+(?:\.\d+)*)(?:~(a|b|rc)(\d+))?(?:\+([0-9A-Za-z.]+))?", version)
    if not found:
        return None
    release, kind, number, local = found.groups()
    return release + (f"{kind}{number}" if kind else "") + (f"+{local}" if local else "")


# The oldest glibc whose manylinux tag the extension is built to: it needs
# only the C library, and symbols no newer than this version's (the wheel's
# test reads them, as auditwheel would).
MANYLINUX_GLIBC = (2, 17)
# manylinux2014 is the older name of manylinux_2_17, which installers before
# pip 20.3 know only by it.
LEGACY_NAMES = {(2, 17): "manylinux2014"}


def platform_tag(machine=None):
    """The platform part of the wheel's tag: manylinux_2_17 for the machine
    on Linux with glibc (this one, or `machine`, such as aarch64, that the
    module was cross-compiled for), else the build platform's own."""
    platform = sysconfig.get_platform().replace("-", "_").replace(".", "_")
    if not platform.startswith("linux_") or os.confstr("CS_GNU_LIBC_VERSION") is None:
        return platform
    machine = machine or platform.removeprefix("linux_")
    major, minor = MANYLINUX_GLIBC
    tags = [f"manylinux_{major}_{minor}_{machine}"]
    if MANYLINUX_GLIBC in LEGACY_NAMES:
        tags.append(f"{LEGACY_NAMES[MANYLINUX_GLIBC]}_{machine}")
    return ".".join(tags)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    for option in ("--package", "--module", "--readme", "--licence", "--version", "--epoch",
                   "--output-dir"):
        parser.add_argument(option, required=True)
    # The stamp the build waits on, which names the wheel made: older
    # releases' wheels may lie beside it.
    parser.add_argument("--stamp")
    # The Linux machine the module was built for, when it is not this one.
    parser.add_argument("--machine")
    options = parser.parse_args()
    version = pep440(options.version)
    if version is None:
        sys.exit(f"make_wheel.py: the version {options.version} has no PEP 440 form")
    tag = f"{PYTHON_TAG}-{ABI_TAG}-{platform_tag(options.machine)}"
    info = f"orvantide-{version}.dist-info"
    package = pathlib.Path(options.package)
    summary = ("Movable feasts of the Roman Catholic calendar in the United States, any year "
               "from 1 to 99999, the liturgical day, and iCalendar files")
    metadata = (f"Metadata-Version: 2.1\nName: orvantide\nVersion: {version}\n"
                f"Summary: {summary}\nLicense: MIT\nRequires-Python: >=3.11\n"
                "Classifier: License :: OSI Approved :: MIT License\n"
                "Classifier: Programming Language :: Python :: 3\n"
                "Classifier: Programming Language :: C++\n"
                "Classifier: Typing :: Typed\n"
                "Description-Content-Type: text/markdown\n\n" +
                pathlib.Path(options.readme).read_text())
    # One Tag line for each tag the compressed set stands for.
    wheel = (f"Wheel-Version: 1.0\nGenerator: orvantide make_wheel.py\nRoot-Is-Purelib: false\n"
             + "".join(f"Tag: {PYTHON_TAG}-{ABI_TAG}-{platform}\n"
                       for platform in platform_tag(options.machine).split(".")))
    entries = [(f"orvantide/{path.name}", path.read_bytes(), 0o644)
               for path in sorted(package.iterdir()) if path.is_file() and path.suffix != ".pyc"]
    entries.append(("orvantide/_orvantide.abi3.so", pathlib.Path(options.module).read_bytes(),
                    0o755))
    entries.sort()
    entries += [(f"{info}/LICENSE", pathlib.Path(options.licence).read_bytes(), 0o644),
                (f"{info}/METADATA", metadata.encode(), 0o644),
                (f"{info}/WHEEL", wheel.encode(), 0o644)]
    record = ""
    for name, data, _ in entries:
        digest = base64.urlsafe_b64encode(hashlib.sha256(data).digest()).rstrip(b"=").decode()
        record += f"{name},sha256={digest},{len(data)}\n"
    record += f"{info}/RECORD,,\n"
    entries.append((f"{info}/RECORD", record.encode(), 0o644))

    stamp = time.gmtime(max(int(options.epoch), 315532800))[:6]  # zip's times start in 1980
    output = pathlib.Path(options.output_dir) / f"orvantide-{version}-{tag}.whl"
    temporary = output.with_suffix(".part")
    with zipfile.ZipFile(temporary, "w") as archive:
        for name, data, mode in entries:
            entry = zipfile.ZipInfo(name, date_time=stamp)
            entry.create_system = 3  # Unix, for the modes
            entry.external_attr = (0o100000 | mode) << 16
            entry.compress_type = zipfile.ZIP_DEFLATED
            archive.writestr(entry, data, compresslevel=9)
    temporary.replace(output)
    if options.stamp:
        pathlib.Path(options.stamp).write_text(output.name + "\n")
    print(output)


if __name__ == "__main__":
    main()
