// orvantide: the movable feasts of the Roman Catholic calendar as kept in the
// United States, for any year from 1 to 99999, from the same C++ as the
// orvantide program, compiled to WebAssembly and carried inside this file.
// The module is compiled and instantiated when this file is loaded, so
// every function is synchronous. The package makes of this one source an
// ES module and a CommonJS one (make_package.py); under node, import and
// require both reach the CommonJS one, so there is one instance.

const MODULE = "@ORVANTIDE_MODULE_BASE64@";

// @ORVANTIDE_FACE@

const bytes = Uint8Array.from(atob(MODULE), (c) => c.charCodeAt(0));
const { exports: wasm } = new WebAssembly.Instance(new WebAssembly.Module(bytes), {});
wasm._initialize();
const face = orvantideFace(wasm);


/** The feasts of a year: see index.d.ts. */
export function feastsOf(year) {
    return face.feastsOf(year);
}

/** The report of a year as the orvantide program prints it: see index.d.ts. */
export function reportText(year) {
    return face.reportText(year);
}

/** A day's place in the liturgical year: see index.d.ts. */
export function dayOf(year, month, day, options) {
    return face.dayOf(year, month, day, options);
}

/** Every day of a year: see index.d.ts. */
export function daysOf(year, options) {
    return face.daysOf(year, options);
}

/** A calendar file as orvantide-ics writes it: see index.d.ts. */
export function calendarFile(years, options) {
    return face.calendarFile(years, options);
}
