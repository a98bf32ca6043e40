# The extension module behind the orvantide package.
from typing import List, Literal, Optional, Tuple, Union

from . import Color, Keeping, Letter, Rank, Season, Weekday

FIRST_YEAR: int
LAST_YEAR: int
FIRST_CALENDAR_YEAR: int
LAST_CALENDAR_YEAR: int
LAST_TIME_STAMP: int
MOST_NEXT_YEARS: int
MOST_PROPER_FILE_BYTES: int
CELEBRATIONS_WORDS: Tuple[str, ...]

def feast_names() -> Tuple[Tuple[str, str], ...]: ...
def feasts(year: int, /) -> Tuple[int, bytes, int, Optional[str]]: ...
def report(year: int, /) -> str: ...
def dioceses() -> Tuple[Tuple[str, str, str], ...]: ...
def diocese(key: str, /) -> Union[bool, Tuple[str, ...]]: ...
_Celebration = Tuple[str, str, Rank, Optional[Color]]
def proper(document: object, name: str, size: int, error: Optional[Tuple[int, int, str]],
           /) -> Tuple[object, str, Optional[str]]: ...
def language(tag: str, /) -> int: ...
def days(year: int, month: int, day: int, ascension_sunday: bool, proper: object = None,
         spanish: bool = False, /) -> List[Tuple[
    str, Weekday, Season, Optional[int], Optional[str], Optional[Color], Optional[Letter],
    Optional[Literal["I", "II"]], Tuple[str, ...], Optional[_Celebration],
    Tuple[_Celebration, ...], Optional[bool],
    Optional[Tuple[Tuple[Keeping, Optional[str]], ...]]]]: ...
def calendar(spans: Tuple[Tuple[int, int], ...], next: int, now: int, ascension_sunday: bool,
             sundays: bool, celebrations: int, proper: object = None, spanish: bool = False,
             /) -> Tuple[str, int, int, Optional[str]]: ...
