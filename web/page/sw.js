// Cat Days' service worker: keeps the whole build in the browser's cache on the first visit, so that the game starts
// with no network, and keeps a new build beside it until the page lets it take over, at a moment when nothing is
// lost (web/page/loader.js decides when: at a launch, or while the player is in the menu). The save is not here: it
// lives in IndexedDB, which no version of the game's files touches.
"use strict";

// The build's files, each with its size and SHA-256, and its version (tools/web_site.py writes this line).
const BUILD = { "version": "", "files": {} };
const CACHE = "catdays-" + BUILD.version;

// Each file as this build made it: a server that already serves the next build, or a proxy's stale copy, fails
// the install, and the browser tries again at its next check.
async function keepFile(cache, name) {
  const response = await fetch(name, { cache: "no-cache" });
  if (!response.ok) throw new Error(name + ": " + response.status);
  const bytes = await response.clone().arrayBuffer();
  const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
  const hex = Array.from(digest, (b) => b.toString(16).padStart(2, "0")).join("");
  if (hex !== BUILD.files[name].sha256) throw new Error(name + " is not this build's (" + BUILD.version + ")");
  await cache.put(name, response);
}

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    await Promise.all(Object.keys(BUILD.files).map((name) => keepFile(cache, name)));
    await cache.put("files.json", new Response(JSON.stringify(BUILD), {
      headers: { "Content-Type": "application/json" } }));
  })());
});

// The page says when: this worker waits until then. (It asks the worker playing first whether it is awake.)
self.addEventListener("message", (event) => {
  if (event.data === "take-over") self.skipWaiting();
  if (event.data === "awake?" && event.ports[0]) event.ports[0].postMessage("awake");
});

// Taking over: the old build's files go, and the pages open now are this worker's (a page of the first visit
// too, so that a later build waits for it as for any other).
self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) if (name.startsWith("catdays-") && name !== CACHE) await caches.delete(name);
    await self.clients.claim();
  })());
});

// The build's files from the cache, whatever their query (the page's own address is its index.html); what is not
// the build's goes to the network.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET") return;
  const scope = new URL(self.registration.scope);
  const url = new URL(request.url);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  const name = url.pathname.slice(scope.pathname.length) || "index.html";
  if (!(name in BUILD.files) && name !== "files.json") return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    // (The server varies its files by the encodings a request takes; the cache keeps them decoded.)
    return (await cache.match(name, { ignoreVary: true })) || fetch(request);
  })());
});
