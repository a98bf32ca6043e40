// The site's service worker: it keeps the release's files, so that the page
// works with the network gone. Its cache is named by the release and the
// files' content: a new release is a new worker, which fetches its files
// past the HTTP cache, takes over at once and drops the old cache, so that
// the page shows the new release at the latest on the second visit.
"use strict";
const CACHE = "orvantide-@ORVANTIDE_VERSION@-@ORVANTIDE_CONTENT_HASH@";
const FILES = ["./", @ORVANTIDE_SITE_FILES@];

self.addEventListener("install", (event) => {
    event.waitUntil(caches.open(CACHE)
        .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: "reload" }))))
        .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((name) => name.startsWith("orvantide-") && name !== CACHE)
                                          .map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

// The release's own files from its cache, anything else from the network.
self.addEventListener("fetch", (event) => {
    if (event.request.method !== "GET") return;
    event.respondWith(caches.open(CACHE)
        .then((cache) => cache.match(event.request, { ignoreSearch: true }))
        .then((kept) => kept ?? fetch(event.request)));
});
