// orvantide: the movable feasts of the Roman Catholic calendar as kept in the
// United States, for any year from 1 to 99999, from the same C++ as the
// orvantide program, compiled to WebAssembly and carried inside this file.
// The module is compiled and instantiated when this file is imported, so
// every function is synchronous.

const MODULE = "@ORVANTIDE_MODULE_BASE64@";

// What the command's messages say before and after what is wrong.
const COMMAND = "orvantide-ics: ";
const SEE_HELP = " (see orvantide-ics --help)";

const bytes = Uint8Array.from(atob(MODULE), (c) => c.charCodeAt(0));
const { exports: wasm } = new WebAssembly.Instance(new WebAssembly.Module(bytes), {});
wasm._initialize();

const encoder = new TextEncoder();
const decoder = new TextDecoder();
const memory = () => new Uint8Array(wasm.memory.buffer);
const text = (at, size) => decoder.decode(memory().subarray(at, at + size));

// The facts, as the module's code has them.
const FEAST_COUNT = wasm.feast_count();
const FEAST_NAMES = Object.freeze(Array.from({ length: FEAST_COUNT },
                                             (_, row) => text(wasm.feast_name(row), wasm.feast_name_size(row))));
const FIRST_YEAR = wasm.first_year();
const LAST_YEAR = wasm.last_year();
const LAST_TIME_STAMP = wasm.last_time_stamp();
const MOST_ARGUMENTS = wasm.most_arguments();

function checkYear(year) {
    if (typeof year !== "number" || !Number.isInteger(year)) {
        throw new TypeError(`the year must be an integer, not ${String(year)}`);
    }
    if (year < FIRST_YEAR || year > LAST_YEAR) {
        throw new RangeError(`${year} is not a year from ${FIRST_YEAR} to ${LAST_YEAR}`);
    }
}

/** The feasts of a year: see index.d.ts. */
export function feastsOf(year) {
    checkYear(year);
    const at = wasm.feasts_of(year) / 4;
    // The year, each row's month and day, the weekday of Christmas, whether
    // the letters show, and the two letters.
    const numbers = new Int32Array(wasm.memory.buffer).subarray(at, at + 1 + 2 * FEAST_COUNT + 4);
    const feasts = FEAST_NAMES.map((name, row) => ({
        name, month: numbers[1 + 2 * row], day: numbers[2 + 2 * row] }));
    const [christmasWeekday, hasLetters, inProgress, adventBegins] =
        numbers.subarray(1 + 2 * FEAST_COUNT);
    return {
        year: numbers[0],
        feasts,
        christmasWeekday,
        letters: hasLetters ? { inProgress: String.fromCharCode(inProgress),
                                adventBegins: String.fromCharCode(adventBegins) } : null,
    };
}

/** The report of a year as the orvantide program prints it: see index.d.ts. */
export function reportText(year) {
    checkYear(year);
    const size = wasm.write_report(year);
    return text(wasm.report_text(), size);
}

// The options of dayOf and daysOf, and their values.
function ascensionSunday(options, name) {
    if (options === undefined || options === null) return false;
    if (typeof options !== "object") {
        throw new TypeError(`the options of ${name} must be an object, not ${typeof options}`);
    }
    for (const key of Object.keys(options)) {
        if (key !== "ascension") {
            throw new TypeError(`${name} has no option ${JSON.stringify(key)}: its one option is ascension`);
        }
    }
    const { ascension } = options;
    if (ascension !== undefined && ascension !== "thursday" && ascension !== "sunday") {
        throw new RangeError(`the ascension must be "thursday" or "sunday", not ${String(ascension)}`);
    }
    return ascension === "sunday";
}

// The JSON lines of orvantide-day --json, with their keys in camelCase.
const camelCase = (key) => key.replace(/_(.)/g, (_, letter) => letter.toUpperCase());
function days(year, month, day, sunday) {
    const size = wasm.write_days(year, month, day, sunday ? 1 : 0);
    return text(wasm.days_text(), size).trimEnd().split("\n").map((line) =>
        Object.fromEntries(Object.entries(JSON.parse(line)).map(([key, value]) => [camelCase(key), value])));
}

/** A day's place in the liturgical year: see index.d.ts. */
export function dayOf(year, month, day, options) {
    checkYear(year);
    for (const [name, value] of [["month", month], ["day", day]]) {
        if (typeof value !== "number" || !Number.isInteger(value)) {
            throw new TypeError(`the ${name} must be an integer, not ${String(value)}`);
        }
    }
    if (!wasm.civil_date(year, month, day)) {
        throw new RangeError(`${year}-${month}-${day} is not a day of the calendar`);
    }
    return days(year, month, day, ascensionSunday(options, "dayOf"))[0];
}

/** Every day of a year: see index.d.ts. */
export function daysOf(year, options) {
    checkYear(year);
    return days(year, 0, 0, ascensionSunday(options, "daysOf"));
}

/** A calendar file as orvantide-ics writes it: see index.d.ts. */
export function calendarFile(years, options = {}) {
    if (!Array.isArray(years)) {
        throw new TypeError("the years must be an array of numbers and strings");
    }
    for (const year of years) {
        if (typeof year !== "number" && typeof year !== "string") {
            throw new TypeError(`a year must be a number or a string, not ${typeof year}`);
        }
    }
    const { timestamp, next, ascension, sundays } = options ?? {};
    if (sundays !== undefined && typeof sundays !== "boolean") {
        throw new TypeError(`sundays must be true or false, not ${String(sundays)}`);
    }
    if (timestamp !== undefined && (typeof timestamp !== "number" || !Number.isInteger(timestamp) ||
                                    timestamp < 0 || timestamp > LAST_TIME_STAMP)) {
        throw new TypeError(`the timestamp must be a whole number of seconds from 1970 to 9999, ` +
                            `not ${String(timestamp)}`);
    }
    // The options first, then "--": a year given as "--help" is refused as
    // a year, as the command refuses it after "--".
    const args = [];
    if (next !== undefined) args.push("--next", String(next));
    if (ascension !== undefined) args.push(`--ascension=${String(ascension)}`);
    if (sundays) args.push("--sundays");
    args.push("--", ...years.map(String));
    const words = args.map((word) => encoder.encode(word + "\0"));
    const size = words.reduce((sum, word) => sum + word.length, 0);
    if (args.length > MOST_ARGUMENTS || size > wasm.argument_room()) {
        throw new RangeError("too many years for one calendar file: name them as ranges");
    }
    let at = wasm.argument_space();
    for (const word of words) {
        memory().set(word, at);
        at += word.length;
    }
    const now = timestamp ?? Math.floor(Date.now() / 1000);
    const status = wasm.run_calendar(args.length, now);
    if (status !== 0) {
        const message = text(wasm.message_text(), wasm.message_size()).trim()
            .replace(COMMAND, "").replace(SEE_HELP, "");
        throw status === 2 ? new RangeError(message) : new Error(message);
    }
    return text(wasm.calendar_text(), wasm.calendar_size());
}
