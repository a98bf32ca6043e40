// The site's service worker: it keeps the release's files, so that the page
// works with the network gone. Its cache is named by the release and the
// files' content: a new release is a new worker, which fetches its files
// past the HTTP cache and then waits, so that nothing changes under a user:
// the page offers to reload for it, and it takes over when asked or once
// the app is closed, dropping the old cache.
"use strict";
const VERSION = "@ORVANTIDE_VERSION@";
const CACHE = `orvantide-${VERSION}-@ORVANTIDE_CONTENT_HASH@`;
const FILES = ["./", @ORVANTIDE_SITE_FILES@];
const OWN = new Set(FILES.map((file) => new URL(file, self.registration.scope).href));
const fresh = (file) => new Request(file, { cache: "reload" });

self.addEventListener("install", (event) => {
    event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES.map(fresh))));
});

self.addEventListener("activate", (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((name) => name.startsWith("orvantide-") && name !== CACHE)
                                          .map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

// The page asks a waiting release for its version, and to take over.
self.addEventListener("message", (event) => {
    if (event.data === "version") event.ports[0]?.postMessage(VERSION);
    else if (event.data === "take over") self.skipWaiting();
});

// Puts back whatever of the release's files the cache has lost (the browser
// or the user may clear it), so that the app stays whole for use offline.
async function refill(cache) {
    const kept = new Set((await cache.keys()).map((request) => request.url));
    await Promise.all([...OWN].filter((url) => !kept.has(url)).map((url) =>
        fetch(fresh(url)).then((response) => response.ok && cache.put(url, response))));
}

// The release's own files from its cache, fetched and put back on a miss;
// anything else from the network. Opening the app checks the rest.
self.addEventListener("fetch", (event) => {
    if (event.request.method !== "GET") return;
    const url = new URL(event.request.url);
    url.search = "";
    url.hash = "";
    if (!OWN.has(url.href)) return;
    if (event.request.mode === "navigate") event.waitUntil(caches.open(CACHE).then(refill).catch(() => {}));
    event.respondWith(caches.open(CACHE).then(async (cache) => {
        const kept = await cache.match(url.href);
        if (kept) return kept;
        const response = await fetch(fresh(url.href));
        if (response.ok) await cache.put(url.href, response.clone());
        return response;
    }));
});
