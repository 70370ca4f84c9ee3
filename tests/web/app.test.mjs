// The page as a phone app, in headless Chromium: installable, played with no network, updated only where nothing
// is lost, clear of a notch, its back button, its buzz, its save kept when it goes to the background, and the
// project's page in a new tab.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { appendFileSync, cpSync, mkdtempSync, readFileSync, readdirSync, renameSync, statSync, symlinkSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { after, before, describe, it } from "node:test";

import { findChromium, launch, open, phone, phoneWithProfile, root, serve, site, sleep } from "./browser.mjs";

const skip = findChromium() ? false : "no chromium on the PATH (set CATDAYS_CHROMIUM)";
const suite = { skip, timeout: 5 * 60 * 1000 };  // a page that hangs fails its suite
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

const noErrors = (game) => {
  assert.deepEqual(game.errors, [], "errors on the page");
  assert.deepEqual(game.dialogs, [], "dialogs");
};
// The game launched as a player launches it, in a browser that has not played it yet: past the help comic of the
// first launch, to the menu.
async function openMenu(context, address, from = null) {
  const game = await open(context, address, "", from);
  await game.firstFrame();
  await game.tap("btnSkip");
  await game.waitFor("btnStart");
  return game;
}
// Until `question` (asked in the page, and awaited there) says yes.
async function until(page, question, what, timeout = 30000) {
  const end = Date.now() + timeout;
  while (!(await page.evaluate(question))) {
    if (Date.now() > end) throw new Error(what + " did not come in " + timeout + " ms");
    await sleep(100);
  }
}
// The service worker has kept the build and serves it.
const workerActive = (page) => until(page, async () => {
  const r = await navigator.serviceWorker.getRegistration();
  return !!(r && r.active && r.active.state === "activated");
}, "an active service worker");
// The save as the browser's storage holds it.
const storedSave = (game) => game.page.evaluate(() => new Promise((resolve, reject) => {
  const open = indexedDB.open("catdays", 1);
  open.onerror = () => reject(open.error);
  open.onsuccess = () => {
    const get = open.result.transaction("save").objectStore("save").get("prefs.json");
    get.onsuccess = () => { open.result.close(); resolve(get.result); };
  };
}));

describe("installing", suite, () => {
  for (const [locale, name] of [["en-US", "Cat Days"], ["zh-CN", "和猫咪的四十天"]]) {
    it(`is an installable app named "${name}" for a browser in ${locale}`, async () => {
      const context = await phoneWithProfile({ locale });
      try {
        const page = context.pages()[0] || (await context.newPage());
        const cdp = await context.newCDPSession(page);
        await page.goto(server.address);
        await page.waitForFunction(() => window.catdays && window.catdays.firstFrameMs !== null);
        await workerActive(page);
        const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
        assert.deepEqual(installabilityErrors, []);
        const { errors, data } = await cdp.send("Page.getAppManifest");
        assert.deepEqual(errors, []);
        const manifest = JSON.parse(data);
        assert.equal(manifest.name, name);
        assert.deepEqual([manifest.display, manifest.orientation], ["standalone", "portrait"]);
        // Every icon is there at the size it says, the maskable one too.
        for (const icon of manifest.icons) {
          const size = await page.evaluate(async (src) => {
            const image = new Image();
            image.src = src;
            await image.decode();
            return image.naturalWidth + "x" + image.naturalHeight;
          }, icon.src);
          assert.equal(size, icon.sizes, icon.src);
        }
        assert.ok(manifest.icons.some((i) => i.purpose === "maskable"));
        if (locale === "en-US") {
          // The icons to look at: as they are, and as a round and a rounded launcher cut the maskable one.
          await page.setContent(`<body style="margin:0;background:#6c6c6c;display:flex;align-items:flex-start;gap:16px;padding:16px">
            <img src="${server.address}icon-512.png" width="200"><img src="${server.address}icon-192.png" width="96">
            <img src="${server.address}icon-maskable-512.png" width="200">
            <img src="${server.address}icon-maskable-512.png" width="200" style="clip-path:circle(40%)">
            <img src="${server.address}icon-maskable-512.png" width="200" style="clip-path:inset(10% round 22%)">
            <img src="${server.address}apple-touch-icon.png" width="90"></body>`);
          await page.waitForFunction(() => [...document.images].every((i) => i.complete));
          await page.setViewportSize({ width: 1100, height: 240 });
          await page.screenshot({ path: path.join(site, "screenshots", "icons.png") });
        }
      } finally {
        await context.close();
      }
    });
  }
});

describe("offline", suite, () => {
  it("starts with no network after the first visit, and a day is started and cleared", async () => {
    const own = await serve();
    const context = await phone(browser);
    try {
      let game = await open(context, own.address);
      await game.firstFrame();
      const version = await game.page.evaluate(() => window.catdays.version);
      await workerActive(game.page);
      await game.page.close();
      own.stop();
      await context.setOffline(true);
      game = await open(context, own.address);
      await game.firstFrame();
      assert.equal(await game.page.evaluate(() => window.catdays.version), version);
      await game.tap("btnSkip");  // the help comic of a first launch
      await game.clearDay1();
      noErrors(game);
    } finally {
      await context.close();
      own.stop();
    }
  });
});

// Two builds of the page: A, the one made, and B, the same with one change, given its version as a build gives it.
// The server serves what the link `site` points at.
describe("a new version", suite, () => {
  let dir, own, A, B;
  const serveBuild = (which) => {
    const link = path.join(dir, "site"), next = link + ".next";
    symlinkSync(which, next);
    renameSync(next, link);
  };
  before(async () => {
    dir = mkdtempSync(path.join(os.tmpdir(), "catdays-builds-"));
    for (const name of ["A", "B"]) {
      // The site's own files (not the tests' screenshots), their times kept: only what changes is compressed again.
      for (const f of readdirSync(site)) {
        if (statSync(path.join(site, f)).isFile()) {
          cpSync(path.join(site, f), path.join(dir, name, f), { preserveTimestamps: true });
        }
      }
    }
    appendFileSync(path.join(dir, "B", "loader.js"), "// the next build\n");
    execFileSync("/usr/bin/python3", [path.join(root, "tools/web_site.py"), path.join(dir, "B"), "--texts",
      path.join(root, "assets/text")]);
    const version = (name) => JSON.parse(readFileSync(path.join(dir, name, "files.json"), "utf8")).version;
    A = version("A");
    B = version("B");
    assert.notEqual(A, B);
    serveBuild(path.join(dir, "A"));
    own = await serve(path.join(dir, "site"));
  });
  after(() => own && own.stop());

  const versionOf = (game) => game.page.evaluate(() => window.catdays.version);
  const waiting = (game) => until(game.page, async () => {
    const r = await navigator.serviceWorker.getRegistration();
    return !!(r && r.waiting && r.waiting.state === "installed");
  }, "a new version waiting");

  it("is fetched in the background and played from the next launch on, with the save as it was", async () => {
    serveBuild(path.join(dir, "A"));
    const context = await phone(browser);
    try {
      const game = await openMenu(context, own.address);
      await game.clearDay1();
      await game.tap("Main Camera/Canvas/gameClearLayer/scene/btnStage");
      await game.waitFor("btnStart");
      await workerActive(game.page);
      const saved = await storedSave(game);
      assert.match(JSON.parse(saved).k_ld, /"k_lel":"2","v_ste":"p"/);

      serveBuild(path.join(dir, "B"));
      await game.page.reload();  // the first launch since: still A, and B comes in the background
      await game.firstFrame();
      assert.equal(await versionOf(game), A);
      await waiting(game);
      await game.page.reload();  // the next launch
      await game.firstFrame();
      assert.equal(await versionOf(game), B);
      await game.waitFor("btnStart");
      assert.equal(await storedSave(game), saved);
      assert.deepEqual(await game.page.evaluate(() => caches.keys()), ["catdays-" + B]);
      noErrors(game);
    } finally {
      await context.close();
    }
  });

  it("never takes over in a day; in the menu, once the player has left the page", async () => {
    serveBuild(path.join(dir, "A"));
    const context = await phone(browser);
    try {
      const game = await openMenu(context, own.address);
      await workerActive(game.page);
      await game.page.evaluate(() => { window.sameRun = true; });
      await game.clearDay1(false);
      serveBuild(path.join(dir, "B"));
      await game.setHidden(true);  // the player leaves the page in the middle of the day…
      await game.setHidden(false);  // …and comes back: the page looks for a new version
      await waiting(game);
      await game.setHidden(true);
      await sleep(1000);
      await game.setHidden(false);
      await game.clearDay1Here();  // the day plays on, in the same run, on A
      assert.deepEqual(await game.page.evaluate(() => [window.sameRun, window.catdays.version]), [true, A]);
      await game.tap("Main Camera/Canvas/gameClearLayer/scene/btnStage");
      await game.waitFor("btnStart");
      const saved = await storedSave(game);
      await game.setHidden(true);  // in the menu: B takes over while nobody looks
      await game.page.waitForFunction(() => !window.sameRun && window.catdays && window.catdays.firstFrameMs !== null,
        null, { timeout: 30000 });
      assert.equal(await versionOf(game), B);
      await game.waitFor("btnStart");
      assert.equal(await storedSave(game), saved);
      noErrors(game);
    } finally {
      await context.close();
    }
  });
});

describe("on a phone's screen", suite, () => {
  it("keeps the top bar and the item bar clear of a notch and a home indicator", async () => {
    const context = await phone(browser);
    try {
      const game = await open(context, server.address, "?scene=Day02");
      await game.cdp.send("Emulation.setSafeAreaInsetsOverride", { insets: { top: 47, bottom: 34 } });
      await game.firstFrame();
      await sleep(300);
      const canvas = await game.page.evaluate(() => {
        const c = document.querySelector("canvas"), r = c.getBoundingClientRect();
        return { top: r.top, bottom: r.bottom, width: c.width, height: c.height };
      });
      assert.deepEqual(canvas, { top: 47, bottom: 844 - 34, width: 390 * 3, height: (844 - 47 - 34) * 3 });
      await game.tap("Imageitem06Jiandao");  // into the bar
      await sleep(700);
      const pause = await game.waitStill("btnPause"), item = await game.waitStill("Imageitem06Jiandao");
      assert.ok(pause.y > 47 + 20, "the pause button under the notch: " + JSON.stringify(pause));
      assert.ok(item.y < 844 - 34 - 20, "the bar's item above the home indicator: " + JSON.stringify(item));
      await game.shot("standalone-notch.png");
      await game.tap(pause);  // a finger still lands where it aims
      await game.waitFor("Main Camera/Canvas/pauseLayer/panel/btnOk");
      noErrors(game);
    } finally {
      await context.close();
    }
  });

  it("buzzes on a clear and a lose, not while the sound is muted", async () => {
    const context = await phone(browser);
    await context.addInitScript(() => {
      window.buzzes = [];
      Object.defineProperty(Navigator.prototype, "vibrate", { configurable: true, value: (p) => window.buzzes.push(p) });
    });
    const lose = async (game) => {
      await game.tap("Imageitem06Jiandao");
      await sleep(700);
      await game.tap("btnArrowright");
      await sleep(800);
      await game.drag(0, await game.waitFor("Imageitem06Jiandao"), await game.waitFor("OBJdashu"));
      await game.waitLine("result: lose 2-1");
    };
    const clear = async (game) => {
      await game.tap("btnArrowright");
      await sleep(800);
      await game.tap("OBJCat");
      await game.waitLine("result: clear 1");
    };
    try {
      for (const [scene, play, muted, buzzes] of [["Day01", clear, false, [40]], ["Day02", lose, false, [120]],
        ["Day02", lose, true, []]]) {
        const game = await open(context, server.address, "?scene=" + scene);
        await game.firstFrame();
        if (muted) await game.page.keyboard.press("m");
        await play(game);
        assert.deepEqual(await game.page.evaluate(() => window.buzzes), buzzes, scene + (muted ? ", muted" : ""));
        await game.page.close();
      }
    } finally {
      await context.close();
    }
  });
});

describe("the back button", suite, () => {
  let context;
  before(async () => { context = await phone(browser); });
  after(() => context && context.close());

  // Opened from another page (of the same site), where leaving the game leads.
  const from = () => server.address + "catdays-cjk-font-LICENSE.txt";
  async function openFrom(query) {
    const game = await open(context, server.address, query, from());
    await game.firstFrame();
    return game;
  }
  const back = (game) => game.page.goBack({ waitUntil: "commit" });

  it("closes what is open, asks before the game is left, and leaves it on a yes", async () => {
    const game = await openMenu(context, server.address, from());
    const quit = "Canvas/MenuScene/QuitLayer/scene/";
    await game.tap("btnSetting");
    await game.waitFor("SettingLayer/Panel/btnBack");
    await back(game);
    await game.waitGone("SettingLayer/Panel/btnBack");
    await back(game);
    await game.waitFor(quit + "btnNo");
    await back(game);  // a back on the question is its no
    await game.waitGone(quit + "btnNo");
    assert.equal(game.page.url(), server.address);
    await back(game);
    await game.tap(quit + "btnYes");
    await game.page.waitForURL(from());
    noErrors(game);
    await game.page.close();
  });

  it("pauses a day and resumes it, and leaving the page in the middle of a day asks first", async () => {
    const game = await openFrom("?scene=Day02");
    await game.tap("Imageitem06Jiandao");
    await sleep(700);
    await back(game);
    const resume = "Main Camera/Canvas/pauseLayer/panel/btnOk";
    await game.waitFor(resume);
    await back(game);
    await game.waitGone(resume);
    await game.page.evaluate((to) => { location.href = to; }, from());
    await sleep(500);
    assert.deepEqual(game.dialogs.splice(0), ["beforeunload"]);  // dismissed: the player stays
    assert.equal(game.page.url(), server.address + "?scene=Day02");
    await game.tap("btnArrowright");  // and the day goes on
    await sleep(800);
    await game.drag(0, await game.waitFor("Imageitem06Jiandao"), await game.waitFor("OBJdashu"));
    await game.waitLine("result: lose 2-1");
    noErrors(game);
    await game.page.close();
  });
});

describe("the page's life", suite, () => {
  // The music's volume is saved once the slider rests; a phone may end a hidden page before that.
  for (const event of ["visibilitychange", "pagehide"]) {
    it(`keeps a setting just changed when ${event} comes and the page is ended right after`, async () => {
      const context = await phone(browser);
      try {
        let game = await openMenu(context, server.address);
        await game.tap("btnSetting");
        const handle = await game.waitStill("SettingLayer/Panel/MusicSlider/Handle");
        await game.drag(0, handle, { x: handle.x - 200, y: handle.y }, 6);
        await game.page.evaluate((type) => {
          if (type === "visibilitychange") {
            Object.defineProperty(document, "hidden", { configurable: true, get: () => true });
            document.dispatchEvent(new Event("visibilitychange"));
          } else {
            window.dispatchEvent(new PageTransitionEvent("pagehide", { persisted: false }));
          }
        }, event);
        await sleep(100);
        const crashed = game.page.waitForEvent("crash");
        game.cdp.send("Page.crash").catch(() => {});  // answered by no one: the page is gone
        await crashed;
        game = await open(context, server.address);
        await game.firstFrame();
        assert.equal(JSON.parse(await storedSave(game)).musicVolume, 0);
      } finally {
        await context.close();
      }
    });
  }
});

describe("the project's page", suite, () => {
  it("opens in a new tab from the buttons that lead to it; exit and more apps are nowhere", async () => {
    const context = await phone(browser);
    const project = "https://catdays.test/";
    await context.route(project + "**", (route) => route.fulfill({ contentType: "text/html", body: "<p>Cat Days</p>" }));
    try {
      const game = await openMenu(context, server.address);
      await game.page.evaluate((url) => window.catdays.setProjectPage(url), project);
      for (const [to, button] of [["btnComic", "btnRate"], ["btnTop", "btnFeatured"]]) {
        await game.tap(to);
        if (button === "btnFeatured") {
          await game.tap(button);
          assert.equal(await game.where("moregamepanel/Panel/btnTuvo"), null, "no more apps");
        }
        const target = button === "btnFeatured" ? "moregamepanel/Panel/btnSite" : button;
        const [tab] = await Promise.all([context.waitForEvent("page"), game.tap(target)]);
        await tab.waitForLoadState();
        assert.equal(tab.url(), project);
        assert.equal(await tab.evaluate(() => window.opener), null);
        await tab.close();
      }
      noErrors(game);
    } finally {
      await context.close();
    }
  });
});
