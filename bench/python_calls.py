#!/usr/bin/python3
"""What a call into the Python package costs: orvantide.feasts_of over
every year 1..99999 beside an empty call into the same extension over the
same years, and the extension's own feasts call (no dataclasses: the
rows' dates as bytes);
feasts_of over the Gregorian years 1583..9999 beside a script that computes
Easter and the report's eleven rows that hang on it with dateutil
(as a program without this package would); and orvantide.days_of over a
century beside orvantide-day --json writing the same days to /dev/null,
measured in one run, best of five. Run with a Python that has the wheel
installed, from the project's folder:

    build/python-venv/bin/python bench/python_calls.py
"""
import datetime
import pathlib
import operator
import subprocess
import sys
import time

import orvantide
from dateutil.easter import easter
from orvantide import _orvantide

YEARS = range(1, 100000)


def best(function, years=YEARS):
    """The best of five runs of `function` over `years`, in seconds a year."""
    times = []
    for _ in range(5):
        start = time.perf_counter()
        for year in years:
            function(year)
        times.append(time.perf_counter() - start)
    return min(times) / len(years)


CENTURY = range(2000, 2100)
DAY_PROGRAM = pathlib.Path(__file__).resolve().parent.parent / "build" / "orvantide-day"


def best_of_century(function):
    times = []
    for _ in range(5):
        start = time.perf_counter()
        function()
        times.append(time.perf_counter() - start)
    return min(times) / len(CENTURY)


# The report's eleven rows that hang on Easter, as a script of its own would
# write them: Ash Wednesday to the Immaculate Heart of Mary.
FROM_EASTER = [datetime.timedelta(days=days)
               for days in (-46, -7, -3, -2, 0, 39, 49, 56, 63, 68, 69)]
GREGORIAN_YEARS = range(1583, 10000)


def dateutil_script(year):
    sunday = easter(year)
    return [sunday + days for days in FROM_EASTER]


def main():
    if sys.argv[1:] == ["--feasts"]:
        # For bench/run: feasts_of and the dateutil script, in ns a year.
        print(f"{best(orvantide.feasts_of, GREGORIAN_YEARS) * 1e9:.0f} "
              f"{best(dateutil_script, GREGORIAN_YEARS) * 1e9:.0f}")
        return
    if sys.argv[1:] == ["--days"]:
        # For bench/run: the two figures of days_of alone, in us a year.
        native = best_of_century(lambda: subprocess.run(
            [DAY_PROGRAM, "--json", *map(str, CENTURY)], stdout=subprocess.DEVNULL, check=True))
        days = best_of_century(lambda: all(orvantide.days_of(year) for year in CENTURY))
        print(f"{days * 1e6:.0f} {native * 1e6:.0f}")
        return
    # A call into a C function that does nothing with its year: the cost
    # of a call alone.
    empty = best(operator.index)
    raw = best(_orvantide.feasts)
    full = best(orvantide.feasts_of)
    print(f"empty call into C:             {empty * 1e9:7.0f} ns a year")
    print(f"_orvantide.feasts (bytes):     {raw * 1e9:7.0f} ns a year, "
          f"{raw / empty:.1f} x the empty call")
    print(f"orvantide.feasts_of:           {full * 1e9:7.0f} ns a year, "
          f"{full / empty:.1f} x the empty call")
    gregorian = best(orvantide.feasts_of, GREGORIAN_YEARS)
    script = best(dateutil_script, GREGORIAN_YEARS)
    print(f"Easter and offsets by dateutil:{script * 1e9:7.0f} ns a year (1583..9999)")
    print(f"orvantide.feasts_of:           {gregorian * 1e9:7.0f} ns a year (1583..9999), "
          f"{gregorian / script:.2f} x the dateutil script")
    native = best_of_century(lambda: subprocess.run(
        [DAY_PROGRAM, "--json", *map(str, CENTURY)], stdout=subprocess.DEVNULL, check=True))
    days = best_of_century(lambda: all(orvantide.days_of(year) for year in CENTURY))
    print(f"orvantide-day --json:          {native * 1e6:7.0f} us a year")
    print(f"orvantide.days_of:             {days * 1e6:7.0f} us a year, "
          f"{days / native:.1f} x orvantide-day --json")


if __name__ == "__main__":
    main()
