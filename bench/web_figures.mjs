// The page's figures in the system's headless Chromium on an emulated 3x phone (make web first), for the README;
// it measures and never fails a build:
//   - the download, as the server sent it (compressed), in a cold load;
//   - navigation to the first frame, cold (a fresh profile: nothing cached) and warm (a reload, served by the
//     service worker once it has kept the build);
//   - a day's main-thread time per frame at 60 frames a second, at rest and while panning between its panes;
//   - the page's memory (the game's WebAssembly memory and the page's JS heap);
// each for the software drawing (the default) and for WebGL (?renderer=opengles2); then, in the software drawing,
//   - a first visit over a slow phone network (the DevTools protocol's throttling: 1.6 Mbit/s down, 0.75 Mbit/s
//     up, 150 ms round trip): when the loading bar shows and first moves, and the first frame;
//   - the next launch on that network, from the service worker's cache;
//   - what the installed page keeps in the browser (its cache of the build, and all the origin's storage).
//   node bench/web_figures.mjs [RUNS (5)]
import { launch, open, phone, serve, sleep } from "../tests/web/browser.mjs";

const runs = Number(process.argv[2] || 5);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const range = (xs, digits = 1) =>
  `${median(xs).toFixed(digits)} (${Math.min(...xs).toFixed(digits)}–${Math.max(...xs).toFixed(digits)})`;

const server = await serve();
const browser = await launch();

async function metrics(game) {
  const { metrics } = await game.cdp.send("Performance.getMetrics");
  return Object.fromEntries(metrics.map((m) => [m.name, m.value]));
}

// Main-thread time per frame over `seconds`, while `act` plays (or nothing).
async function perFrame(game, seconds, act) {
  await game.cdp.send("Performance.enable");
  await game.page.evaluate(() => {
    window.benchFrames = 0;
    const count = () => { window.benchFrames++; requestAnimationFrame(count); };
    requestAnimationFrame(count);
  });
  const before = await metrics(game);
  const f0 = await game.page.evaluate(() => window.benchFrames);
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) await (act ? act() : sleep(100));
  const after = await metrics(game);
  const frames = (await game.page.evaluate(() => window.benchFrames)) - f0;
  return { ms: ((after.TaskDuration - before.TaskDuration) * 1000) / frames, fps: frames / seconds, after };
}

const firstFrame = (page) => page.waitForFunction(() => window.catdays && window.catdays.firstFrameMs !== null, null,
  { timeout: 120000 });
async function workerKeepsTheBuild(page) {
  for (;;) {
    const state = await page.evaluate(async () => {
      const r = await navigator.serviceWorker.getRegistration();
      return r && r.active && r.active.state;
    });
    if (state === "activated") return;
    await sleep(100);
  }
}

// A fresh profile's page, counting what the server sends it.
async function freshPage(network) {
  const context = await phone(browser);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send("Network.enable");
  if (network) await cdp.send("Network.emulateNetworkConditions", { offline: false, ...network });
  const counted = { bytes: 0 };
  cdp.on("Network.loadingFinished", (e) => { counted.bytes += e.encodedDataLength; });
  return { context, page, counted };
}

const results = [];
for (const renderer of ["software", "opengles2"]) {
  const query = renderer === "software" ? "" : "?renderer=opengles2";
  const cold = [], warm = [];
  let download = 0;
  for (let i = 0; i < runs; i++) {
    const { context, page, counted } = await freshPage();
    await page.goto(server.address + query);
    await firstFrame(page);
    cold.push(await page.evaluate(() => window.catdays.firstFrameMs));
    await workerKeepsTheBuild(page);
    await sleep(500);
    download = Math.max(download, counted.bytes);
    await page.reload();
    await firstFrame(page);
    warm.push(await page.evaluate(() => window.catdays.firstFrameMs));
    await context.close();
  }
  const context = await phone(browser);
  const sep = query ? "&" : "?";
  const game = await open(context, server.address, query + sep + "scene=Day03");
  await game.firstFrame();
  await game.waitFor("btnArrowright");
  await sleep(3000);  // every picture made, the day's start played
  const rest = await perFrame(game, 10);
  const right = await game.waitFor("btnArrowright"), left = await game.waitFor("btnArrowleft");
  let toRight = true;
  const panning = await perFrame(game, 10, async () => {
    await game.tap(toRight ? right : left);
    toRight = !toRight;
    await sleep(700);
  });
  const wasm = await game.page.evaluate(() => Module.HEAPU8.length);
  results.push({ renderer, download, cold, warm, rest, panning, wasm, js: panning.after.JSHeapUsedSize });
  await context.close();
}

// A slow phone network, as the DevTools protocol throttles one (bytes a second).
const slow = { latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 };
const phoneRuns = { bar: [], moved: [], cold: [], warm: [], download: 0, cached: 0, stored: 0 };
for (let i = 0; i < runs; i++) {
  const { context, page, counted } = await freshPage(slow);
  await page.goto(server.address);
  await firstFrame(page);
  const at = await page.evaluate(() => ({
    bar: performance.getEntriesByName("first-contentful-paint")[0].startTime,
    moved: window.catdays.progressMs, frame: window.catdays.firstFrameMs }));
  phoneRuns.bar.push(at.bar / 1000);
  phoneRuns.moved.push(at.moved / 1000);
  phoneRuns.cold.push(at.frame / 1000);
  phoneRuns.download = Math.max(phoneRuns.download, counted.bytes);
  await workerKeepsTheBuild(page);
  await page.reload();
  await firstFrame(page);
  phoneRuns.warm.push(await page.evaluate(() => window.catdays.firstFrameMs));
  const kept = await page.evaluate(async () => {
    let cached = 0;
    for (const name of await caches.keys()) {
      const cache = await caches.open(name);
      for (const request of await cache.keys()) cached += (await (await cache.match(request)).blob()).size;
    }
    return { cached, stored: (await navigator.storage.estimate()).usage };
  });
  phoneRuns.cached = kept.cached;
  phoneRuns.stored = kept.stored;
  await context.close();
}

const mb = (b) => (b / 1048576).toFixed(2) + " MiB";
console.log("| drawing | download (compressed) | first frame, cold (ms) | first frame, warm (ms) | day at rest, ms/frame | day panning, ms/frame | frames/s | wasm memory | JS heap |");
console.log("|---|---|---|---|---|---|---|---|---|");
for (const r of results) {
  console.log(`| ${r.renderer} | ${mb(r.download)} | ${range(r.cold)} | ${range(r.warm)} | ${r.rest.ms.toFixed(2)} | ` +
    `${r.panning.ms.toFixed(2)} | ${r.rest.fps.toFixed(0)} | ${mb(r.wasm)} | ${mb(r.js)} |`);
}
console.log("");
console.log("| on a slow phone network | download | loading bar shown (s) | bar first moves (s) | first frame, first visit (s) | first frame, next launch (ms) | installed: the build's cache | installed: all the page's storage |");
console.log("|---|---|---|---|---|---|---|---|");
console.log(`| 1.6 Mbit/s, 150 ms | ${mb(phoneRuns.download)} | ${range(phoneRuns.bar, 2)} | ${range(phoneRuns.moved, 2)} | ` +
  `${range(phoneRuns.cold, 2)} | ${range(phoneRuns.warm)} | ${mb(phoneRuns.cached)} | ${mb(phoneRuns.stored)} |`);
await browser.close();
server.stop();
