/** One row of a year's report: a feast and its date. */
export interface Feast {
    /** The feast's name exactly as the report prints it, such as "Easter Sunday". */
    name: string;
    /** The month, 1 (January) to 12. */
    month: number;
    /** The day of the month, 1 to 31. */
    day: number;
    /**
     * The row's stable key, such as "easter_sunday" or "st_joseph": the same
     * whatever its name becomes, and what the calendar file's UIDs are made of.
     */
    key: string;
}

/** The letters of the Sunday reading cycle, as the report gives them from 1968 on. */
export interface Letters {
    /** The year of readings in progress, begun by the previous Advent I. */
    inProgress: "A" | "B" | "C";
    /** The year of readings that this year's Advent I begins. */
    adventBegins: "A" | "B" | "C";
}

/** The movable feasts of one year as kept in the United States. */
export interface FeastYear {
    /** The year, 1 to 99999. */
    year: number;
    /**
     * The eighteen feasts in the report's order (which is not date order),
     * Epiphany to Holy Family. Dates are Julian up to 4 October 1582 and
     * Gregorian from 15 October 1582; Easter follows the Julian computus up
     * to 1752 and the Gregorian one after.
     */
    feasts: Feast[];
    /** The weekday of Christmas: 0 (Sunday) to 6 (Saturday). */
    christmasWeekday: number;
    /** The liturgical year's letters, for the years from 1968 on; null before. */
    letters: Letters | null;
}

/** A celebration of a day. */
export interface Celebration {
    /** Stable, lowercase snake_case, such as "peter_and_paul_apostles". */
    key: string;
    /** As the Roman Missal used in the United States gives it. */
    title: string;
    rank: "solemnity" | "feast" | "memorial" | "optional_memorial" | "commemoration" | "sunday" |
        "weekday" | "triduum";
    /** The colour of its Mass; null on Holy Saturday. */
    color: "violet" | "white" | "green" | "red" | "rose" | null;
}

/** A day's place in the liturgical year and, from 1970, what it celebrates. */
export interface LiturgicalDay {
    /** The date: the year in four digits (five past 9999), then month and day, "2027-03-07". */
    date: string;
    weekday: "Sunday" | "Monday" | "Tuesday" | "Wednesday" | "Thursday" | "Friday" | "Saturday";
    season: "advent" | "christmas" | "ordinary" | "lent" | "triduum" | "easter";
    /**
     * The week of the season: 1 to 4 in Advent, 1 to 34 in Ordinary Time, 0
     * (Ash Wednesday to the Saturday after) to 6 in Lent, 1 to 7 in Easter Time;
     * null at Christmas, in the Triduum, on Pentecost, and every day from 1583
     * to 1752, where the report's Easter is not a Sunday.
     */
    week: number | null;
    /**
     * A Sunday's name as the Roman Missal used in the United States gives it,
     * the Proper of Time's whatever is celebrated on it; null on other days.
     */
    sunday: string | null;
    /** The colour of the day's Mass (from 1970, the kept celebration's); null on Holy Saturday. */
    color: "violet" | "white" | "green" | "red" | "rose" | null;
    /** The Sunday readings' year, from 1968 on; else null. */
    sundayCycle: "A" | "B" | "C" | null;
    /** The weekday readings' year in Ordinary Time, from 1968 on; else null. */
    weekdayCycle: "I" | "II" | null;
    /** The names of the report's feasts on this date, in report order. */
    feasts: string[];
    /** The celebration kept, from 1970 (the reformed calendar); null before. */
    celebration: Celebration | null;
    /** The celebrations offered beside it: optional memorials, or commemorations. */
    optional: Celebration[];
    /** Whether it is a holy day of obligation in the United States; null before 1970. */
    obligation: boolean | null;
    /**
     * For each of `feasts`, where the calendar keeps its celebration, from 1970
     * (null before): "here"; "elsewhere", on the date `on` (St. Joseph on
     * 2008-03-15, where the report prints 19 March); "offered", as an optional
     * memorial; or "not_kept", impeded that year.
     */
    feastsKept: FeastKept[] | null;
}

/** Where a report feast's celebration is kept. */
export interface FeastKept {
    keeping: "here" | "elsewhere" | "offered" | "not_kept";
    /** The date kept on, "YYYY-MM-DD", when elsewhere; else null. */
    on: string | null;
}

/** What dayOf and daysOf take besides the date. */
export interface DayOptions {
    /** The Ascension on "thursday", as the report has it (the default), or on "sunday". */
    ascension?: "thursday" | "sunday" | null;
}

/** What calendarFile takes besides the years. */
export interface CalendarOptions {
    /**
     * Every event's DTSTAMP, in whole seconds since 1970 (0 to the end of
     * 9999), as SOURCE_DATE_EPOCH gives it to the command; without it, the
     * time of the call. The year of `next` is this time's, in UTC.
     */
    timestamp?: number | null;
    /** Adds this year and the `next` years after it (0 to 100), as --next does. */
    next?: number | null;
    /**
     * The Ascension on "thursday", as the report has it (the default), or on
     * "sunday", where most dioceses keep it, as --ascension does.
     */
    ascension?: "thursday" | "sunday" | null;
    /** Adds an event for each Sunday that no feast is on, as --sundays does. */
    sundays?: boolean | null;
    /**
     * Adds an event for each day that no feast is on whose celebration is of
     * this rank or above, from 1970, as --celebrations does: "solemnities",
     * "feasts" (and solemnities) or "memorials" (and feasts and solemnities).
     */
    celebrations?: "solemnities" | "feasts" | "memorials" | null;
}

/**
 * The feasts of `year`.
 * @throws TypeError when `year` is not an integer number.
 * @throws RangeError when it is not from 1 to 99999.
 */
export function feastsOf(year: number): FeastYear;

/**
 * The report of `year` exactly as the orvantide program prints it after the
 * prompt that reads that year, up to the next prompt (with its line ends).
 * @throws TypeError when `year` is not an integer number.
 * @throws RangeError when it is not from 1 to 99999.
 */
export function reportText(year: number): string;

/**
 * The iCalendar file (RFC 5545, CR LF line ends) that orvantide-ics writes
 * for the same request: each element a year (2027 or "2027") or a range
 * ("2025-2035"), from 1753 to 9999, as many as asked for.
 * @throws RangeError for a value of the right type that cannot be used: no
 *   year, a year out of range, a range reversed or malformed, a `next` from
 *   which the years pass 9999 or outside 0 to 100, a `timestamp` outside 1970
 *   to 9999, an `ascension` or `celebrations` not among its words.
 * @throws TypeError when `years` is not an array, an element is neither a
 *   number nor a string, or an option is of the wrong type.
 */
export function calendarFile(years: Array<number | string>, options?: CalendarOptions): string;

/**
 * The place of `year`-`month`-`day` in the liturgical year, exactly as
 * orvantide-day --json gives it, with its keys in camelCase.
 * @throws TypeError when an argument is not an integer, or the options hold a key other than ascension.
 * @throws RangeError when the year is not from 1 to 99999, the date is not one of the calendar's
 *   (30 February, 5 to 14 October 1582), or the ascension is neither "thursday" nor "sunday".
 */
export function dayOf(year: number, month: number, day: number, options?: DayOptions): LiturgicalDay;

/**
 * Every day of `year`, in order, as dayOf gives each.
 * @throws as dayOf does.
 */
export function daysOf(year: number, options?: DayOptions): LiturgicalDay[];
