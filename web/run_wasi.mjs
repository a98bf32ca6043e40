// Runs a WASI command module on this process's standard streams, the way a
// native program runs, and exits with its status:
//   node run_wasi.mjs MODULE.wasm [ARGUMENTS...]
// Node 18 needs --experimental-wasi-unstable-preview1 on its command line;
// from node 20 on, the WASI version is named in the options instead.
import { readFile } from 'node:fs/promises';
import { argv, cwd, env, exit, versions } from 'node:process';
import { pathToFileURL } from 'node:url';
import { WASI } from 'node:wasi';

// The options that name the WASI version for node `version` ("20.20.2"):
// from major version 20 on.
export function wasiVersionOptions(version) {
    return Number(version.split('.')[0]) >= 20 ? { version: 'preview1' } : {};
}

// The latest time WASI's clock can count, in milliseconds since 1970: its 64
// bits of nanoseconds run out in July 2554, before the end of 9999.
const LAST_MILLISECOND = Math.min(253402300799999, Number((2n ** 64n - 1n) / 1000000n));
const CLOCK_REALTIME = 0;
const ERRNO_OVERFLOW = 61;

// node's clock_time_get, except that a real-time clock before 1970 or past
// what WASI counts is an error, as the module is told of a clock it cannot
// count, rather than a count of nanoseconds wrapped round or cut at 1970.
export function honestClock(clockTimeGet, now = Date.now) {
    return (id, precision, timePointer) => {
        const time = now();
        if (id === CLOCK_REALTIME && !(time >= 0 && time <= LAST_MILLISECOND)) {
            return ERRNO_OVERFLOW;
        }
        return clockTimeGet(id, precision, timePointer);
    };
}

async function main() {
    const [modulePath, ...programArguments] = argv.slice(2);
    if (!modulePath) {
        console.error('usage: node run_wasi.mjs MODULE.wasm [ARGUMENTS...]');
        exit(2);
    }
    // Of the environment, the module sees only what a command of the project
    // reads, and the folder it is started in: WASI has none of its own, so a
    // file named on the command line is found from there, the whole file
    // system being open to it as to a native program.
    const moduleEnvironment = { PWD: cwd() };
    if (env.SOURCE_DATE_EPOCH !== undefined) {
        moduleEnvironment.SOURCE_DATE_EPOCH = env.SOURCE_DATE_EPOCH;
    }
    const wasi = new WASI({ args: [modulePath, ...programArguments], env: moduleEnvironment,
                            preopens: { '/': '/' },
                            returnOnExit: true, ...wasiVersionOptions(versions.node) });
    const module = await WebAssembly.compile(await readFile(modulePath));
    const system = (wasi.getImportObject?.() ?? { wasi_snapshot_preview1: wasi.wasiImport })
        .wasi_snapshot_preview1;
    const instance = await WebAssembly.instantiate(module, {
        wasi_snapshot_preview1: { ...system, clock_time_get: honestClock(system.clock_time_get) },
    });
    exit(wasi.start(instance));
}

// Run as a script, not when a test imports it.
if (import.meta.url === pathToFileURL(argv[1]).href) {
    await main();
}
