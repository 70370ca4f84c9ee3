// The page's figures in the system's headless Chromium on an emulated 3x phone (make web first), for the README;
// it measures and never fails a build:
//   - the download, as the server sent it (compressed), in a cold load;
//   - navigation to the first frame, cold (a fresh profile: nothing cached) and warm (a reload);
//   - a day's main-thread time per frame at 60 frames a second, at rest and while panning between its panes;
//   - the page's memory (the game's WebAssembly memory and the page's JS heap).
// Each for the software drawing (the default) and for WebGL (?renderer=opengles2).
//   node bench/web_figures.mjs [RUNS (5)]
import { launch, open, phone, serve, sleep } from "../tests/web/browser.mjs";

const runs = Number(process.argv[2] || 5);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const range = (xs) => `${median(xs).toFixed(1)} (${Math.min(...xs).toFixed(1)}–${Math.max(...xs).toFixed(1)})`;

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

const results = [];
for (const renderer of ["software", "opengles2"]) {
  const query = renderer === "software" ? "" : "?renderer=opengles2";
  const cold = [], warm = [];
  let download = 0;
  for (let i = 0; i < runs; i++) {
    const context = await phone(browser);
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send("Network.enable");
    let bytes = 0;
    cdp.on("Network.loadingFinished", (e) => { bytes += e.encodedDataLength; });
    await page.goto(server.address + query);
    await page.waitForFunction(() => window.catdays && window.catdays.firstFrameMs !== null, null, { timeout: 60000 });
    cold.push(await page.evaluate(() => window.catdays.firstFrameMs));
    await sleep(500);
    download = Math.max(download, bytes);
    await page.reload();
    await page.waitForFunction(() => window.catdays && window.catdays.firstFrameMs !== null, null, { timeout: 60000 });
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

const mb = (b) => (b / 1048576).toFixed(2) + " MiB";
console.log("| drawing | download (compressed) | first frame, cold (ms) | first frame, warm (ms) | day at rest, ms/frame | day panning, ms/frame | frames/s | wasm memory | JS heap |");
console.log("|---|---|---|---|---|---|---|---|---|");
for (const r of results) {
  console.log(`| ${r.renderer} | ${mb(r.download)} | ${range(r.cold)} | ${range(r.warm)} | ${r.rest.ms.toFixed(2)} | ` +
    `${r.panning.ms.toFixed(2)} | ${r.rest.fps.toFixed(0)} | ${mb(r.wasm)} | ${mb(r.js)} |`);
}
await browser.close();
server.stop();
