// The site's own script, as a served page runs it, in node with the
// browser's parts faked: a release other than the page's own is offered and
// never switched to under the user; the page's own release, on a later
// visit, is not offered; a worker that another tab put in charge is offered
// too; and the offer, taken, reloads or asks the waiting worker to take over.
//   node --test tests/site_script.test.mjs
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { test } from "node:test";
import { fileURLToPath } from "node:url";
import vm from "node:vm";

const source = readFileSync(join(dirname(fileURLToPath(import.meta.url)), "..", "web", "site.js"),
                            "utf8").replace("@ORVANTIDE_VERSION@", "2.0.0");

// A worker that answers "version" with its own, and records what it is told.
function fakeWorker(version, state = "activated") {
    const listeners = {};
    return {
        version, state, told: [],
        postMessage(message, ports) {
            this.told.push(message);
            if (message === "version") ports[0].deliver(version);
        },
        addEventListener: (type, listener) => { listeners[type] = listener; },
        change(newState) { this.state = newState; listeners.statechange?.(); },
    };
}

async function page({ controller = null, waiting = null, installing = null } = {}) {
    const listeners = {};
    const update = { hidden: true, textContent: "", onclick: null };
    const reloads = [];
    const registration = {
        waiting, installing, addEventListener: (type, listener) => { registration[type] = listener; },
        update: async () => {},
    };
    const workers = {
        controller,
        addEventListener: (type, listener) => { listeners[type] = listener; },
        register: async () => registration,
    };
    class MessageChannel {
        constructor() {
            const port1 = { onmessage: null };
            this.port1 = port1;
            this.port2 = { deliver: (data) => port1.onmessage?.({ data }) };
        }
    }
    const context = {
        location: { protocol: "https:", reload: () => reloads.push("reload") },
        navigator: { serviceWorker: workers },
        document: {
            createElement: () => ({}), head: { append: () => {} },
            getElementById: (id) => (id === "update" ? update : null),
            addEventListener: () => {}, visibilityState: "visible",
        },
        statusLine: { textContent: "" },
        MessageChannel,
    };
    vm.runInNewContext(source, context);
    await new Promise((resolve) => setImmediate(resolve)); // the registration's promise
    return { update, reloads, workers, listeners, registration, status: context.statusLine };
}

test("the page's own release is not offered on a later visit", async () => {
    const { update } = await page({ controller: fakeWorker("2.0.0") });
    assert.equal(update.hidden, true);
});

test("a release in charge that is not the page's is offered, and taken by a reload", async () => {
    const controller = fakeWorker("2.1.0");
    const { update, reloads, status } = await page({ controller });
    assert.equal(update.hidden, false);
    assert.equal(update.textContent, "Reload for version 2.1.0");
    assert.equal(status.textContent, "Version 2.1.0 is ready: reload for it when you like.");
    update.onclick();
    assert.deepEqual(reloads, ["reload"]);
});

test("a waiting release is offered, and taken by asking it to take over", async () => {
    const waiting = fakeWorker("2.1.0", "installed");
    const { update, reloads, listeners } = await page({ controller: fakeWorker("2.0.0"), waiting });
    assert.equal(update.textContent, "Reload for version 2.1.0");
    update.onclick();
    assert.deepEqual(waiting.told, ["version", "take over"]);
    assert.deepEqual(reloads, [], "no reload until the new worker is in charge");
    listeners.controllerchange();
    assert.deepEqual(reloads, ["reload"]);
});

test("a worker another tab put in charge is offered, not switched to", async () => {
    const { update, reloads, listeners, workers } = await page({ controller: fakeWorker("2.0.0") });
    assert.equal(update.hidden, true);
    workers.controller = fakeWorker("2.2.0");
    listeners.controllerchange();
    assert.equal(update.textContent, "Reload for version 2.2.0");
    assert.deepEqual(reloads, [], "the page stays as it is until asked");
});

test("an installing release is offered once it is installed", async () => {
    const installing = fakeWorker("2.1.0", "installing");
    const { update } = await page({ controller: fakeWorker("2.0.0"), installing });
    assert.equal(update.hidden, true);
    installing.change("installed");
    assert.equal(update.textContent, "Reload for version 2.1.0");
});
