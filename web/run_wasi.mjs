// Runs a WASI command module on this process's standard streams, the way a
// native program runs, and exits with its status:
//   node run_wasi.mjs MODULE.wasm [ARGUMENTS...]
// Node 18 needs --experimental-wasi-unstable-preview1 on its command line;
// from node 20 on, the WASI version is named in the options instead.
import { readFile } from 'node:fs/promises';
import { argv, env, exit, versions } from 'node:process';
import { WASI } from 'node:wasi';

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
const options = { args: [modulePath, ...programArguments], env: moduleEnvironment, returnOnExit: true };
if (Number(versions.node.split('.')[0]) >= 20) {
    options.version = 'preview1';
}
const wasi = new WASI(options);
const module = await WebAssembly.compile(await readFile(modulePath));
const instance = await WebAssembly.instantiate(module, wasi.getImportObject?.() ??
    { wasi_snapshot_preview1: wasi.wasiImport });
exit(wasi.start(instance));
