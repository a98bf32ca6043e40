// The site's service worker as the browser runs it, in node, with the
// browser's parts faked: what activation deletes (only this app's older
// caches, never another app's on the same origin), what a fetch answers and
// keeps (its own files only, never an error response), and that the refill
// a navigation starts is tied to its event.
//   node --test tests/service_worker.test.mjs
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { test } from "node:test";
import { fileURLToPath } from "node:url";
import vm from "node:vm";

const template = readFileSync(join(dirname(fileURLToPath(import.meta.url)), "..", "web",
                                   "service_worker.js"), "utf8");
const SCOPE = "https://example.org/app/";
const source = template.replace("@ORVANTIDE_VERSION@", "2.0.0")
    .replace("@ORVANTIDE_CONTENT_HASH@", "abc").replace("@ORVANTIDE_SITE_FILES@", '"index.html", "sw.js"');
const CACHE = "orvantide-2.0.0-abc";

// A worker in a world of fake caches and a fake network.
function worker({ stored = {}, network = {} } = {}) {
    const caches = new Map(Object.entries(stored).map(([name, urls]) =>
        [name, new Map(urls.map((url) => [url, { ok: true, url, from: "cache" }]))]));
    const fetched = [];
    const listeners = {};
    const cacheOf = (name) => {
        if (!caches.has(name)) caches.set(name, new Map());
        const entries = caches.get(name);
        return {
            keys: async () => [...entries.keys()].map((url) => ({ url })),
            match: async (url) => entries.get(url),
            put: async (url, response) => { entries.set(url, response); },
            addAll: async (requests) => { for (const r of requests) entries.set(new URL(r.url, SCOPE).href, { ok: true }); },
        };
    };
    const context = {
        self: {
            registration: { scope: SCOPE },
            addEventListener: (type, listener) => { listeners[type] = listener; },
            clients: { claim: async () => {} },
            skipWaiting: () => {},
        },
        caches: {
            keys: async () => [...caches.keys()],
            open: async (name) => cacheOf(name),
            delete: async (name) => caches.delete(name),
        },
        fetch: async (request) => {
            fetched.push(request.url);
            const status = network[request.url] ?? 200;
            return { ok: status < 300, status, url: request.url, clone() { return this; } };
        },
        Request: class { constructor(url, options) { this.url = url; this.options = options; } },
        URL, Set, Promise,
    };
    vm.runInNewContext(source, context);
    return { caches, fetched, listeners };
}

// Dispatches a fetch event; what it answered with, and what it waited for.
async function fetchEvent(listeners, url, { method = "GET", mode = "no-cors" } = {}) {
    let answer = null;
    const waited = [];
    listeners.fetch({ request: { url, method, mode }, respondWith: (promise) => { answer = promise; },
                      waitUntil: (promise) => waited.push(promise) });
    await Promise.all(waited);
    return { answer: answer && await answer, waited: waited.length };
}

test("activation deletes this app's older caches and no other app's", async () => {
    const { caches, listeners } = worker({ stored: {
        [CACHE]: [], "orvantide-1.0.0-old": [], "other-app-v1": [], "orvantide": [] } });
    let done = null;
    listeners.activate({ waitUntil: (promise) => { done = promise; } });
    await done;
    assert.deepEqual([...caches.keys()].sort(), [CACHE, "orvantide", "other-app-v1"].sort());
});

test("its own files come from its cache, missing ones from the network and are kept", async () => {
    const index = SCOPE + "index.html";
    const { caches, fetched, listeners } = worker({ stored: { [CACHE]: [index] } });
    const hit = await fetchEvent(listeners, index + "?x#y");
    assert.equal(hit.answer.from, "cache");
    assert.deepEqual(fetched, []);
    const missed = await fetchEvent(listeners, SCOPE + "sw.js");
    assert.equal(missed.answer.ok, true);
    assert.ok(caches.get(CACHE).has(SCOPE + "sw.js"), "a file fetched on a miss is kept");
});

test("an error response is answered but never kept, on a miss or in a refill", async () => {
    const { caches, listeners } = worker({ stored: { [CACHE]: [] },
                                           network: { [SCOPE]: 500, [SCOPE + "index.html"]: 503,
                                                      [SCOPE + "sw.js"]: 404 } });
    const missed = await fetchEvent(listeners, SCOPE + "index.html", { mode: "navigate" });
    assert.equal(missed.answer.status, 503);
    assert.equal(missed.waited, 1, "a navigation's refill is tied to its event");
    assert.deepEqual([...caches.get(CACHE).keys()], [], "no error response kept");
});

test("a navigation refills what the cache lost, tied to its event", async () => {
    const { caches, listeners } = worker({ stored: { [CACHE]: [SCOPE + "index.html"] } });
    const opened = await fetchEvent(listeners, SCOPE + "index.html", { mode: "navigate" });
    assert.equal(opened.waited, 1);
    assert.deepEqual([...caches.get(CACHE).keys()].sort(),
                     [SCOPE, SCOPE + "index.html", SCOPE + "sw.js"].sort());
});

test("what is not one of its files, or not a GET, is left to the network", async () => {
    const { fetched, listeners } = worker({ stored: { [CACHE]: [] } });
    for (const [url, method] of [["https://example.org/other/index.html", "GET"],
                                 [SCOPE + "data.json", "GET"], [SCOPE + "index.html", "POST"],
                                 ["https://elsewhere.example/app/index.html", "GET"]]) {
        const { answer, waited } = await fetchEvent(listeners, url, { method });
        assert.equal(answer, null, `${method} ${url}`);
        assert.equal(waited, 0);
    }
    assert.deepEqual(fetched, []);
});
