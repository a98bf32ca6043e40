// The site's own part of the page. Served, it is an app: its manifest, and
// the service worker that keeps it for use offline. Opened from disk it is
// the whole app already, and there a manifest or a worker could only fail.
if (location.protocol !== "file:" && navigator.serviceWorker) {
    const RELEASE = "@ORVANTIDE_VERSION@";
    const manifest = document.createElement("link");
    manifest.rel = "manifest";
    manifest.href = "manifest.webmanifest";
    document.head.append(manifest);
    const update = document.getElementById("update");
    const workers = navigator.serviceWorker;
    let reloading = false;
    // Another release, installed and waiting or already in charge while
    // this page shows its own, is offered, not switched to under the user:
    // the page reloads for it when asked.
    const offer = (worker) => {
        if (!worker) return;
        const channel = new MessageChannel();
        channel.port1.onmessage = ({ data: version }) => {
            if (version === RELEASE) return;
            update.textContent = `Reload for version ${version}`;
            update.hidden = false;
            statusLine.textContent = `Version ${version} is ready: reload for it when you like.`;
            update.onclick = () => {
                reloading = true;
                if (worker === workers.controller) location.reload();
                else worker.postMessage("take over");
            };
        };
        worker.postMessage("version", [channel.port2]);
    };
    workers.addEventListener("controllerchange", () => {
        if (reloading) location.reload();
        else offer(workers.controller);
    });
    offer(workers.controller);
    workers.register("sw.js").then((registration) => {
        const watch = (worker) => {
            if (!worker) return;
            const installed = () => worker.state === "installed" && workers.controller;
            if (installed()) offer(worker);
            else worker.addEventListener("statechange", () => installed() && offer(worker));
        };
        watch(registration.waiting ?? registration.installing);
        registration.addEventListener("updatefound", () => watch(registration.installing));
        // A release is looked for when the app is opened and whenever it
        // comes back into view, not only when the browser gets round to it.
        const look = () => registration.update().catch(() => {});
        look();
        document.addEventListener("visibilitychange", () => document.visibilityState === "visible" && look());
    });
}
