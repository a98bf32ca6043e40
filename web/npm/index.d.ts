/** One row of a year's report: a feast and its date. */
export interface Feast {
    /** The feast's name exactly as the report prints it, such as "Easter Sunday". */
    name: string;
    /** The month, 1 (January) to 12. */
    month: number;
    /** The day of the month, 1 to 31. */
    day: number;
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

/** What calendarFile takes besides the years. */
export interface CalendarOptions {
    /**
     * Every event's DTSTAMP, in whole seconds since 1970 (0 to the end of
     * 9999), as SOURCE_DATE_EPOCH gives it to the command; without it, the
     * time of the call. The year of `next` is this time's, in UTC.
     */
    timestamp?: number;
    /** Adds this year and the `next` years after it (0 to 100), as --next does. */
    next?: number;
    /**
     * The Ascension on "thursday", as the report has it (the default), or on
     * "sunday", where most dioceses keep it, as --ascension does.
     */
    ascension?: "thursday" | "sunday";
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
 * for the same arguments: each element a year (2027 or "2027") or a range
 * ("2025-2035"), from 1753 to 9999.
 * @throws RangeError with the command's message for what it would refuse:
 *   no year, a year out of range, a range reversed or malformed, an unusable
 *   `next` or `ascension`.
 * @throws TypeError when `years` is not an array, an element is neither a
 *   number nor a string, or `timestamp` is not a whole number of seconds
 *   from 1970 to 9999.
 */
export function calendarFile(years: Array<number | string>, options?: CalendarOptions): string;
