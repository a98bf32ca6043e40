// The library's face on the feasts' module: the feasts, a year's report, a
// calendar file and the liturgical days, from the same C++ as the programs,
// through the module's typed exports. One source for the npm package
// (make_package.py puts it into index.js) and for the page (inline_page.py
// puts it before picture.js), so that both read the model the same way.
// `wasm` is the instance's exports, initialized.
function orvantideFace(wasm) {
    const decoder = new TextDecoder();
    const memory = () => new Uint8Array(wasm.memory.buffer);
    const text = (at, size) => decoder.decode(memory().subarray(at, at + size));

    // The facts, as the module's code has them.
    const FEAST_COUNT = wasm.feast_count();
    const listed = (count, at, size) => Array.from({ length: count }, (_, i) => text(at(i), size(i)));
    const FEAST_NAMES = Object.freeze(listed(FEAST_COUNT, wasm.feast_name, wasm.feast_name_size));
    const FEAST_KEYS = Object.freeze(listed(FEAST_COUNT, wasm.feast_key, wasm.feast_key_size));
    const FEASTS_SIZE = wasm.feasts_size();
    const FIRST_YEAR = wasm.first_year();
    const LAST_YEAR = wasm.last_year();
    const LAST_TIME_STAMP = wasm.last_time_stamp();
    const FIRST_CALENDAR_YEAR = wasm.first_calendar_year();
    const LAST_CALENDAR_YEAR = wasm.last_calendar_year();
    // The names the module's numbers stand for, by table (NAME_TABLES).
    const names = (table) => listed(wasm.name_count(table), (i) => wasm.name_text(table, i),
                                    (i) => wasm.name_size(table, i));
    // What a calendar file's request can find wrong, by number, and the words
    // of --celebrations, by level.
    const [PROBLEMS, CELEBRATIONS] = [6, 7].map(names);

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
        case "object": return Array.isArray(value) ? "an array" : "an object";
        default: return `a ${typeof value}`;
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
        if (options === undefined || options === null) return Object.create(null);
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
        // Its own keys only, in an object that inherits nothing: what an
        // object inherits is no option of the call. An option of null is its
        // default, as a whole options object of null is, in every face.
        return Object.assign(Object.create(null), Object.fromEntries(
            Object.entries(options).filter(([, value]) => value !== null)));
    }

    // Whether the Ascension is on the Sunday, as `ascension` asks.
    function ascensionSunday(ascension) {
        if (ascension === undefined || ascension === "thursday") return false;
        if (ascension === "sunday") return true;
        const kind = typeof ascension === "string" ? RangeError : TypeError;
        throw new kind(`the ascension must be "thursday" or "sunday", not ${described(ascension)}`);
    }

    /** The feasts of a year: see index.d.ts. */
    function feastsOf(year) {
        checkYear(year);
        const at = wasm.feasts_of(year) / 4;
        // The year, each row's month and day, the weekday of Christmas, whether
        // the letters show, and the two letters.
        const numbers = new Int32Array(wasm.memory.buffer).subarray(at, at + FEASTS_SIZE);
        const feasts = FEAST_NAMES.map((name, row) => ({
            name, month: numbers[1 + 2 * row], day: numbers[2 + 2 * row], key: FEAST_KEYS[row] }));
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
    function reportText(year) {
        checkYear(year);
        const size = wasm.write_report(year);
        return text(wasm.report_text(), size);
    }

    const DAY_OPTIONS = ["ascension"];

    // The days as the module lays out their numbers and texts (DAY_LAYOUT), its
    // field names in camelCase as the package's.
    const LAYOUT = Object.fromEntries(Array.from({ length: wasm.day_layout_count() }, (_, i) =>
        [text(wasm.day_layout_name(i), wasm.day_layout_name_size(i)), wasm.day_layout_at(i)]));
    const DAY_NUMBERS = wasm.day_number_count();
    const [SEASON_NAMES, SEASON_KEYS, COLOR_KEYS, RANK_KEYS, WEEKDAYS, WEEKDAY_CYCLES] =
        [0, 1, 2, 3, 4, 5].map(names);
    const KEEPINGS = names(8);
    function days(year, month, day, sunday) {
        const count = wasm.write_days(year, month, day, sunday ? 1 : 0);
        const all = text(wasm.days_text(), wasm.days_text_size());
        const numbers = new Int32Array(wasm.memory.buffer, wasm.day_numbers(), count * DAY_NUMBERS);
        const result = [];
        for (let base = 0; base < numbers.length; base += DAY_NUMBERS) {
            const at = (field) => numbers[base + field];
            const textAt = (field) => (at(field + 1) < 0 ? null
                                       : all.slice(at(field), at(field) + at(field + 1)));
            const celebrationAt = (field) => ({
                key: textAt(field + LAYOUT.key), title: textAt(field + LAYOUT.title),
                rank: RANK_KEYS[at(field + LAYOUT.rank)],
                color: COLOR_KEYS[at(field + LAYOUT.celebrationColor)] || null });
            const obligation = at(LAYOUT.obligation);
            result.push({
                date: textAt(LAYOUT.date),
                weekday: WEEKDAYS[at(LAYOUT.weekday)],
                season: SEASON_KEYS[at(LAYOUT.season)],
                week: at(LAYOUT.week) < 0 ? null : at(LAYOUT.week),
                sunday: textAt(LAYOUT.sunday),
                color: COLOR_KEYS[at(LAYOUT.color)] || null,
                sundayCycle: at(LAYOUT.sundayCycle) === 0 ? null : String.fromCharCode(at(LAYOUT.sundayCycle)),
                weekdayCycle: WEEKDAY_CYCLES[at(LAYOUT.weekdayCycle)] || null,
                feasts: Array.from({ length: at(LAYOUT.feastCount) }, (_, i) => textAt(LAYOUT.feasts + 2 * i)),
                celebration: obligation < 0 ? null : celebrationAt(LAYOUT.celebration),
                optional: Array.from({ length: at(LAYOUT.offeredCount) },
                                     (_, i) => celebrationAt(LAYOUT.offered + LAYOUT.celebrationSize * i)),
                obligation: obligation < 0 ? null : obligation === 1,
                feastsKept: obligation < 0 ? null : Array.from({ length: at(LAYOUT.feastCount) }, (_, i) => {
                    const field = LAYOUT.feastsKept + LAYOUT.feastKeptSize * i;
                    return { keeping: KEEPINGS[at(field)], on: textAt(field + LAYOUT.keptOn) };
                }),
            });
        }
        return result;
    }

    /** A day's place in the liturgical year: see index.d.ts. */
    function dayOf(year, month, day, options) {
        checkYear(year);
        for (const [name, value] of [["month", month], ["day", day]]) {
            if (typeof value !== "number" || !Number.isInteger(value)) {
                throw new TypeError(`the ${name} must be an integer number, not ${described(value)}`);
            }
        }
        // The module takes 32-bit numbers: a month or day past them would wrap
        // round into a real date.
        if (month < 1 || month > 12 || day < 1 || day > 31 || !wasm.civil_date(year, month, day)) {
            throw new RangeError(`${year}-${month}-${day} is not a day of the calendar`);
        }
        return days(year, month, day, ascensionSunday(optionsOf(options, "dayOf", DAY_OPTIONS).ascension))[0];
    }

    /** Every day of a year: see index.d.ts. */
    function daysOf(year, options) {
        checkYear(year);
        return days(year, 0, 0, ascensionSunday(optionsOf(options, "daysOf", DAY_OPTIONS).ascension));
    }

    const CALENDAR_OPTIONS = ["timestamp", "next", "ascension", "sundays", "celebrations"];
    // A year as a string: digits, or two runs of them joined by one hyphen.
    const YEAR_TEXT = /^([0-9]+)(?:-([0-9]+))?$/;

    // Throws what the request found wrong, in this package's words; `shown` is
    // the year or range as it was given.
    function refuse(problem, shown, next) {
        const value = wasm.calendar_problem_value();
        const range = `${FIRST_CALENDAR_YEAR} to ${LAST_CALENDAR_YEAR}`;
        switch (PROBLEMS[problem]) {
        case "year_out_of_range": throw new RangeError(`${shown} is not a year from ${range}`);
        case "range_reversed": throw new RangeError(`the range ${shown} ends before it starts`);
        case "next_out_of_range":
            throw new RangeError(`next must be a number of years from 0 to 100, not ${next}`);
        case "next_past_last_year":
            throw new RangeError(`next: ${next} years from ${value} reach ${value + next}, past ` +
                                 `${LAST_CALENDAR_YEAR}, the last year a calendar file holds`);
        case "no_year": throw new RangeError("no year given: name a year or a range, or next");
        default: throw new Error("the calendar file cannot be held in memory");
        }
    }

    /** A calendar file as orvantide-ics writes it: see index.d.ts. */
    function calendarFile(years, options) {
        if (!Array.isArray(years)) {
            throw new TypeError(`the years must be an array of numbers and strings, not ${described(years)}`);
        }
        const { timestamp, next, ascension, sundays, celebrations } =
            optionsOf(options, "calendarFile", CALENDAR_OPTIONS);
        if (timestamp !== undefined && (typeof timestamp !== "number" || !Number.isInteger(timestamp))) {
            throw new TypeError(`the timestamp must be an integer number of seconds, not ${described(timestamp)}`);
        }
        if (timestamp !== undefined && (timestamp < 0 || timestamp > LAST_TIME_STAMP)) {
            throw new RangeError(`the timestamp must be a whole number of seconds from 1970 to 9999, ` +
                                 `not ${timestamp}`);
        }
        if (next !== undefined && (typeof next !== "number" || !Number.isInteger(next))) {
            throw new TypeError(`next must be an integer number of years, not ${described(next)}`);
        }
        const onSunday = ascensionSunday(ascension);
        if (sundays !== undefined && typeof sundays !== "boolean") {
            throw new TypeError(`sundays must be true or false, not ${described(sundays)}`);
        }
        const level = celebrations === undefined ? 0 : CELEBRATIONS.indexOf(celebrations);
        if (level <= 0 && celebrations !== undefined) {
            const kind = typeof celebrations === "string" ? RangeError : TypeError;
            throw new kind(`celebrations must be "solemnities", "feasts" or "memorials", not ` +
                           described(celebrations));
        }
        // Every year is checked for its type before any is asked for; a hole
        // of a sparse array is an undefined year.
        const spans = Array.from(years, (year) => {
            if (typeof year === "number") {
                if (!Number.isInteger(year)) {
                    throw new TypeError(`a year must be an integer number, not ${described(year)}`);
                }
                return [year, year, String(year)];
            }
            if (typeof year === "string") {
                const parts = YEAR_TEXT.exec(year);
                if (parts === null) {
                    throw new RangeError(`${described(year)} is not a year or a range of years, ` +
                                         `such as "2027" or "2025-2030"`);
                }
                const [first, last] = [Number(parts[1]), Number(parts[2] ?? parts[1])];
                return [first, last, JSON.stringify(year.length > 24 ? year.slice(0, 24) + "…" : year)];
            }
            throw new TypeError(`a year must be a number or a string, not ${described(year)}`);
        });
        const now = timestamp ?? Math.floor(Date.now() / 1000);
        wasm.calendar_clear();
        for (const [first, last, shown] of spans) {
            const problem = wasm.calendar_add_years(first, last);
            if (problem !== 0) refuse(problem, shown);
        }
        if (next !== undefined) {
            const problem = wasm.calendar_add_next(next, now);
            if (problem !== 0) refuse(problem, "", next);
        }
        const problem = wasm.calendar_write(now, onSunday ? 1 : 0, sundays ? 1 : 0, level);
        if (problem !== 0) refuse(problem);
        return text(wasm.calendar_text(), wasm.calendar_size());
    }

    // The day as orvantide-day tells it, a line for each of its facts.
    function told(year, month, day, options) {
        checkYear(year);
        const sunday = ascensionSunday(optionsOf(options, "told", DAY_OPTIONS).ascension);
        return text(wasm.days_text(), wasm.write_day_text(year, month, day, sunday ? 1 : 0)).trimEnd();
    }

    // What orvantide-day says before the days of `year`: why the days before
    // 1970 name no celebration, why those of 1583 to 1752 have no weeks.
    function yearNotes(year) {
        checkYear(year);
        return text(wasm.days_text(), wasm.write_year_notes(year)).trim();
    }

    // The years the dialogue answers for a typed line.
    const encoder = new TextEncoder();
    function answers(line) {
        const typed = encoder.encode(line).subarray(0, wasm.line_room());
        memory().set(typed, wasm.line_space());
        const count = Math.min(wasm.answer_years(typed.length), wasm.most_answered());
        return [...new Int32Array(wasm.memory.buffer, wasm.answered(), count)];
    }

    return Object.freeze({
        feastsOf, reportText, dayOf, daysOf, calendarFile, told, yearNotes, answers,
        // The seasons' keys and names, and the colours, for a legend.
        seasons: Object.fromEntries(SEASON_KEYS.map((key, i) => [key, SEASON_NAMES[i]])),
        colours: COLOR_KEYS.filter((name) => name !== ""),
        firstYear: FIRST_YEAR,
        lastYear: LAST_YEAR,
        calendarYears: { first: FIRST_CALENDAR_YEAR, last: LAST_CALENDAR_YEAR },
    });
}
