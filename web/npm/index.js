// orvantide: the movable feasts of the Roman Catholic calendar as kept in the
// United States, for any year from 1 to 99999, from the same C++ as the
// orvantide program, compiled to WebAssembly and carried inside this file.
// The module is compiled and instantiated when this file is loaded, so
// every function is synchronous. The package makes of this one source an
// ES module and a CommonJS one (make_package.py); under node, import and
// require both reach the CommonJS one, so there is one instance.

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

// What a value is, for a message, without converting it to a string (which
// an object without a prototype refuses, and a long string would flood).
function described(value) {
    if (value === null) return "null";
    switch (typeof value) {
    case "number": return String(value);
    case "string":
        return `a string (${JSON.stringify(value.length > 24 ? value.slice(0, 24) + "…" : value)})`;
    case "bigint": return "a bigint";
    case "boolean": return `a boolean (${value})`;
    case "undefined": return "undefined";
    default: return Array.isArray(value) ? "an array" : `a ${typeof value}`;
    }
}

function checkYear(year) {
    if (typeof year !== "number" || !Number.isInteger(year)) {
        throw new TypeError(`the year must be an integer number, not ${described(year)}`);
    }
    if (year < FIRST_YEAR || year > LAST_YEAR) {
        throw new RangeError(`${year} is not a year from ${FIRST_YEAR} to ${LAST_YEAR}`);
    }
}

// The options of `name`, an object whose keys are all among `known`.
function optionsOf(options, name, known) {
    if (options === undefined || options === null) return {};
    if (typeof options !== "object" || Array.isArray(options)) {
        throw new TypeError(`the options of ${name} must be an object, not ${described(options)}`);
    }
    for (const key of Object.keys(options)) {
        if (!known.includes(key)) {
            const list = known.length === 1 ? `its one option is ${known[0]}`
                : `its options are ${known.slice(0, -1).join(", ")} and ${known[known.length - 1]}`;
            throw new TypeError(`${name} has no option ${JSON.stringify(key)}: ${list}`);
        }
    }
    return options;
}

// Whether the Ascension is on the Sunday, as `ascension` asks.
function ascensionSunday(ascension) {
    if (ascension === undefined || ascension === "thursday") return false;
    if (ascension === "sunday") return true;
    const kind = typeof ascension === "string" ? RangeError : TypeError;
    throw new kind(`the ascension must be "thursday" or "sunday", not ${described(ascension)}`);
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

const DAY_OPTIONS = ["ascension"];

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
            throw new TypeError(`the ${name} must be an integer number, not ${described(value)}`);
        }
    }
    if (!wasm.civil_date(year, month, day)) {
        throw new RangeError(`${year}-${month}-${day} is not a day of the calendar`);
    }
    return days(year, month, day, ascensionSunday(optionsOf(options, "dayOf", DAY_OPTIONS).ascension))[0];
}

/** Every day of a year: see index.d.ts. */
export function daysOf(year, options) {
    checkYear(year);
    return days(year, 0, 0, ascensionSunday(optionsOf(options, "daysOf", DAY_OPTIONS).ascension));
}

const CALENDAR_OPTIONS = ["timestamp", "next", "ascension", "sundays"];
// A year as a string: digits, or two runs of them joined by one hyphen.
const YEAR_TEXT = /^[0-9]+(?:-[0-9]+)?$/;

/** A calendar file as orvantide-ics writes it: see index.d.ts. */
export function calendarFile(years, options) {
    if (!Array.isArray(years)) {
        throw new TypeError(`the years must be an array of numbers and strings, not ${described(years)}`);
    }
    const { timestamp, next, ascension, sundays } = optionsOf(options, "calendarFile", CALENDAR_OPTIONS);
    if (timestamp !== undefined && (typeof timestamp !== "number" || !Number.isInteger(timestamp) ||
                                    timestamp < 0 || timestamp > LAST_TIME_STAMP)) {
        throw new TypeError(`the timestamp must be a whole number of seconds from 1970 to 9999, ` +
                            `not ${described(timestamp)}`);
    }
    if (next !== undefined && (typeof next !== "number" || !Number.isInteger(next))) {
        throw new TypeError(`next must be an integer number of years, not ${described(next)}`);
    }
    const onSunday = ascensionSunday(ascension);
    if (sundays !== undefined && typeof sundays !== "boolean") {
        throw new TypeError(`sundays must be true or false, not ${described(sundays)}`);
    }
    // The options first, then "--", then the years: each a word of the
    // command's, which only digits and a hyphen can make.
    const args = [];
    if (next !== undefined) args.push("--next", String(next));
    if (ascension !== undefined) args.push(`--ascension=${onSunday ? "sunday" : "thursday"}`);
    if (sundays) args.push("--sundays");
    args.push("--");
    const room = MOST_ARGUMENTS - args.length;
    if (years.length > room) {
        throw new RangeError(`${years.length} years and ranges are more than the ${room} one ` +
                             "calendar file can be asked for: name them as ranges");
    }
    for (const year of years) {
        if (typeof year === "number") {
            if (!Number.isInteger(year)) {
                throw new TypeError(`a year must be an integer number, not ${described(year)}`);
            }
            args.push(String(year));
        } else if (typeof year === "string") {
            if (!YEAR_TEXT.test(year)) {
                throw new RangeError(`${described(year)} is not a year or a range of years, ` +
                                     `such as "2027" or "2025-2030"`);
            }
            args.push(year);
        } else {
            throw new TypeError(`a year must be a number or a string, not ${described(year)}`);
        }
    }
    const words = args.map((word) => encoder.encode(word + "\0"));
    const size = words.reduce((sum, word) => sum + word.length, 0);
    if (size > wasm.argument_room()) {
        throw new RangeError(`the years take ${size} bytes as the command's arguments, more than ` +
                             `the ${wasm.argument_room()} it takes: name them as ranges`);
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
