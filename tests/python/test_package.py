"""The Python package as its users get it: the wheel installed into a fresh
venv with no index, its answers against the programs and the tests' own
reference (reference_writer) for every year, its errors, the wheel's files
and metadata, and a typed consumer under mypy --strict.

    ORVANTIDE_WHEEL=build/orvantide-V-cp311-abi3-manylinux_2_17_x86_64....whl
    ORVANTIDE_BUILD=build ORVANTIDE_SOURCE=. python -m pytest tests/python
    (with the venv's python)

The wheel of another machine is tested the same way on that machine's own
CPython under qemu, with ORVANTIDE_EMULATED set: there the checks of the
build's own tools (make_wheel.py, mypy), which would run that CPython again
and are the same on every machine, are left to the native run.
"""
import base64
import enum
import hashlib
import importlib.metadata
import io
import json
import os
import pathlib
import platform
import pydoc
import re
import subprocess
import sys
import zipfile

import pytest

import orvantide

WHEEL = pathlib.Path(os.environ["ORVANTIDE_WHEEL"])
BUILD = pathlib.Path(os.environ["ORVANTIDE_BUILD"])
SOURCE = pathlib.Path(os.environ["ORVANTIDE_SOURCE"])
EVERY_YEAR = range(1, 100000)
# The machine the wheel is for, which is the one its tests run on.
MACHINE = platform.machine()
NATIVE_ONLY = pytest.mark.skipif("ORVANTIDE_EMULATED" in os.environ,
                                 reason="a check of the build's tools, run natively")
MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
WEEKDAYS = ["Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"]


def run(command, **options):
    return subprocess.run(command, capture_output=True, check=True, timeout=300, **options).stdout


def test_installed_from_the_wheel_not_the_source_tree():
    assert pathlib.Path(orvantide.__file__).resolve().is_relative_to(pathlib.Path(sys.prefix).resolve())


@pytest.fixture(scope="module")
def reference_reports():
    text = run([BUILD / "tests" / "orvantide_reference_writer", "report"],
               input="\n".join(map(str, EVERY_YEAR)).encode()).decode()
    reports = re.split(r"(?=\n\nMovable Feasts for )", text)[1:]  # nothing before the first
    assert len(reports) == len(EVERY_YEAR)
    return reports


def test_report_text_and_feasts_of_are_the_reference_for_every_year(reference_reports):
    for year, expected in zip(EVERY_YEAR, reference_reports):
        assert orvantide.report_text(year) == expected, year
        computed = orvantide.feasts_of(year)
        assert computed.year == year
        rows = "".join(f"{MONTHS[feast.month - 1]} {feast.day}\t{feast.name}\n"
                       for feast in computed.feasts)
        letters = computed.letters
        last = ((f"Liturgical Year {letters.in_progress}. Advent I begins Year "
                 f"{letters.advent_begins}. " if letters else "") +
                f"Christmas is on a {WEEKDAYS[computed.christmas_weekday]}.\n\n")
        assert (f"\n\nMovable Feasts for {year:04d} (United States)\n" + rows + "\n" + last ==
                expected), year


def test_the_dialogues_report_byte_for_byte():
    program = run([BUILD / "orvantide"], input=b"2008\n1582\n99999\n0\n").decode()
    prompt = "Enter the year you want (0 to exit): "
    assert program.split(prompt)[1:4] == [orvantide.report_text(year)
                                           for year in (2008, 1582, 99999)]
    assert orvantide.feasts_of(2008).feasts[8] == orvantide.Feast("Easter Sunday", 3, 23,
                                                                   "easter_sunday")
    assert [feast.key for feast in orvantide.feasts_of(2027).feasts] == ROW_KEYS


# The rows' keys, as the calendar file's UIDs have them with hyphens.
ROW_KEYS = [
    "epiphany_most_dioceses", "baptism_of_the_lord", "ash_wednesday", "st_joseph", "annunciation",
    "palm_sunday", "holy_thursday", "good_friday", "easter_sunday",
    "ascension_thursday_most_dioceses", "pentecost", "holy_trinity", "corpus_christi",
    "sacred_heart", "immaculate_heart_of_mary", "advent_i", "immaculate_conception", "holy_family"]


def command(program, arguments, epoch="1234567890"):
    return subprocess.run([BUILD / program, *arguments], capture_output=True, timeout=300,
                          env=dict(os.environ, SOURCE_DATE_EPOCH=epoch), check=False)


@pytest.mark.parametrize("years, options, arguments", [
    ([2027], {}, ["2027"]),
    (["2025-2035", 2040, "2030"], {}, ["2025-2035", "2040", "2030"]),
    ([2027], {"ascension": "sunday"}, ["--ascension=sunday", "2027"]),
    ([], {"next": 10}, ["--next", "10"]),
    ([1999], {"next": 0, "ascension": "sunday", "sundays": True},
     ["1999", "--next=0", "--ascension=sunday", "--sundays"]),
    (["1753-9999"], {}, ["1753-9999"]),
    ([2025, 1973], {"celebrations": "solemnities"}, ["--celebrations=solemnities", "2025", "1973"]),
    (["2027"], {"celebrations": "memorials", "sundays": True, "ascension": "sunday"},
     ["--celebrations=memorials", "--sundays", "--ascension=sunday", "2027"]),
])
def test_calendar_file_is_the_commands(years, options, arguments):
    expected = command("orvantide-ics", arguments)
    assert expected.returncode == 0
    assert orvantide.calendar_file(years, timestamp=1234567890, **options).encode() == expected.stdout


def test_calendar_file_stamped_with_the_clock_without_a_timestamp():
    stamp = re.search(r"^DTSTAMP:(\d{4})", orvantide.calendar_file([2027]), re.M)
    assert int(stamp.group(1)) >= 2026


@pytest.mark.parametrize("year", [1, 1582, 1700, 1752, 1753, 1968, 1970, 2008, 2027, 99999])
def test_days_of_and_day_of_are_orvantide_days(year):
    for options, ascension in (([], "thursday"), (["--ascension=sunday"], "sunday")):
        lines = command("orvantide-day", ["--json", *options, f"{year:04d}"]).stdout.decode()
        expected = [json.loads(line) for line in lines.splitlines()]
        got = [dict(vars(day), feasts=list(day.feasts),
                    celebration=day.celebration and vars(day.celebration),
                    optional=[vars(offered) for offered in day.optional],
                    feasts_kept=None if day.feasts_kept is None
                    else [vars(kept) for kept in day.feasts_kept])
               for day in orvantide.days_of(year, ascension=ascension)]
        assert got == expected, year
    assert orvantide.day_of(2027, 3, 7).color == "rose"


def test_a_day_keeps_its_celebration():
    day = orvantide.day_of(2025, 6, 29)
    assert day.celebration == orvantide.Celebration(
        "peter_and_paul_apostles", "Saints Peter and Paul, Apostles", "solemnity", "red")
    assert (day.color, day.obligation, day.sunday) == (
        "red", True, "Thirteenth Sunday in Ordinary Time")
    assert [offered.key for offered in orvantide.day_of(2025, 6, 28).optional] == [
        "irenaeus", "immaculate_heart_of_mary", "blessed_virgin_mary_on_saturday"]
    before = orvantide.day_of(1969, 6, 29)
    assert (before.celebration, before.optional, before.obligation) == (None, (), None)


@pytest.mark.parametrize("call, kind, message", [
    (lambda: orvantide.feasts_of(0), ValueError, "0 is not a year from 1 to 99999"),
    (lambda: orvantide.feasts_of(100000), ValueError, "100000 is not a year from 1 to 99999"),
    (lambda: orvantide.report_text(-5), ValueError, "-5 is not a year from 1 to 99999"),
    (lambda: orvantide.feasts_of(True), TypeError, "the year must be an int, not bool"),
    (lambda: orvantide.feasts_of("2024"), TypeError, "the year must be an int, not str"),
    (lambda: orvantide.feasts_of(2024.0), TypeError, "the year must be an int, not float"),
    (lambda: orvantide.days_of(None), TypeError, "the year must be an int, not NoneType"),
    (lambda: orvantide.day_of(2027, 2, 30), ValueError, "2027-2-30 is not a day of the calendar"),
    (lambda: orvantide.day_of(1582, 10, 10), ValueError, "1582-10-10 is not a day of the calendar"),
    (lambda: orvantide.day_of(2027, 13, 1), ValueError, "2027-13-1 is not a day of the calendar"),
    (lambda: orvantide.day_of(2027, 3, False), TypeError, "the day must be an int, not bool"),
    (lambda: orvantide.day_of(2027, 3, 7, ascension="friday"), ValueError,
     "the ascension must be \"thursday\" or \"sunday\", not 'friday'"),
    (lambda: orvantide.calendar_file([1752]), ValueError, "1752 is not a year from 1753 to 9999"),
    (lambda: orvantide.calendar_file([2027, 10**30]), ValueError,
     f"{10**30} is not a year from 1753 to 9999"),
    (lambda: orvantide.calendar_file([]), ValueError, "no year given: name a year or a range, or next"),
    (lambda: orvantide.calendar_file([], next=1, timestamp=253402300799), ValueError,
     "next: 1 years from 9999 reach 10000, past 9999, the last year a calendar file holds"),
    (lambda: orvantide.calendar_file([2027], celebrations="saints"), ValueError,
     "celebrations must be \"solemnities\", \"feasts\" or \"memorials\", not 'saints'"),
    (lambda: orvantide.calendar_file([2027], celebrations=""), ValueError,
     "celebrations must be \"solemnities\", \"feasts\" or \"memorials\", not ''"),
    # The bad span named by its place, not the last one's.
    (lambda: orvantide.calendar_file([2027, "2030-2029", 2028]), ValueError,
     "the range '2030-2029' ends before it starts"),
    (lambda: orvantide.calendar_file([2027], celebrations=1), TypeError,
     "celebrations must be a str, not int"),
    (lambda: orvantide.calendar_file(["10000"]), ValueError,
     "'10000' is not a year from 1753 to 9999"),
    (lambda: orvantide.calendar_file(["2030-2029"]), ValueError,
     "the range '2030-2029' ends before it starts"),
    (lambda: orvantide.calendar_file(["20x7"]), ValueError,
     "'20x7' is not a year or a range of years, such as \"2027\" or \"2025-2030\""),
    (lambda: orvantide.calendar_file(["2027\x002030"]), ValueError,
     "'2027\\x002030' is not a year or a range of years, such as \"2027\" or \"2025-2030\""),
    (lambda: orvantide.calendar_file([2027], next=101), ValueError,
     "next must be a number of years from 0 to 100, not 101"),
    # The same edges as the command's and npm's.
    (lambda: orvantide.calendar_file([2025], next=-1, timestamp=0), ValueError,
     "next must be a number of years from 0 to 100, not -1"),
    (lambda: orvantide.calendar_file([2025], next=-2**80, timestamp=0), ValueError,
     f"next must be a number of years from 0 to 100, not {-2**80}"),
    (lambda: orvantide.calendar_file(["2" * 5000]), ValueError,
     f"'{'2' * 24}' is not a year from 1753 to 9999"),
    (lambda: orvantide.calendar_file([2027], next=True), TypeError, "next must be an int, not bool"),
    (lambda: orvantide.calendar_file([True]), TypeError, "a year must be an int or a str, not bool"),
    (lambda: orvantide.calendar_file("2027"), TypeError,
     "the years must be a sequence of ints and strs, not str"),
    (lambda: orvantide.calendar_file([2027], timestamp=-1), ValueError,
     "the timestamp must be a whole number of seconds from 1970 to 9999, not -1"),
    (lambda: orvantide.calendar_file([2027], sundays=1), TypeError, "sundays must be a bool, not int"),
    # A month or day past C's ints, and a bool where an int is asked.
    (lambda: orvantide.day_of(2027, 3, 2**31), ValueError,
     f"2027-3-{2**31} is not a day of the calendar"),
    (lambda: orvantide.day_of(2027, 1, 32), ValueError, "2027-1-32 is not a day of the calendar"),
    (lambda: orvantide.day_of(2027, True, 7), TypeError, "the month must be an int, not bool"),
    (lambda: orvantide.feasts_of(2024.0), TypeError, "the year must be an int, not float"),
    # The private module refuses what the package would, and never stops the process.
    (lambda: orvantide._orvantide.feasts(0), ValueError, "0 is not a year from 1 to 99999"),
    (lambda: orvantide._orvantide.days(100000, 0, 0, False), ValueError,
     "100000 is not a year from 1 to 99999"),
    (lambda: orvantide._orvantide.days(2027, 2, 30, False), ValueError,
     "2027-2-30 is not a day of the calendar"),
])
def test_errors(call, kind, message):
    with pytest.raises(kind) as raised:
        call()
    assert str(raised.value) == message


def test_the_wheel_files_and_metadata():
    version = re.match(r"orvantide \(([^)]+)\)", (SOURCE / "CHANGELOG").read_text()).group(1)
    pep440 = version.replace("~", "")
    assert WHEEL.name == (f"orvantide-{pep440}-cp311-abi3-manylinux_2_17_{MACHINE}."
                          f"manylinux2014_{MACHINE}.whl")
    info = f"orvantide-{pep440}.dist-info"
    with zipfile.ZipFile(WHEEL) as wheel:
        names = wheel.namelist()
        assert names == ["orvantide/__init__.py", "orvantide/_orvantide.abi3.so",
                         "orvantide/_orvantide.pyi", "orvantide/py.typed", f"{info}/LICENSE",
                         f"{info}/METADATA", f"{info}/WHEEL", f"{info}/RECORD"]
        metadata = wheel.read(f"{info}/METADATA").decode()
        for field in ("Name: orvantide", f"Version: {pep440}", "License: MIT",
                      "Requires-Python: >=3.11"):
            assert re.search(f"^{re.escape(field)}$", metadata, re.M), field
        tags = [line for line in wheel.read(f"{info}/WHEEL").decode().splitlines()
                if line.startswith("Tag: ")]
        assert tags == [f"Tag: cp311-abi3-manylinux_2_17_{MACHINE}",
                        f"Tag: cp311-abi3-manylinux2014_{MACHINE}"]
        record = wheel.read(f"{info}/RECORD").decode().splitlines()
        for line in record[:-1]:
            name, digest, size = line.split(",")
            data = wheel.read(name)
            assert digest == "sha256=" + base64.urlsafe_b64encode(
                hashlib.sha256(data).digest()).rstrip(b"=").decode() and int(size) == len(data)
        assert record[-1] == f"{info}/RECORD,,"
        assert wheel.read(f"{info}/LICENSE") == (SOURCE / "LICENSE").read_bytes()


# What manylinux2014 (manylinux_2_17) allows an extension to need: the
# libraries every such system has, and symbols no newer than its glibc's,
# libstdc++'s and libgcc's (PEP 599), as auditwheel checks them.
MANYLINUX_LIBRARIES = {"libc.so.6", "libm.so.6", "libpthread.so.0", "libdl.so.2", "librt.so.1",
                       "libgcc_s.so.1", "libstdc++.so.6", "libutil.so.1", "libcrypt.so.1"}
MANYLINUX_NEWEST = {"GLIBC": (2, 17), "GLIBCXX": (3, 4, 19), "CXXABI": (1, 3, 7), "GCC": (4, 8, 0)}
# And the machine's dynamic loader, glibc's own, which every such system has:
# on aarch64 the stack protector's guard is one of its symbols.
MANYLINUX_LOADERS = {"x86_64": set(), "aarch64": {"ld-linux-aarch64.so.1"}}


def test_the_extension_keeps_to_its_manylinux_tag(tmp_path):
    with zipfile.ZipFile(WHEEL) as wheel:
        extension = tmp_path / "_orvantide.abi3.so"
        extension.write_bytes(wheel.read("orvantide/_orvantide.abi3.so"))
    dynamic = run(["readelf", "-d", extension]).decode()
    needed = set(re.findall(r"\(NEEDED\)\s+Shared library: \[([^]]+)\]", dynamic))
    assert needed and needed <= MANYLINUX_LIBRARIES | MANYLINUX_LOADERS[MACHINE], needed
    symbols = run(["readelf", "--dyn-syms", "-W", extension]).decode()
    for name, version in set(re.findall(r"@+(GLIBC|GLIBCXX|CXXABI|GCC)_([0-9.]+)", symbols)):
        assert tuple(map(int, version.split("."))) <= MANYLINUX_NEWEST[name], f"{name}_{version}"


def test_twine_takes_the_wheel():
    assert b"PASSED" in run(["twine", "check", "--strict", WHEEL])


def make_wheel(folder, version="1.0.0", zone="UTC"):
    """The wheel make_wheel.py writes into `folder` for `version`, under the
    time zone `zone`, or None when it refuses the version."""
    folder.mkdir()
    done = subprocess.run(
        [sys.executable, SOURCE / "python" / "make_wheel.py", "--package",
         SOURCE / "python" / "orvantide", "--module", BUILD / "python" / "_orvantide.abi3.so",
         "--readme", SOURCE / "python" / "README.md", "--licence", SOURCE / "LICENSE",
         "--version", version, "--epoch", "1234567890", "--output-dir", folder],
        capture_output=True, timeout=120, env=dict(os.environ, TZ=zone), check=False)
    return next(folder.iterdir()) if done.returncode == 0 else None


@NATIVE_ONLY
def test_the_same_bytes_from_the_same_files_in_any_time_zone(tmp_path):
    made = [make_wheel(tmp_path / zone.replace("/", "-"), zone=zone).read_bytes()
            for zone in ("UTC", "Asia/Kolkata", "America/Los_Angeles")]
    assert made[0] == made[1] == made[2]
    with zipfile.ZipFile(io.BytesIO(made[0])) as wheel:
        for entry in wheel.infolist():
            # Regular files, by the Unix type bits, with their modes.
            assert entry.external_attr >> 16 in (0o100644, 0o100755), entry.filename
        metadata = next(wheel.read(name) for name in wheel.namelist()
                        if name.endswith("/METADATA")).decode()
    assert "Classifier: Typing :: Typed" in metadata.splitlines()


@NATIVE_ONLY
@pytest.mark.parametrize("version, pep440", [
    ("1.0.0", "1.0.0"), ("1.1.0~rc1", "1.1.0rc1"), ("2.0~a3", "2.0a3"), ("1.2.3~b12", "1.2.3b12"),
    ("1.0.0+deb12u1", "1.0.0+deb12u1"), ("1.1.0~rc2+local.7", "1.1.0rc2+local.7"),
    ("1.1.0~rc", None), ("1.1.0~pre1", None), ("1.0.0-1", None), ("v1.0", None),
])
def test_the_wheel_names_its_version_as_python_does(tmp_path, version, pep440):
    wheel = make_wheel(tmp_path / "out", version)
    if pep440 is None:
        assert wheel is None, f"{version} is refused"
    else:
        assert wheel is not None and wheel.name.startswith(f"orvantide-{pep440}-"), wheel


@NATIVE_ONLY
def test_a_typed_consumer_passes_mypy_strict(tmp_path):
    consumer = tmp_path / "consumer.py"
    consumer.write_text(
        "import orvantide\n"
        "year: orvantide.FeastYear = orvantide.feasts_of(2008)\n"
        "easter: orvantide.Feast = year.feasts[8]\n"
        "month: int = easter.month\n"
        "letters: orvantide.Letters | None = year.letters\n"
        "text: str = orvantide.report_text(2008) + orvantide.calendar_file([2027, '2030-2031'],"
        " next=1, ascension='sunday', timestamp=0, sundays=True)\n"
        "day: orvantide.LiturgicalDay = orvantide.day_of(2027, 3, 7)\n"
        "week: int | None = day.week\n"
        "days: tuple[orvantide.LiturgicalDay, ...] = orvantide.days_of(2027)\n")
    checked = subprocess.run([sys.executable, "-m", "mypy", "--strict", "--no-incremental",
                              str(consumer)], capture_output=True, text=True, timeout=300,
                             check=False)
    assert checked.returncode == 0, checked.stdout + checked.stderr
    # The package's own code, against its extension's declared types.
    checked = subprocess.run([sys.executable, "-m", "mypy", "--strict", "--no-incremental",
                              "-p", "orvantide"], capture_output=True, text=True, timeout=300,
                             check=False, cwd=tmp_path)
    assert checked.returncode == 0, checked.stdout + checked.stderr
    wrong = tmp_path / "wrong.py"
    wrong.write_text("import orvantide\nname: int = orvantide.feasts_of(2008).feasts[0].name\n")
    checked = subprocess.run([sys.executable, "-m", "mypy", "--strict", "--no-incremental",
                              str(wrong)], capture_output=True, text=True, timeout=300, check=False)
    assert checked.returncode != 0, "mypy sees the package's types"


def test_help_shows_the_docstrings():
    shown = pydoc.render_doc(orvantide, renderer=pydoc.plaintext)
    for text in ("feasts_of(year: 'int')", "The feasts of `year` (1 to 99999).", "class LiturgicalDay",
                 "Julian up to 4 October 1582"):
        assert text in shown, text


def test_calendar_file_takes_as_many_years_as_asked():
    assert orvantide.calendar_file([2027] * 5000, timestamp=0) == orvantide.calendar_file(
        [2027], timestamp=0)


def test_ints_that_are_not_exactly_int_and_the_edges_of_the_stamp():
    class Year(enum.IntEnum):
        THIS = 2027

    class Indexed:
        def __index__(self):
            return 2008

    assert orvantide.feasts_of(Year.THIS).year == 2027
    assert orvantide.day_of(Indexed(), 3, Year.THIS - 2025).celebration.key == "lent_4_sunday"
    assert orvantide.calendar_file([2027], timestamp=0).count("DTSTAMP:19700101T000000Z") == 18
    assert "DTSTAMP:99991231T235959Z" in orvantide.calendar_file([2027], timestamp=253402300799)
    assert hash(orvantide.day_of(2025, 6, 28)) == hash(orvantide.day_of(2025, 6, 28))
    assert orvantide.__version__ == importlib.metadata.version("orvantide")


def test_faces_take_what_the_others_take():
    # A year that operator.index takes, a None for an option's default, and
    # a year's zeros before it, as the command and npm take them.
    class Year(enum.IntEnum):
        THIS = 2025
    plain = orvantide.calendar_file([2025], timestamp=0)
    assert orvantide.calendar_file([Year.THIS], timestamp=0) == plain
    assert orvantide.calendar_file(["02025"], timestamp=0, sundays=None, ascension=None,
                                   celebrations=None, next=None) == plain
    assert orvantide.day_of(2027, 3, 7, ascension=None) == orvantide.day_of(2027, 3, 7)


def test_the_package_shows_only_what_it_offers():
    shown = set(dir(orvantide))
    assert not shown & {"Dict", "Literal", "Optional", "cast", "re", "time", "operator"}
    assert {"FEAST_NAMES", "day_of", "calendar_file", "__version__"} <= shown
    assert set(orvantide.__all__) <= shown and "FEAST_NAMES" in orvantide.__all__
    assert not hasattr(orvantide._orvantide, "nothing")


def test_the_last_day_of_every_long_month():
    for month in (1, 3, 5, 7, 8, 10, 12):
        assert orvantide.day_of(2027, month, 31).date == f"2027-{month:02d}-31"


def test_a_diocese_keeps_the_ascension_as_its_province():
    assert orvantide.day_of(2027, 5, 6, diocese="boston").celebration.key == "ascension_of_the_lord"
    assert orvantide.day_of(2027, 5, 6, diocese="chicago").obligation is False
    assert orvantide.day_of(2027, 5, 9, diocese="chicago").celebration.key == \
        "ascension_of_the_lord"
    assert orvantide.days_of(2027, diocese="chicago") == orvantide.days_of(2027, ascension="sunday")
    assert orvantide.calendar_file([2027], diocese="chicago", timestamp=0) == \
        command("orvantide-ics", ["--diocese=chicago", "2027"], "0").stdout.decode()
    assert orvantide.DIOCESES[0] == orvantide.Diocese("anchorage-juneau", "Anchorage-Juneau",
                                                      "Anchorage-Juneau")
    assert len(orvantide.DIOCESES) == 175


@pytest.mark.parametrize("call, kind, message", [
    (lambda: orvantide.day_of(2027, 5, 6, diocese="bostn"), ValueError,
     "'bostn' is not a diocese of the United States (the closest: boston); "
     "orvantide.DIOCESES names them"),
    (lambda: orvantide.days_of(2027, diocese="zz"), ValueError,
     "'zz' is not a diocese of the United States; orvantide.DIOCESES names them"),
    (lambda: orvantide.day_of(2027, 5, 6, diocese="boston", ascension="sunday"), TypeError,
     "give the ascension or the diocese, not both"),
    (lambda: orvantide.calendar_file([2027], diocese=5), TypeError,
     "the diocese must be a str, not int"),
])
def test_a_diocese_refused(call, kind, message):
    with pytest.raises(kind) as raised:
        call()
    assert str(raised.value) == message


PARISH = (SOURCE / "doc" / "st-patrick.toml").read_text()


def test_a_parish_keeps_its_own_calendar(tmp_path):
    path = tmp_path / "parish.toml"
    path.write_text(PARISH)
    parish = orvantide.read_proper_calendar(path)
    assert (parish.name, parish.diocese) == ("St. Patrick's Church", "boston")
    assert orvantide.day_of(2024, 3, 18, proper=parish).celebration == orvantide.Celebration(
        "title_of_the_church", "Saint Patrick, Bishop, Title of the Church", "solemnity", "white")
    # Its diocese's Ascension, unless asked otherwise.
    assert orvantide.day_of(2027, 5, 6, proper=parish).celebration.key == "ascension_of_the_lord"
    assert orvantide.day_of(2027, 5, 6, proper=parish, ascension="sunday").celebration.key != \
        "ascension_of_the_lord"
    for arguments, options in ((["2024"], {}), (["--celebrations=feasts", "2024"],
                                                {"celebrations": "feasts"})):
        assert orvantide.calendar_file([2024], proper=parish, timestamp=0, **options) == \
            command("orvantide-ics", [f"--proper={path}", *arguments], "0").stdout.decode()
    lines = command("orvantide-day", ["--json", f"--proper={path}", "2024"]).stdout.decode()
    assert [json.loads(line)["celebration"] for line in lines.splitlines()] == \
        [day.celebration and vars(day.celebration)
         for day in orvantide.days_of(2024, proper=parish)]


@pytest.mark.parametrize("text", [
    PARISH.replace("title_of_church", "titular"),
    PARISH.replace('"03-17"', '"02-30"'),
    PARISH.replace("color", "colour"),
    PARISH.replace("first_year = 1910", "first_year = 2030\nlast_year = 2029"),
    PARISH.replace("name = ", "name = = "),
    PARISH.replace("boston", "bostn"),
])
def test_a_bad_file_is_refused_as_the_commands_refuse_it(tmp_path, text):
    path = tmp_path / "parish.toml"
    path.write_text(text)
    refused = command("orvantide-day", [f"--proper={path}", "2027"])
    assert refused.returncode == 2
    with pytest.raises(ValueError) as raised:
        orvantide.read_proper_calendar(str(path))
    # The same refusal, but at the number of the celebration, or for a file
    # that is not TOML in tomllib's words, where toml++ names a line and column.
    said = re.fullmatch(r"orvantide-day: ([^:]+):(\d+):(\d+): (.*)\n", refused.stderr.decode())
    assert said and said.group(1) == str(path)
    if "not TOML" in said.group(4):
        assert re.fullmatch(f"{re.escape(str(path))}:{said.group(2)}:{said.group(3)}: the file "
                            "is not TOML: .+", str(raised.value))
        return
    place = re.fullmatch(r"([^:]+)(?:: celebration (\d+))?: (.*)", str(raised.value))
    assert place and place.group(1) == str(path) and place.group(3) == said.group(4)
    number = "".join(text.splitlines(True)[:int(said.group(2))]).count("[[celebration]]")
    assert place.group(2) == (str(number) if number else None)


def test_a_proper_calendar_of_the_wrong_kind_or_no_file(tmp_path):
    with pytest.raises(FileNotFoundError):
        orvantide.read_proper_calendar(tmp_path / "none.toml")
    with pytest.raises(TypeError, match="proper must be a ProperCalendar, not str"):
        orvantide.day_of(2027, 1, 1, proper="parish.toml")
    large = tmp_path / "large.toml"
    large.write_bytes(b"#" * (1024 * 1024 + 1))
    with pytest.raises(ValueError, match="the file is larger than 1 MiB"):
        orvantide.read_proper_calendar(large)


@pytest.mark.parametrize("name", ["ordo-2025-2026.tsv", "ordo-edges.tsv"])
def test_day_of_is_the_written_out_ordos_day(name):
    for number, line in enumerate((SOURCE / "tests" / "data" / name).read_text().splitlines(), 1):
        if not line or line.startswith("#"):
            continue
        date, *written = line.split("\t")
        year, month, day = map(int, date.split("-"))
        today = orvantide.day_of(year, month, day)
        kept = today.celebration
        offered = " | ".join(f"{each.rank} {each.color} {each.key}: {each.title}"
                             for each in today.optional)
        told = [kept.key, kept.title, kept.rank, kept.color or "none",
                "obligation" if today.obligation else "-"] + ([offered] if offered else [])
        assert told == written, f"{name}:{number}"


@pytest.mark.parametrize("lang", ["es", "es-US", "ES-mx"])
def test_spanish_is_the_commands_spanish(lang):
    lines = command("orvantide-day", ["--json", f"--lang={lang}", "2025"]).stdout.decode()
    expected = [json.loads(line) for line in lines.splitlines()]
    got = [dict(vars(day), feasts=list(day.feasts),
                celebration=day.celebration and vars(day.celebration),
                optional=[vars(offered) for offered in day.optional],
                feasts_kept=[vars(kept) for kept in day.feasts_kept])
           for day in orvantide.days_of(2025, lang=lang)]
    assert got == expected
    assert orvantide.day_of(2025, 6, 29, lang=lang).celebration.title == \
        "San Pedro y San Pablo, apóstoles"
    assert orvantide.calendar_file([2027], celebrations="feasts", timestamp=0, lang=lang) == \
        command("orvantide-ics", [f"--lang={lang}", "--celebrations=feasts", "2027"],
                "0").stdout.decode()


@pytest.mark.parametrize("call, kind, message", [
    (lambda: orvantide.day_of(2027, 1, 1, lang="fr"), ValueError,
     "'fr' is not a language: en (English) or es (Spanish)"),
    (lambda: orvantide.calendar_file([2027], lang=1), TypeError, "lang must be a str, not int"),
])
def test_a_language_refused(call, kind, message):
    with pytest.raises(kind) as raised:
        call()
    assert str(raised.value) == message
