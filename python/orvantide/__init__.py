"""The movable feasts of the Roman Catholic calendar as kept in the United
States, for any year from 1 to 99999, from the same C++ as the orvantide
programs.

feasts_of(year) gives the eighteen feasts of the report, the letters of the
liturgical year and the weekday of Christmas; report_text(year) the report
exactly as the orvantide program prints it; calendar_file(years, ...) the
iCalendar file exactly as orvantide-ics writes it; day_of(year, month, day)
and days_of(year) a day's place in the liturgical year, as orvantide-day
--json gives it. read_proper_calendar(path) reads a parish's or diocese's
own calendar from its TOML file, which proper= then takes.

Dates are those of the civil calendar: Julian up to 4 October 1582 and
Gregorian from 15 October 1582; Easter follows the Julian computus up to
1752 and the Gregorian one after. So they are not datetime.date values.

A value of the wrong type (a bool among them) raises TypeError; a year or
date out of range ValueError.
"""
from __future__ import annotations

import dataclasses as _dataclasses
import importlib.metadata as _metadata
import operator as _operator
import os as _os
import re as _re
import time as _time
import tomllib as _tomllib
from typing import Dict as _Dict
from typing import Literal, Optional, Sequence, Tuple, Union
from typing import cast as _cast

from . import _orvantide

__version__: str = _metadata.version("orvantide")

__all__ = ["DIOCESES", "FEAST_NAMES", "Celebration", "Diocese", "Feast", "FeastKept",
           "FeastYear", "Letters", "LiturgicalDay", "ProperCalendar", "calendar_file", "day_of",
           "days_of", "feasts_of", "read_proper_calendar", "report_text"]


def __dir__() -> list[str]:
    # What the package offers, and not the names its annotations use.
    return sorted(__all__ + ["__version__", "Color", "Keeping", "Letter", "Rank", "Season",
                             "Weekday"])

_ROWS: Tuple[Tuple[str, str], ...] = _orvantide.feast_names()
FEAST_NAMES: Tuple[str, ...] = tuple(name for name, _ in _ROWS)


@_dataclasses.dataclass(frozen=True)
class Feast:
    """One row of a year's report: a feast's name, as the report prints it,
    its month (1 to 12) and day, and its stable key ("easter_sunday",
    "st_joseph"), which stays the same whatever its name becomes."""

    name: str
    month: int
    day: int
    key: str


@_dataclasses.dataclass(frozen=True)
class Letters:
    """The letters of the Sunday reading cycle: the year of readings in
    progress, begun by the previous Advent I, and the one this year's
    Advent I begins ("A", "B" or "C")."""

    in_progress: Letter
    advent_begins: Letter


@_dataclasses.dataclass(frozen=True)
class FeastYear:
    """The feasts of one year: the eighteen in report order (not date order),
    the weekday of Christmas (0 = Sunday) and the letters, from 1968 on."""

    year: int
    feasts: Tuple[Feast, ...]
    christmas_weekday: int
    letters: Optional[Letters]


# The values the model gives these fields, for type checkers (as index.d.ts
# has them for TypeScript).
Season = Literal["advent", "christmas", "ordinary", "lent", "triduum", "easter"]
Color = Literal["violet", "white", "green", "red", "rose"]
Weekday = Literal["Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"]
Rank = Literal["solemnity", "feast", "memorial", "optional_memorial", "commemoration", "sunday",
               "weekday", "triduum"]
Letter = Literal["A", "B", "C"]
Keeping = Literal["here", "elsewhere", "offered", "not_kept"]


@_dataclasses.dataclass(frozen=True)
class Celebration:
    """A celebration of a day: key (stable, snake_case, such as
    "peter_and_paul_apostles"), title (as the Roman Missal used in the United
    States gives it), rank (solemnity, feast, memorial, optional_memorial,
    commemoration, sunday, weekday, triduum) and color (None on Holy
    Saturday)."""

    key: str
    title: str
    rank: Rank
    color: Optional[Color]


@_dataclasses.dataclass(frozen=True)
class FeastKept:
    """Where a report feast's celebration is kept: keeping ("here";
    "elsewhere", on the date `on`, "YYYY-MM-DD"; "offered", as an optional
    memorial; "not_kept", impeded that year) and on (None but elsewhere)."""

    keeping: Keeping
    on: Optional[str]


@_dataclasses.dataclass(frozen=True)
class LiturgicalDay:
    """A day's place in the liturgical year, as orvantide-day --json gives
    it: date ("2027-03-07"), weekday ("Sunday" .. "Saturday"), season
    (advent, christmas, ordinary, lent, triduum, easter), week (None at
    Christmas, in the Triduum, on Pentecost and every day of 1583..1752),
    sunday (the Proper of Time's Sunday's name, whatever is celebrated),
    color (the kept celebration's from 1970: violet, white, green, red, rose;
    None on Holy Saturday), sunday_cycle (A, B, C from 1968 on),
    weekday_cycle (I, II in Ordinary Time from 1968 on), feasts (the
    report's on that date), celebration (the one kept, from 1970; else None),
    optional (those offered beside it), obligation (whether it is a holy
    day of obligation in the United States; None before 1970) and
    feasts_kept (for each feast, where its celebration is kept; None before
    1970)."""

    date: str
    weekday: Weekday
    season: Season
    week: Optional[int]
    sunday: Optional[str]
    color: Optional[Color]
    sunday_cycle: Optional[Letter]
    weekday_cycle: Optional[Literal["I", "II"]]
    feasts: Tuple[str, ...]
    celebration: Optional[Celebration]
    optional: Tuple[Celebration, ...]
    obligation: Optional[bool]
    feasts_kept: Optional[Tuple[FeastKept, ...]]


def _integer(value: object, what: str) -> int:
    # Whatever Python takes as an int (an IntEnum, numpy's integers: their
    # __index__), but a bool, which is never a year.
    if isinstance(value, bool):
        raise TypeError(f"{what} must be an int, not bool")
    try:
        return _operator.index(value)  # type: ignore[arg-type]
    except TypeError:
        raise TypeError(f"{what} must be an int, not {type(value).__name__}") from None


def _year(year: object) -> int:
    value = _integer(year, "the year")
    if not _orvantide.FIRST_YEAR <= value <= _orvantide.LAST_YEAR:
        raise ValueError(f"{value} is not a year from {_orvantide.FIRST_YEAR} to "
                         f"{_orvantide.LAST_YEAR}")
    return value


def _on_sunday(ascension: object) -> bool:
    # None is an option's default, as in every face.
    if ascension is None:
        return False
    if ascension == "thursday" or ascension == "sunday":
        return ascension == "sunday"
    if isinstance(ascension, str):
        raise ValueError(f'the ascension must be "thursday" or "sunday", not {ascension!r}')
    raise TypeError(f"the ascension must be a str, not {type(ascension).__name__}")


@_dataclasses.dataclass(frozen=True)
class Diocese:
    """A Latin-rite diocese or archdiocese of the United States: key (the
    name diocese= takes, its see's in lowercase with hyphens, such as
    "new-york"), name ("New York") and province (its metropolitan see's
    name)."""

    key: str
    name: str
    province: str


DIOCESES: Tuple[Diocese, ...] = tuple(Diocese(*each) for each in _orvantide.dioceses())


@_dataclasses.dataclass(frozen=True)
class ProperCalendar:
    """A parish's or diocese's own calendar, as read_proper_calendar reads
    it from its file: its name, and the key of the diocese it is in (None
    for the calendar of the United States)."""

    name: str
    diocese: Optional[str]
    _calendar: object = _dataclasses.field(repr=False, compare=False)


def read_proper_calendar(path: Union[str, "_os.PathLike[str]"]) -> ProperCalendar:
    """The proper calendar of the TOML file at `path`, in the format
    orvantide-day --proper reads (doc/proper-calendar.md). A file that
    cannot be read raises OSError; one the format refuses ValueError, with
    the same words as the commands ("parish.toml:8:8: kind 'titular' is not
    a kind: ...")."""
    if not isinstance(path, (str, _os.PathLike)):
        raise TypeError(f"the path must be a str or os.PathLike, not {type(path).__name__}")
    name = _os.fspath(path)
    if not isinstance(name, str):
        raise TypeError("the path must be a str, not bytes")
    with open(name, "rb") as file:
        data = file.read(_orvantide.MOST_PROPER_FILE_BYTES + 1)
    document: object = None
    error: Optional[Tuple[int, int, str]] = None
    if len(data) <= _orvantide.MOST_PROPER_FILE_BYTES:
        try:
            document = _tomllib.loads(data.decode("utf-8"))
        except UnicodeDecodeError as wrong:
            before = data[:wrong.start]
            error = (before.count(b"\n") + 1, wrong.start - before.rfind(b"\n"),
                     "not UTF-8")
        except _tomllib.TOMLDecodeError as wrong:
            # "Invalid value (at line 1, column 8)": tomllib's words, and
            # where it says.
            found = _re.fullmatch(r"(.*) \(at line (\d+), column (\d+)\)", str(wrong), _re.S)
            error = ((int(found.group(2)), int(found.group(3)), found.group(1)) if found
                     else (1, 1, str(wrong)))
    calendar, named, diocese = _orvantide.proper(document, name, len(data), error)
    return ProperCalendar(named, diocese, calendar)


def _spanish(lang: object) -> bool:
    # Whether `lang`, a BCP 47 tag ("es", "es-US"), asks for Spanish.
    if lang is None:
        return False
    if not isinstance(lang, str):
        raise TypeError(f"lang must be a str, not {type(lang).__name__}")
    found = _orvantide.language(lang)
    if found < 0:
        raise ValueError(f"{lang[:24]!r} is not a language: en (English) or es (Spanish)")
    return bool(found == 1)


def _calendar_of(proper: object) -> object:
    # The extension's calendar of a ProperCalendar, or None.
    if proper is None:
        return None
    if not isinstance(proper, ProperCalendar):
        raise TypeError(f"proper must be a ProperCalendar, not {type(proper).__name__}")
    return proper._calendar


def _sunday_in(ascension: object, diocese: object, proper: object = None) -> bool:
    # The Ascension's day, as asked or as the diocese's calendar keeps it,
    # else as the proper calendar's diocese keeps it.
    if diocese is None and ascension is None and isinstance(proper, ProperCalendar):
        diocese = proper.diocese
    if diocese is None:
        return _on_sunday(ascension)
    if ascension is not None:
        raise TypeError("give the ascension or the diocese, not both")
    if not isinstance(diocese, str):
        raise TypeError(f"the diocese must be a str, not {type(diocese).__name__}")
    answer = _orvantide.diocese(diocese)
    if isinstance(answer, bool):
        return answer
    closest = f" (the closest: {', '.join(answer)})" if answer else ""
    raise ValueError(f"{diocese[:24]!r} is not a diocese of the United States{closest}; "
                     "orvantide.DIOCESES names them")


# Equal feasts and letters are one object: the rows fall on the same dates
# in many years (a few hundred sets of dates in all of them), so a call
# takes the feasts made for the same dates before and builds only the year,
# which is most of what a call would cost. The values are frozen, so sharing
# them changes nothing a caller can see but `is`; two threads making the
# same one at once make two equal values.
_FEASTS_ON: _Dict[bytes, Tuple[Feast, ...]] = {}
_LETTERS_MADE: _Dict[str, Letters] = {}


def _feasts_on(dates: bytes) -> Tuple[Feast, ...]:
    made = _FEASTS_ON[dates] = tuple(Feast(name, dates[2 * row], dates[2 * row + 1], key)
                                     for row, (name, key) in enumerate(_ROWS))
    return made


def _letters(letters: str) -> Letters:
    made = _LETTERS_MADE[letters] = Letters(_cast(Letter, letters[0]), _cast(Letter, letters[1]))
    return made


def feasts_of(year: int) -> FeastYear:
    """The feasts of `year` (1 to 99999)."""
    given, dates, weekday, letters = _orvantide.feasts(_year(year))
    return FeastYear(given, _FEASTS_ON.get(dates) or _feasts_on(dates), weekday,
                     None if letters is None else _LETTERS_MADE.get(letters) or _letters(letters))


def report_text(year: int) -> str:
    """The report of `year` (1 to 99999) exactly as the orvantide program
    prints it after the prompt that reads that year, up to the next prompt."""
    return str(_orvantide.report(_year(year)))


# Equal celebrations are one object too, for the same reason: a year's days
# keep a few hundred celebrations, most of them again in every year.
_CELEBRATION_MADE: _Dict[Tuple[str, str, Rank, Optional[Color]], Celebration] = {}


def _celebration(fields: Tuple[str, str, Rank, Optional[Color]]) -> Celebration:
    made = _CELEBRATION_MADE.get(fields)
    if made is None:
        made = _CELEBRATION_MADE[fields] = Celebration(*fields)
    return made


# A frozen dataclass sets each field through object.__setattr__, which is
# most of what a day costs; the days are made as their __init__ would make
# them, their fields put in place at once (the same objects, equal, hashed
# and shown alike).
_DAY_FIELDS = tuple(field.name for field in _dataclasses.fields(LiturgicalDay))
_KEPT_MADE: _Dict[Tuple[str, Optional[str]], FeastKept] = {}


def _feast_kept(fields: Tuple[Keeping, Optional[str]]) -> FeastKept:
    made = _KEPT_MADE.get(fields)
    if made is None:
        made = _KEPT_MADE[fields] = FeastKept(*fields)
    return made


def _day(values: Tuple[object, ...]) -> LiturgicalDay:
    made = object.__new__(LiturgicalDay)
    made.__dict__.update(zip(_DAY_FIELDS, values))
    return made


def _days(year: int, month: int, day: int, on_sunday: bool,
          proper: object = None, spanish: bool = False) -> Tuple[LiturgicalDay, ...]:
    return tuple(
        _day((date, weekday, season, week, sunday, color, sunday_cycle, weekday_cycle,
              feasts, None if kept is None else _celebration(kept),
              tuple([_celebration(each) for each in offered]), obligation,
              None if feasts_kept is None else tuple([_feast_kept(each) for each in feasts_kept])))
        for (date, weekday, season, week, sunday, color, sunday_cycle, weekday_cycle, feasts, kept,
             offered, obligation, feasts_kept)
        in _orvantide.days(year, month, day, on_sunday, _calendar_of(proper), spanish))


def day_of(year: int, month: int, day: int, *,
           ascension: Optional[Literal["thursday", "sunday"]] = None,
           diocese: Optional[str] = None,
           proper: Optional[ProperCalendar] = None,
           lang: Optional[str] = None) -> LiturgicalDay:
    """The place of `year`-`month`-`day` in the liturgical year: a date of
    the civil calendar (not 30 February, not 5..14 October 1582) of a year
    from 1 to 99999. With ascension="sunday" the Ascension is kept on the
    Sunday after its Thursday (the default, "thursday", as the report has
    it); with diocese= (a key of DIOCESES), as that diocese keeps it. With
    proper= (read_proper_calendar's), the day the parish or diocese keeps,
    its Ascension its diocese's unless ascension= or diocese= says. With
    lang="es" (a BCP 47 tag: "es-US" too), the titles and the Sunday's name
    are Spanish; keys and values stay as they are."""
    year = _year(year)
    month = _integer(month, "the month")
    day = _integer(day, "the day")
    # The extension takes C ints: a month or day past them is no day at all.
    if not 1 <= month <= 12 or not 1 <= day <= 31:
        raise ValueError(f"{year}-{month}-{day} is not a day of the calendar")
    return _days(year, month, day, _sunday_in(ascension, diocese, proper), proper,
                 _spanish(lang))[0]


def days_of(year: int, *, ascension: Optional[Literal["thursday", "sunday"]] = None,
            diocese: Optional[str] = None,
            proper: Optional[ProperCalendar] = None,
            lang: Optional[str] = None) -> Tuple[LiturgicalDay, ...]:
    """Every day of `year` (1 to 99999), in order, as day_of gives each."""
    return _days(_year(year), 0, 0, _sunday_in(ascension, diocese, proper), proper,
                 _spanish(lang))


# A year as a str: digits, or two runs of them joined by one hyphen.
_YEAR_TEXT = _re.compile(r"([0-9]+)(?:-([0-9]+))?")

# Beyond any year, so that the extension's 64-bit values hold every int
# given: the check of the range is the model's.
_FAR = 10**15


def _near(value: int) -> int:
    return max(-_FAR, min(_FAR, value))


def _digits(text: str) -> int:
    # A run of digits as its value, one of more digits than any year being
    # beyond every year (without converting all of it, which CPython limits).
    digits = text.lstrip("0") or "0"
    return _FAR if len(digits) > 15 else int(digits)


def calendar_file(years: Sequence[Union[int, str]], *, next: Optional[int] = None,
                  ascension: Optional[Literal["thursday", "sunday"]] = None,
                  diocese: Optional[str] = None,
                  timestamp: Optional[int] = None, sundays: Optional[bool] = False,
                  celebrations: Optional[Literal["solemnities", "feasts", "memorials"]] = None,
                  proper: Optional[ProperCalendar] = None,
                  lang: Optional[str] = None) -> str:
    """The iCalendar file (CR LF line ends) that orvantide-ics writes for the
    same request: each of `years` a year (2027 or "2027") or a range
    ("2025-2035") from 1753 to 9999; `next` adds this year and the years
    after it (0 to 100), as --next does; `ascension` puts the Ascension on
    its Thursday or on the Sunday after; `timestamp`, seconds since 1970,
    is every event's DTSTAMP (the clock when None); `sundays` adds each
    Sunday no feast is on, as --sundays does; `celebrations` adds each day
    no feast is on whose celebration is of that rank or above, from 1970, as
    --celebrations does; `proper` (read_proper_calendar's) keeps the years
    in a parish's or diocese's own calendar, as --proper does, its Ascension
    its diocese's unless ascension= or diocese= says; `lang` ("es") writes
    the events in Spanish, as --lang does. A value of the wrong type raises
    TypeError; one the
    file cannot use (no year, a year out of range, a range reversed, a next
    that passes 9999) ValueError."""
    if isinstance(years, (str, bytes)) or not isinstance(years, Sequence):
        raise TypeError(f"the years must be a sequence of ints and strs, not "
                        f"{type(years).__name__}")
    ahead = -1 if next is None else _integer(next, "next")
    if next is not None and not 0 <= ahead <= _orvantide.MOST_NEXT_YEARS:
        raise ValueError(f"next must be a number of years from 0 to "
                         f"{_orvantide.MOST_NEXT_YEARS}, not {ahead}")
    on_sunday = _sunday_in(ascension, diocese, proper)
    calendar = _calendar_of(proper)
    spanish = _spanish(lang)
    if sundays is None:
        sundays = False
    if type(sundays) is not bool:
        raise TypeError(f"sundays must be a bool, not {type(sundays).__name__}")
    words = _orvantide.CELEBRATIONS_WORDS
    if celebrations is None:
        level = 0
    elif not isinstance(celebrations, str):
        raise TypeError(f"celebrations must be a str, not {type(celebrations).__name__}")
    elif celebrations in words[1:]:
        level = words.index(celebrations)
    else:
        raise ValueError(f'celebrations must be "solemnities", "feasts" or "memorials", not '
                         f"{celebrations[:24]!r}")
    spans = []
    shown = []
    for year in years:
        if isinstance(year, str):
            match = _YEAR_TEXT.fullmatch(year)
            if match is None:
                raise ValueError(f"{year[:24]!r} is not a year or a range of years, such as "
                                 '"2027" or "2025-2030"')
            first = _digits(match.group(1))
            spans.append((first, _digits(match.group(2)) if match.group(2) else first))
            shown.append(repr(year[:24]))
            continue
        try:
            # What operator.index takes (an IntEnum, numpy's integers), but a bool.
            value = _integer(year, "a year")
        except TypeError:
            raise TypeError(f"a year must be an int or a str, not {type(year).__name__}") from None
        spans.append((_near(value), _near(value)))
        shown.append(str(value))
    if timestamp is None:
        now = int(_time.time())
    else:
        now = _integer(timestamp, "the timestamp")
        if not 0 <= now <= _orvantide.LAST_TIME_STAMP:
            raise ValueError(f"the timestamp must be a whole number of seconds from 1970 to "
                             f"9999, not {now}")
    problem, value, index, text = _orvantide.calendar(
        tuple(spans), _near(ahead), now, on_sunday, sundays, level, calendar, spanish)
    first, last = _orvantide.FIRST_CALENDAR_YEAR, _orvantide.LAST_CALENDAR_YEAR
    if problem == "year_out_of_range":
        raise ValueError(f"{shown[index]} is not a year from {first} to {last}")
    if problem == "range_reversed":
        raise ValueError(f"the range {shown[index]} ends before it starts")
    if problem == "next_out_of_range":
        raise ValueError(f"next must be a number of years from 0 to "
                         f"{_orvantide.MOST_NEXT_YEARS}, not {ahead}")
    if problem == "next_past_last_year":
        raise ValueError(f"next: {ahead} years from {value} reach {value + ahead}, past {last}, "
                         "the last year a calendar file holds")
    if problem == "no_year":
        raise ValueError("no year given: name a year or a range, or next")
    return str(text)
