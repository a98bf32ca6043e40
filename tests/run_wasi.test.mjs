// The launcher of the WebAssembly modules: the WASI version it names for
// each node, and what it says when it is given no module.
//   node --test tests/run_wasi.test.mjs
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { dirname, join } from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

const launcher = join(dirname(fileURLToPath(import.meta.url)), '..', 'web', 'run_wasi.mjs');
const { honestClock, wasiVersionOptions } = await import(launcher);

test('the WASI version is named from node 20 on, by the major version', () => {
    for (const [version, expected] of [
        ['18.19.0', {}], ['19.9.0', {}], ['18.20.5', {}], ['20.0.0', { version: 'preview1' }],
        ['20.20.2', { version: 'preview1' }], ['22.1.0', { version: 'preview1' }],
        ['100.0.0', { version: 'preview1' }], ['9.30.0', {}],
    ]) {
        assert.deepEqual(wasiVersionOptions(version), expected, version);
    }
});

test('without a module it says how to run it and exits with 2', () => {
    const result = spawnSync(process.execPath, [launcher], { encoding: 'utf8' });
    assert.equal(result.status, 2);
    assert.equal(result.stdout, '');
    assert.equal(result.stderr, 'usage: node run_wasi.mjs MODULE.wasm [ARGUMENTS...]\n');
});

test('a real-time clock WASI cannot count is an error, not a wrapped count', () => {
    for (const [milliseconds, clock, expected] of [
        [0, 0, 'asked'], [1767225600000, 0, 'asked'], [253402300799999, 0, 61],
        [18446744073709, 0, 'asked'], [18446744073710, 0, 61], // July 2554
        [-1, 0, 61], [-315619200000, 0, 61], [253402300800000, 0, 61], [19e12, 0, 61],
        [-1, 1, 'asked'], [NaN, 0, 61],
    ]) {
        const clockTimeGet = () => 'asked';
        assert.equal(honestClock(clockTimeGet, () => milliseconds)(clock, 0n, 0), expected,
                     `${milliseconds} ms on clock ${clock}`);
    }
});
