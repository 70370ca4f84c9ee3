// The page on an emulated phone in headless Chromium, played by touch as a player plays it.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";

import { findChromium, launch, open, phone, serve, sleep } from "./browser.mjs";

const skip = findChromium() ? false : "no chromium on the PATH (set CATDAYS_CHROMIUM)";
let server, browser;

before(async () => {
  if (skip) return;
  server = await serve();
  browser = await launch();
});
after(async () => {
  if (browser) await browser.close();
  if (server) server.stop();
});

const noErrors = (game) => assert.deepEqual(game.errors, [], "errors on the page");

describe("a first launch on a phone, in Chinese, by touch", { skip }, () => {
  let context, game;
  before(async () => {
    context = await phone(browser, { locale: "zh-CN" });
    game = await open(context, server.address);
  });
  after(() => context && context.close());

  it("draws at the device's pixels and starts without sound until the first touch", async () => {
    await game.firstFrame();
    const canvas = await game.page.evaluate(() => [document.querySelector("canvas").width,
      document.querySelector("canvas").height]);
    assert.deepEqual(canvas, [1170, 2532]);
    assert.equal(await game.page.title(), "和猫咪的四十天");  // the game names itself in the first language
    const skipAt = await game.waitFor("btnSkip");  // the help comic of a first launch
    assert.equal(await game.page.evaluate(() => window.catdays.audio), null);
    await game.tap(skipAt);
    await game.page.waitForFunction(() => window.catdays.audio && window.catdays.audio.state === "running", null,
      { timeout: 5000 });
    noErrors(game);
  });

  it("holds its sound while the page is hidden and plays on when it is shown", async () => {
    await game.setHidden(true);
    await game.page.waitForFunction(() => window.catdays.audio.state === "suspended", null, { timeout: 5000 });
    await game.setHidden(false);
    await game.page.waitForFunction(() => window.catdays.audio.state === "running", null, { timeout: 5000 });
    noErrors(game);
  });

  it("plays day 1 from the menu to its clear", async () => {
    await game.waitFor("btnStart");
    await sleep(500);
    await game.shot("menu.png");
    await game.clearDay1();
    await sleep(800);
    await game.shot("day01-clear.png");
    noErrors(game);
  });

  it("keeps the progress and the chosen language over a reload and a closed tab", async () => {
    await game.page.reload();  // the logo, then straight to the menu: the help comic was seen
    await game.firstFrame();
    await game.tap("btnSetting");
    await game.tap("SettingLayer/Panel/LanguageRow/btnEnglish");
    await game.waitLine("texts: language en");
    await sleep(300);  // the write reaches the browser's storage
    for (const again of ["reload", "new tab"]) {
      if (again === "reload") {
        await game.page.reload();
      } else {
        await game.page.close();
        game = await open(context, server.address);
      }
      await game.firstFrame();
      await game.waitFor("btnStart");
      assert.equal(await game.page.title(), "Cat Days", again + ": the language");
      const days = await game.page.evaluate(() => window.catdays.pref("k_ld"));
      assert.match(days, /"k_lel":"2","v_ste":"p"/, again + ": day 2 open");
      noErrors(game);
    }
  });
});

describe("a day by touch", { skip }, () => {
  let context;
  before(async () => { context = await phone(browser); });
  after(() => context && context.close());

  // Day 2: the scissors picked up, then, in the right pane, dragged from the bar onto the uncle.
  async function scissorsToUncle(game, dragFromBar) {
    await game.firstFrame();
    await game.tap("Imageitem06Jiandao");
    await sleep(700);
    await game.tap("btnArrowright");
    await sleep(800);
    await dragFromBar(await game.waitFor("Imageitem06Jiandao"), await game.waitFor("OBJdashu"));
  }

  it("loses a day and leaves its lose overlay by the stage button", async () => {
    const game = await open(context, server.address, "?scene=Day02");
    await scissorsToUncle(game, (from, to) => game.drag(0, from, to));
    await game.waitLine("result: lose 2-1");
    await game.tap("Main Camera/Canvas/gameLoseLayer/scene/btnStage");
    await game.waitFor("btnStart");
    noErrors(game);
    await game.page.close();
  });

  it("drags with one finger while a second touches the same item: one item, dropped once", async () => {
    const game = await open(context, server.address, "?scene=Day02");
    await scissorsToUncle(game, async (from, to) => {
      const part = (k) => ({ x: from.x + (to.x - from.x) * k, y: from.y + (to.y - from.y) * k });
      await game.press(0, from);
      for (let i = 1; i <= 5; i++) await game.move(0, part(i / 12));
      await game.press(1, from);
      for (let i = 1; i <= 5; i++) await game.move(1, { x: from.x + 12 * i, y: from.y - 4 * i });
      await game.lift(1);
      const lines = await game.lines();
      assert.ok(!lines.some((l) => l.includes("the obj is")), "nothing dropped while the first finger holds it");
      for (let i = 6; i <= 12; i++) await game.move(0, part(i / 12));
      await game.lift(0);
    });
    await game.waitLine("result: lose 2-1");
    const lines = await game.lines();
    assert.equal(lines.filter((l) => l.includes("the obj is :OBJdashu")).length, 1);
    assert.equal(lines.filter((l) => l.startsWith("result:")).length, 1);
    assert.equal(await game.where("Imageitem06Jiandao"), null, "no copy left in the bar");
    // Dragging fingers neither scroll nor zoom the page.
    assert.deepEqual(await game.page.evaluate(() => [window.scrollX, window.scrollY, window.visualViewport.scale]),
      [0, 0, 1]);
    noErrors(game);
    await game.page.close();
  });
});

describe("rotation and resizing", { skip }, () => {
  let context;
  before(async () => { context = await phone(browser); });
  after(() => context && context.close());

  const canvasSize = (game) => game.page.evaluate(() => [document.querySelector("canvas").width,
    document.querySelector("canvas").height]);

  it("lays the menu out again at once, boxed between bars, and it still answers", async () => {
    const game = await open(context, server.address, "?scene=01_MenuScene");
    await game.firstFrame();
    const upright = await game.waitFor("btnSetting");
    await game.page.setViewportSize({ width: 844, height: 390 });
    await sleep(300);
    assert.deepEqual(await canvasSize(game), [2532, 1170]);
    const turned = await game.waitFor("btnSetting");
    assert.notDeepEqual(turned, upright);
    // A 9:16 area in the middle of 844 CSS pixels: 219 wide, bars of 312 on either side.
    assert.ok(turned.x > 312 && turned.x < 844 - 312, "inside the game's area: " + JSON.stringify(turned));
    await game.shot("menu-landscape.png");
    await game.tap(turned);
    await game.waitFor("SettingLayer/Panel/btnBack");
    await game.page.setViewportSize({ width: 390, height: 844 });
    await sleep(300);
    assert.deepEqual(await canvasSize(game), [1170, 2532]);
    await game.tap("SettingLayer/Panel/btnBack");
    await game.waitGone("SettingLayer/Panel/btnBack");
    noErrors(game);
    await game.page.close();
  });

  it("plays on in a day turned sideways", async () => {
    const game = await open(context, server.address, "?scene=Day01");
    await game.firstFrame();
    await game.waitFor("btnArrowright");
    await game.page.setViewportSize({ width: 844, height: 390 });
    await sleep(300);
    await game.tap("btnArrowright");
    await sleep(800);
    await game.tap("OBJCat");
    await game.waitLine("result: clear 1", 0, 15000);
    await game.shot("day01-landscape.png");
    noErrors(game);
    await game.page.close();
  });
});

describe("what the page says when it cannot do its work", { skip }, () => {
  it("plays on without saving when the browser's storage cannot be used, and says so", async () => {
    const context = await phone(browser);
    await context.addInitScript(() => {
      IDBFactory.prototype.open = () => { throw new DOMException("storage is off", "SecurityError"); };
    });
    const game = await open(context, server.address);
    await game.firstFrame();
    assert.equal(await game.page.title(), "Cat Days");  // the browser's language, English here
    await game.waitLine("the browser's storage cannot be used");
    await game.waitFor("NoticeBanner/NoticeCanvas/Panel");
    await game.tap("btnSkip");
    await game.tap("btnSetting");
    await game.waitFor("SettingLayer/Panel/btnBack");
    await game.shot("menu-no-storage.png");
    noErrors(game);
    await context.close();
  });

  it("offers a retry when the download fails, and the retry starts the game", async () => {
    const context = await phone(browser);
    let refused = 0;  // the page's own downloads (the service worker fetches the build again once it shows)
    await context.route("**/catdays.wasm", (route) => (route.request().serviceWorker() || refused++ > 0
      ? route.continue() : route.abort()));
    const game = await open(context, server.address, "?scene=01_MenuScene");
    await game.page.waitForSelector("#retry:not([hidden])");
    assert.match(await game.page.textContent("#message"), /could not be downloaded/);
    const box = await game.page.locator("#retry").boundingBox();
    await game.tap({ x: box.x + box.width / 2, y: box.y + box.height / 2 });
    await game.firstFrame();
    await game.waitFor("btnStart");
    assert.equal(refused, 2);
    await context.close();
  });

  it("tells a browser without WebAssembly so", async () => {
    const context = await phone(browser);
    await context.addInitScript(() => { delete window.WebAssembly; });
    const game = await open(context, server.address);
    await game.page.waitForFunction(() => document.getElementById("message").textContent.includes("WebAssembly"));
    noErrors(game);
    await context.close();
  });
});
