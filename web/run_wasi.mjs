// Runs a WASI command module on this process's standard streams, the way a
// native program runs, and exits with its status:
//   node run_wasi.mjs MODULE.wasm [ARGUMENTS...]
// Node 18 needs --experimental-wasi-unstable-preview1 on its command line;
// from node 20 on, the WASI version is named in the options instead.
import { readFile } from 'node:fs/promises';
import { argv, env, exit, versions } from 'node:process';
import { pathToFileURL } from 'node:url';
import { WASI } from 'node:wasi';

// The options that name the WASI version for node `version` ("20.20.2"):
// from major version 20 on.
export function wasiVersionOptions(version) {
    return Number(version.split('.')[0]) >= 20 ? { version: 'preview1' } : {};
}

async function main() {
    const [modulePath, ...programArguments] = argv.slice(2);
    if (!modulePath) {
        console.error('usage: node run_wasi.mjs MODULE.wasm [ARGUMENTS...]');
        exit(2);
    }
    // Of the environment, the module sees only what a command of the project reads.
    const moduleEnvironment = {};
    if (env.SOURCE_DATE_EPOCH !== undefined) {
        moduleEnvironment.SOURCE_DATE_EPOCH = env.SOURCE_DATE_EPOCH;
    }
    const wasi = new WASI({ args: [modulePath, ...programArguments], env: moduleEnvironment,
                            returnOnExit: true, ...wasiVersionOptions(versions.node) });
    const module = await WebAssembly.compile(await readFile(modulePath));
    const instance = await WebAssembly.instantiate(module, wasi.getImportObject?.() ??
        { wasi_snapshot_preview1: wasi.wasiImport });
    exit(wasi.start(instance));
}

// Run as a script, not when a test imports it.
if (import.meta.url === pathToFileURL(argv[1]).href) {
    await main();
}
