// The npm package as its users get it: the packed file unpacked and
// imported, its answers against the orvantide program, orvantide-ics and
// the tests' independent account (reference_writer), for every year.
//   ORVANTIDE_NPM_PACKAGE=build-web/orvantide-V.tgz ORVANTIDE_BUILD=build
//   ORVANTIDE_SOURCE=. node --test tests/npm/
import assert from "node:assert/strict";
import { execFileSync, spawnSync } from "node:child_process";
import { mkdirSync, mkdtempSync, readFileSync, statSync, symlinkSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { pathToFileURL } from "node:url";
import { test } from "node:test";

const packed = process.env.ORVANTIDE_NPM_PACKAGE;
const build = process.env.ORVANTIDE_BUILD;
const source = process.env.ORVANTIDE_SOURCE;
const unpacked = mkdtempSync(join(tmpdir(), "orvantide-npm-"));
execFileSync("tar", ["xzf", packed, "-C", unpacked]);
const folder = join(unpacked, "package");
const { feastsOf, reportText, calendarFile, dayOf, daysOf } = await import(join(folder, "index.js"));

const LAST_YEAR = 99999;
const MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"];
const WEEKDAYS = ["Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"];
const PROMPT = "Enter the year you want (0 to exit): ";
const EVERY_YEAR = Array.from({ length: LAST_YEAR }, (_, i) => i + 1);
const big = { maxBuffer: 1 << 30, encoding: "utf8" };

// The program's reports of every year, each the text between two prompts.
const program = execFileSync(join(build, "orvantide"), {
    ...big, input: EVERY_YEAR.join("\n") + "\n0\n" });
const programReports = program.split(PROMPT).slice(1, -1);
const reference = execFileSync(join(build, "tests", "orvantide_reference_writer"), ["report"], {
    ...big, input: EVERY_YEAR.join("\n") });

test("reportText is the program's report and the reference's, for every year", () => {
    assert.equal(programReports.length, LAST_YEAR);
    let all = "";
    for (const year of EVERY_YEAR) {
        const text = reportText(year);
        assert.equal(text, programReports[year - 1], `year ${year}`);
        all += text;
    }
    assert.equal(all, reference);
});

test("feastsOf gives the report's rows, letters and weekday, for every year", () => {
    const referenceReports = reference.split(/(?=\n\nMovable Feasts for )/);
    assert.equal(referenceReports.length, LAST_YEAR);
    for (const year of EVERY_YEAR) {
        const { year: given, feasts, christmasWeekday, letters } = feastsOf(year);
        assert.equal(given, year);
        const rows = feasts.map(({ name, month, day }) => `${MONTHS[month - 1]} ${day}\t${name}\n`);
        const last = (letters ? `Liturgical Year ${letters.inProgress}. Advent I begins Year ` +
                                `${letters.adventBegins}. ` : "") +
                     `Christmas is on a ${WEEKDAYS[christmasWeekday]}.\n\n`;
        const heading = `\n\nMovable Feasts for ${String(year).padStart(4, "0")} (United States)\n`;
        const rendered = heading + rows.join("") + "\n" + last;
        assert.equal(rendered, programReports[year - 1], `year ${year}`);
        assert.equal(rendered, referenceReports[year - 1], `year ${year} (reference)`);
    }
    // Each row's key, as the calendar file's UIDs have it with hyphens.
    assert.deepEqual(feastsOf(2027).feasts.map((feast) => feast.key), [
        "epiphany_most_dioceses", "baptism_of_the_lord", "ash_wednesday", "st_joseph", "annunciation",
        "palm_sunday", "holy_thursday", "good_friday", "easter_sunday",
        "ascension_thursday_most_dioceses", "pentecost", "holy_trinity", "corpus_christi",
        "sacred_heart", "immaculate_heart_of_mary", "advent_i", "immaculate_conception", "holy_family"]);
});

// The command's file for the same arguments, stamped with SOURCE_DATE_EPOCH.
function command(args, timestamp) {
    const result = spawnSync(join(build, "orvantide-ics"), args, {
        ...big, env: { ...process.env, SOURCE_DATE_EPOCH: String(timestamp) } });
    return { status: result.status, output: result.stdout, message: result.stderr };
}

const STAMP = 1234567890;

test("calendarFile is the command's file and the reference's, for every year it holds", () => {
    const file = calendarFile(["1753-9999"], { timestamp: STAMP });
    assert.equal(file, command(["1753-9999"], STAMP).output);
    const released = /^LAST-MODIFIED:(\S+)\r$/m.exec(file)[1];
    const years = Array.from({ length: 9999 - 1753 + 1 }, (_, i) => i + 1753);
    const version = JSON.parse(readFileSync(join(folder, "package.json"))).version;
    const expected = execFileSync(join(build, "tests", "orvantide_reference_writer"),
                                  ["calendar", "20090213T233130Z", version, released],
                                  { ...big, input: years.join("\n") });
    assert.equal(file, expected);
});

test("calendarFile takes the command's arguments and options", () => {
    for (const [years, options, args] of [
        [[2027], {}, ["2027"]],
        [["2025-2035", 2040, "2030"], {}, ["2025-2035", "2040", "2030"]],
        [[2027], { ascension: "sunday" }, ["--ascension=sunday", "2027"]],
        [[2027], { ascension: "thursday" }, ["--ascension=thursday", "2027"]],
        [[], { next: 10 }, ["--next", "10"]],
        [[1999], { next: 0, ascension: "sunday" }, ["1999", "--next=0", "--ascension=sunday"]],
        [[0o3733], {}, ["2011"]],
        [[2027], { sundays: true }, ["--sundays", "2027"]],
        [[2027], { sundays: true, ascension: "sunday" }, ["--sundays", "--ascension=sunday", "2027"]],
        [[2027], { sundays: false }, ["2027"]],
        [[2025, 1973], { celebrations: "solemnities" }, ["--celebrations=solemnities", "2025", "1973"]],
        [["2027"], { celebrations: "memorials", sundays: true, ascension: "sunday" },
         ["--celebrations=memorials", "--sundays", "--ascension=sunday", "2027"]],
        [[2008], { celebrations: "feasts" }, ["--celebrations", "feasts", "2008"]],
    ]) {
        assert.equal(calendarFile(years, { ...options, timestamp: STAMP }),
                     command(args, STAMP).output, JSON.stringify([years, options]));
    }
    // Without a time stamp, the time of the call.
    const before = Math.floor(Date.now() / 1000);
    const stamp = /^DTSTAMP:(\d{4})(\d\d)(\d\d)T(\d\d)(\d\d)(\d\d)Z\r$/m.exec(calendarFile([2027]));
    const seconds = Date.UTC(stamp[1], stamp[2] - 1, stamp[3], stamp[4], stamp[5], stamp[6]) / 1000;
    assert.ok(seconds >= before && seconds <= Math.floor(Date.now() / 1000) + 1, stamp[0]);
});

// orvantide-day --json's lines for the same arguments, keys in camelCase.
function dayCommand(args) {
    const output = execFileSync(join(build, "orvantide-day"), ["--json", ...args], big);
    return output.trimEnd().split("\n").map((line) => {
        const { sunday_cycle: sundayCycle, weekday_cycle: weekdayCycle, feasts_kept: feastsKept,
                ...rest } = JSON.parse(line);
        return { ...rest, sundayCycle, weekdayCycle, feastsKept };
    });
}

test("daysOf and dayOf are orvantide-day's days, for a table of years", () => {
    for (const year of [1, 1582, 1600, 1700, 1752, 1753, 1967, 1968, 1970, 2008, 2027, 2038, 99999]) {
        const text = String(year).padStart(4, "0");
        assert.deepEqual(daysOf(year), dayCommand([text]), `${year}`);
        assert.deepEqual(daysOf(year, { ascension: "sunday" }),
                         dayCommand(["--ascension=sunday", text]), `${year} (Sunday)`);
    }
    assert.deepEqual(dayOf(2027, 3, 7), dayCommand(["2027-03-07"])[0]);
    assert.deepEqual(dayOf(2025, 6, 1, { ascension: "sunday" }).sunday, "The Ascension of the Lord");
    assert.equal(daysOf(1582).length, 355);
    assert.equal(Object.keys(dayOf(2027, 1, 1)).join(),
                 "date,weekday,season,week,sunday,color,sundayCycle,weekdayCycle,feasts," +
                 "celebration,optional,obligation,feastsKept");
});

test("dayOf is the written-out ordo's day, every day of 2025 and 2026 and each era's edges", () => {
    for (const name of ["ordo-2025-2026.tsv", "ordo-edges.tsv"]) {
        const lines = readFileSync(join(source, "tests", "data", name), "utf8").split("\n");
        lines.forEach((line, at) => {
            if (line === "" || line.startsWith("#")) return;
            const [date, ...written] = line.split("\t");
            const [year, month, day] = date.split("-").map(Number);
            const { celebration: kept, optional, obligation } = dayOf(year, month, day);
            const offered = optional.map(({ rank, color, key, title }) =>
                `${rank} ${color} ${key}: ${title}`);
            const told = [kept.key, kept.title, kept.rank, kept.color ?? "none",
                          obligation ? "obligation" : "-", ...(offered.length ? [offered.join(" | ")] : [])];
            assert.deepEqual(told, written, `${name}:${at + 1}`);
        });
    }
});

test("the face takes only the years the module kept of a line, however long", async () => {
    // The page's face on the module the package carries, from their sources.
    const module = await WebAssembly.instantiate(
        readFileSync(join(dirname(packed), "orvantide-feasts.wasm")), {});
    const wasm = module.instance.exports;
    wasm._initialize();
    const orvantideFace = new Function(
        readFileSync(join(source, "web", "feasts_face.js"), "utf8") + "\nreturn orvantideFace;")();
    const face = orvantideFace(wasm);
    // What lies past the years kept reads as a year the line does not hold.
    const kept = wasm.most_answered();
    new Int32Array(wasm.memory.buffer, wasm.answered() + 4 * kept, 64).fill(1999);
    for (const count of [kept, kept + 1, kept + 64]) {
        const years = face.answers("2027 ".repeat(count));
        assert.equal(years.length, kept, `${count} years`);
        assert.ok(years.every((year) => year === 2027), `${count} years: ${years.slice(-3)}`);
    }
});

test("a day keeps its celebration, offers the optional ones and tells the obligation", () => {
    const day = dayOf(2025, 6, 29);
    assert.deepEqual(day.celebration, { key: "peter_and_paul_apostles",
        title: "Saints Peter and Paul, Apostles", rank: "solemnity", color: "red" });
    assert.deepEqual([day.color, day.obligation, day.sunday],
                     ["red", true, "Thirteenth Sunday in Ordinary Time"]);
    assert.deepEqual(dayOf(2025, 6, 28).optional.map((offered) => offered.key),
                     ["irenaeus", "immaculate_heart_of_mary", "blessed_virgin_mary_on_saturday"]);
    const before = dayOf(1969, 6, 29);
    assert.deepEqual([before.celebration, before.optional, before.obligation], [null, [], null]);
});

test("dayOf and daysOf refuse what is not a day with the package's errors", () => {
    for (const [call, kind, message] of [
        [() => dayOf(2027, 2, 30), RangeError, "2027-2-30 is not a day of the calendar"],
        [() => dayOf(1582, 10, 10), RangeError, "1582-10-10 is not a day of the calendar"],
        [() => dayOf(2027, 13, 1), RangeError, "2027-13-1 is not a day of the calendar"],
        [() => dayOf(0, 1, 1), RangeError, "0 is not a year from 1 to 99999"],
        [() => daysOf(100000), RangeError, "100000 is not a year from 1 to 99999"],
        [() => dayOf(2027, "3", 7), TypeError, 'the month must be an integer number, not a string ("3")'],
        [() => dayOf(2027, 3), TypeError, "the day must be an integer number, not undefined"],
        [() => daysOf(2027, { ascention: "sunday" }), TypeError,
         'daysOf has no option "ascention": its one option is ascension'],
        [() => dayOf(2027, 3, 7, { ascension: "friday" }), RangeError,
         'the ascension must be "thursday" or "sunday", not a string ("friday")'],
        [() => daysOf(2027, "sunday"), TypeError, 'the options of daysOf must be an object, not a string ("sunday")'],
        // A month or day past 32 bits does not wrap round into a real date.
        [() => dayOf(2027, 3, 2 ** 32 + 7), RangeError, "2027-3-4294967303 is not a day of the calendar"],
        [() => dayOf(2028, 2 ** 32 + 2, 29), RangeError, "2028-4294967298-29 is not a day of the calendar"],
        [() => dayOf(2027, 3, 7, []), TypeError, "the options of dayOf must be an object, not an array"],
    ]) {
        assert.throws(call, (error) => error instanceof kind && error.message === message,
                      call.toString());
    }
    assert.equal(daysOf(2027, null).length, 365);
    // Every month's last day is one, December's too, and 1 January.
    for (const [month, last] of [[1, 31], [2, 28], [11, 30], [12, 31]]) {
        assert.equal(dayOf(2027, month, last).date, `2027-${String(month).padStart(2, "0")}-${last}`);
    }
    assert.equal(dayOf(2027, 1, 1).date, "2027-01-01");
    assert.equal(feastsOf(1900).letters, null);
    assert.deepEqual(feastsOf(1968).letters, { inProgress: "C", adventBegins: "A" });
});

test("only an options object's own keys count", () => {
    const inherited = Object.create({ ascension: "sunday", sundays: true, celebrations: "feasts" });
    assert.deepEqual(dayOf(2027, 5, 9, inherited), dayOf(2027, 5, 9));
    assert.equal(calendarFile([2027], Object.assign(Object.create({ sundays: true }), { timestamp: 0 })),
                 calendarFile([2027], { timestamp: 0 }));
    Object.prototype.ascension = "sunday";
    try {
        assert.deepEqual(dayOf(2027, 5, 9).sunday, "Seventh Sunday of Easter");
    } finally {
        delete Object.prototype.ascension;
    }
});

test("what a calendar file cannot hold is a RangeError in the package's own words", () => {
    for (const [years, options, message] of [
        [[], {}, "no year given: name a year or a range, or next"],
        [[1752], {}, "1752 is not a year from 1753 to 9999"],
        [["10000"], {}, '"10000" is not a year from 1753 to 9999'],
        [[2027, "2030-2029"], {}, 'the range "2030-2029" ends before it starts'],
        [[-2027], {}, "-2027 is not a year from 1753 to 9999"],
        [["0000000000000000000000002027-99999"], {},
         '"000000000000000000000000…" is not a year from 1753 to 9999'],
        [[2027], { next: 101 }, "next must be a number of years from 0 to 100, not 101"],
        [[2027], { next: -1 }, "next must be a number of years from 0 to 100, not -1"],
        [[], { next: 1, timestamp: 253402300799 },
         "next: 1 years from 9999 reach 10000, past 9999, the last year a calendar file holds"],
        [[2027], { timestamp: -1 }, "the timestamp must be a whole number of seconds from 1970 to 9999, not -1"],
        [[2027], { celebrations: "saints" },
         'celebrations must be "solemnities", "feasts" or "memorials", not a string ("saints")'],
        [[2027], { celebrations: "" },
         'celebrations must be "solemnities", "feasts" or "memorials", not a string ("")'],
        [[2027, "2030-2029", 2028], {}, 'the range "2030-2029" ends before it starts'],
    ]) {
        assert.throws(() => calendarFile(years, { timestamp: STAMP, ...options }),
                      (error) => error instanceof RangeError && error.message === message,
                      `${JSON.stringify([years, options])}: ${message}`);
    }
    // As many years as asked for, one call each, with no limit of the command's.
    assert.equal(calendarFile(Array(130000).fill(2027), { timestamp: STAMP }),
                 calendarFile([2027], { timestamp: STAMP }));
});

// What the package refuses itself, before the command sees anything: the
// package's own errors, never a V8 message, and no character but digits and
// a hyphen ever reaches the command.
test("what no command's argument can hold is refused with the package's own errors", () => {
    const longYear = "2".repeat(70000);
    for (const [call, kind, message] of [
        [() => calendarFile([2027], { ascention: "sunday" }), TypeError,
         'calendarFile has no option "ascention": its options are timestamp, next, ascension, sundays and celebrations'],
        [() => calendarFile([2027], { Next: 5 }), TypeError,
         'calendarFile has no option "Next": its options are timestamp, next, ascension, sundays and celebrations'],
        [() => calendarFile([2027], { celebrations: true }), TypeError,
         'celebrations must be "solemnities", "feasts" or "memorials", not a boolean (true)'],
        [() => calendarFile([2027], { ascension: "sunday\0--help" }), RangeError,
         'the ascension must be "thursday" or "sunday", not a string ("sunday\\u0000--help")'],
        [() => calendarFile([2027], { ascension: "friday" }), RangeError,
         'the ascension must be "thursday" or "sunday", not a string ("friday")'],
        [() => calendarFile([2027], { next: "5\0--help" }), TypeError,
         'next must be an integer number of years, not a string ("5\\u0000--help")'],
        [() => calendarFile(["2027\u00002030"]), RangeError,
         'a string ("2027\\u00002030") is not a year or a range of years, such as "2027" or "2025-2030"'],
        [() => calendarFile(["20x7"]), RangeError,
         'a string ("20x7") is not a year or a range of years, such as "2027" or "2025-2030"'],
        [() => calendarFile(["--help"]), RangeError,
         'a string ("--help") is not a year or a range of years, such as "2027" or "2025-2030"'],
        [() => calendarFile([2027.5]), TypeError, "a year must be an integer number, not 2027.5"],
        [() => calendarFile([true]), TypeError, "a year must be a number or a string, not a boolean (true)"],
        // A hole of a sparse array is the undefined year it reads as.
        [() => calendarFile([, 2025]), TypeError, "a year must be a number or a string, not undefined"],
        [() => calendarFile([2025, , ]), TypeError, "a year must be a number or a string, not undefined"],
        [() => calendarFile(new Array(3)), TypeError, "a year must be a number or a string, not undefined"],
        [() => calendarFile([Object.create(null)]), TypeError,
         "a year must be a number or a string, not an object"],
        [() => calendarFile([longYear]), RangeError,
         '"222222222222222222222222…" is not a year from 1753 to 9999'],
        [() => calendarFile([2027], "sunday"), TypeError,
         'the options of calendarFile must be an object, not a string ("sunday")'],
        [() => feastsOf("2024"), TypeError, 'the year must be an integer number, not a string ("2024")'],
        [() => feastsOf(true), TypeError, "the year must be an integer number, not a boolean (true)"],
        [() => feastsOf(2024n), TypeError, "the year must be an integer number, not a bigint"],
        [() => feastsOf(Object.create(null)), TypeError, "the year must be an integer number, not an object"],
        [() => reportText([2024]), TypeError, "the year must be an integer number, not an array"],
    ]) {
        assert.throws(call, (error) => error instanceof kind && error.message === message,
                      `${call.toString()}: ${message}`);
    }
    // Null options are none, and so is a null option, as Python's None; a
    // year of many zeros is still the year.
    assert.equal(calendarFile([2027], null).length, calendarFile([2027]).length);
    assert.equal(calendarFile([2027], { timestamp: 0, celebrations: null, sundays: null,
                                        ascension: null, next: null }),
                 calendarFile([2027], { timestamp: 0 }));
    assert.deepEqual(dayOf(2027, 3, 7, { ascension: null }), dayOf(2027, 3, 7));
    assert.equal(calendarFile(["0".repeat(60000) + "2027"], { timestamp: 0 }),
                 calendarFile([2027], { timestamp: 0 }));
});

test("arguments of the wrong type are a TypeError, years out of range a RangeError", () => {
    for (const [call, kind] of [
        [() => feastsOf(0), RangeError], [() => feastsOf(100000), RangeError],
        [() => feastsOf(-5), RangeError], [() => reportText(100000), RangeError],
        [() => feastsOf(2008.5), TypeError], [() => feastsOf("2008"), TypeError],
        [() => feastsOf(NaN), TypeError], [() => feastsOf(), TypeError],
        [() => reportText(null), TypeError], [() => feastsOf(2008n), TypeError],
        [() => calendarFile("2027"), TypeError], [() => calendarFile([{}]), TypeError],
        [() => calendarFile([null]), TypeError],
        [() => calendarFile([2027], { timestamp: 1.5 }), TypeError],
        [() => calendarFile([2027], { timestamp: -1 }), RangeError],
        [() => calendarFile([2027], { timestamp: 253402300800 }), RangeError],
        [() => calendarFile([2027], { timestamp: "0" }), TypeError],
        [() => calendarFile([2027], { sundays: "yes" }), TypeError],
        [() => calendarFile([2027], { sundays: 1 }), TypeError],
    ]) {
        assert.throws(call, kind, call.toString());
    }
    assert.equal(feastsOf(1).year, 1);
    assert.equal(feastsOf(99999).year, 99999);
    assert.ok(calendarFile([2027], { timestamp: 253402300799 }).includes("DTSTAMP:99991231T235959Z"));
});

test("the packed file: small, its own files only, and a package.json npm and node read", () => {
    // The module twice: in the ES module and in the CommonJS one, each with
    // the calendar's table of celebrations (about 20 KB of titles and keys).
    assert.ok(statSync(packed).size <= 96 * 1024, `${statSync(packed).size} bytes`);
    const listed = execFileSync("tar", ["tzf", packed], { encoding: "utf8" }).trim().split("\n").sort();
    assert.deepEqual(listed, ["package/LICENSE", "package/README.md", "package/index.cjs",
                              "package/index.d.cts", "package/index.d.mts", "package/index.d.ts",
                              "package/index.js", "package/index.mjs", "package/package.json"]);
    const manifest = JSON.parse(readFileSync(join(folder, "package.json")));
    assert.equal(manifest.name, "orvantide");
    assert.equal(manifest.type, "module");
    assert.equal(manifest.license, "MIT");
    assert.equal(manifest.sideEffects, false);
    assert.equal(manifest.engines.node, ">=18");
    assert.deepEqual(manifest.exports, { ".": {
        node: { import: { types: "./index.d.mts", default: "./index.mjs" },
                require: { types: "./index.d.cts", default: "./index.cjs" } },
        default: { types: "./index.d.ts", default: "./index.js" } } });
    for (const field of ["dependencies", "scripts", "optionalDependencies", "peerDependencies"]) {
        assert.equal(manifest[field], undefined, field);
    }
    const changelog = readFileSync(join(source, "CHANGELOG"), "utf8");
    const version = /^orvantide \(([^)]+)\)/.exec(changelog)[1];
    assert.equal(manifest.version, version.replace("~", "-"));
    // Nothing at import but the module itself: no top-level await, no fetch.
    const script = readFileSync(join(folder, "index.js"), "utf8");
    assert.ok(!/\bawait\b|\bfetch\(|\bimport\(/.test(script.replace(/"[A-Za-z0-9+/=]{1000,}"/, "")));
});

test("require and import by the package's name give one instance, on this node", async () => {
    const consumer = mkdtempSync(join(tmpdir(), "orvantide-consumer-"));
    mkdirSync(join(consumer, "node_modules"));
    symlinkSync(folder, join(consumer, "node_modules", "orvantide"));
    writeFileSync(join(consumer, "consumer.cjs"),
                  'const { feastsOf, dayOf } = require("orvantide");\n' +
                  "process.stdout.write(JSON.stringify([feastsOf(2008).feasts[8], dayOf(2027, 3, 7).color]));\n");
    const required = spawnSync(process.execPath, [join(consumer, "consumer.cjs")], { encoding: "utf8" });
    assert.equal(required.status, 0, required.stderr);
    assert.deepEqual(JSON.parse(required.stdout),
                     [{ name: "Easter Sunday", month: 3, day: 23, key: "easter_sunday" }, "rose"]);
    const require = createRequire(join(consumer, "consumer.cjs"));
    const imported = await import(pathToFileURL(join(consumer, "node_modules", "orvantide", "index.mjs")).href);
    const byName = await import(join(consumer, "node_modules", "orvantide", "index.mjs"));
    for (const name of ["feastsOf", "reportText", "calendarFile", "dayOf", "daysOf"]) {
        assert.equal(imported[name], require("orvantide")[name], name);
        assert.equal(byName[name], require("orvantide")[name], name);
    }
});

test("the release's version as semver, or a message naming the CHANGELOG line", () => {
    const work = mkdtempSync(join(tmpdir(), "orvantide-version-"));
    for (const [version, expected] of [
        ["1.0.0", "1.0.0"], ["1.1.0~rc1", "1.1.0-rc1"], ["2.0", "2.0.0"],
        ["1.0.0+git1", "1.0.0+git1"], ["1.1.0~rc1+git2", "1.1.0-rc1+git2"], ["1.0.0.1", null],
        ["01.2.03", "1.2.3"], // semver has no leading zeros
    ]) {
        const changelog = join(work, "CHANGELOG");
        writeFileSync(changelog, `orvantide (${version}) unstable; urgency=medium\n`);
        const result = spawnSync("python3", [
            join(source, "web", "npm", "make_package.py"), "--changelog", changelog,
            "--module", join(build, "..", "build-web", "orvantide-feasts.wasm"),
            "--sources", join(source, "web", "npm"), "--licence", join(source, "LICENSE"),
            "--output", join(work, "out")], { encoding: "utf8" });
        if (expected === null) {
            assert.notEqual(result.status, 0, version);
            assert.match(result.stderr, new RegExp(`CHANGELOG:1: the version ${version.replaceAll(".", "\\.")} `));
        } else {
            assert.equal(result.status, 0, result.stderr);
            assert.equal(JSON.parse(readFileSync(join(work, "out", "package.json"))).version, expected);
        }
    }
});
