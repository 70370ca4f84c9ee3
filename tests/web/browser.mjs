// Cat Days' page in the system's Chromium (headless, driven through playwright-core) on an emulated phone: a page
// server of our own on 127.0.0.1, fingers through the DevTools protocol's touch events, and waits on what the game
// shows and logs (window.catdays, made by web/page/loader.js).
import { spawn } from "node:child_process";
import { accessSync, constants, mkdirSync, mkdtempSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
export const site = process.env.CATDAYS_SITE || path.join(root, "build-web");
export const shots = path.join(site, "screenshots");

// The browser: CATDAYS_CHROMIUM, else chromium on the PATH (Debian's package puts it at /usr/bin/chromium).
export function findChromium() {
  if (process.env.CATDAYS_CHROMIUM) return process.env.CATDAYS_CHROMIUM;
  for (const dir of (process.env.PATH || "").split(path.delimiter)) {
    for (const name of ["chromium", "chromium-browser"]) {
      const file = path.join(dir, name);
      try {
        accessSync(file, constants.X_OK);
        return file;
      } catch {}
    }
  }
  return null;
}

// The page's server on a free port, serving `folder` (the build by default).
export async function serve(folder = site) {
  const server = spawn("python3", [path.join(root, "tools/serve_web.py"), folder, "--port", "0", "--until-stdin-closes"],
    { stdio: ["pipe", "pipe", "inherit"] });
  const address = await new Promise((resolve, reject) => {
    server.stdout.on("data", (d) => {
      const m = /http:\/\/127\.0\.0\.1:\d+\//.exec(String(d));
      if (m) resolve(m[0]);
    });
    server.on("exit", (code) => reject(new Error("the page server stopped (" + code + ")")));
  });
  return { address, stop: () => server.kill() };
}

// No network but this machine's: nothing of the browser's own reaches out. (playwright-core makes a fresh
// profile for each run, and passes --no-sandbox itself.)
const browserOptions = () => ({
  executablePath: findChromium(),
  headless: true,
  args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--autoplay-policy=user-gesture-required"],
});

export async function launch() {
  mkdirSync(shots, { recursive: true });
  return chromium.launch(browserOptions());
}

// A phone held upright: 390 × 844 CSS pixels at three device pixels each, touch only.
const phoneOptions = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
  locale: "en-US" };
export function phone(browser, options = {}) {
  return browser.newContext({ ...phoneOptions, ...options });
}

// The same phone in a browser of its own with a profile on disk, as a player's is: the contexts of `phone` are
// private windows, where a browser installs no app.
export function phoneWithProfile(options = {}) {
  mkdirSync(shots, { recursive: true });
  const profile = mkdtempSync(path.join(os.tmpdir(), "catdays-profile-"));
  return chromium.launchPersistentContext(profile, { ...browserOptions(), ...phoneOptions, ...options });
}

// A page of the game that records what the console and the page report as errors; opened from the page `from`
// when given (where the browser's back button leads).
export async function open(context, address, query = "", from = null) {
  const page = await context.newPage();
  const errors = [];
  // (Not the browser's own look for the icon of a page that names none, such as a text file's.)
  page.on("console", (m) => {
    if (m.type() === "error" && !m.location().url.endsWith("/favicon.ico")) errors.push(m.text());
  });
  page.on("pageerror", (e) => errors.push(String(e)));
  // A dialog would hold the page (and the test) until answered: each is noted and dismissed.
  const dialogs = [];
  page.on("dialog", (d) => { dialogs.push(d.type()); d.dismiss().catch(() => {}); });
  if (from) await page.goto(from);
  await page.goto(address + query);
  const game = new Game(page, await context.newCDPSession(page), errors);
  game.dialogs = dialogs;
  return game;
}

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

export class Game {
  constructor(page, cdp, errors) {
    this.page = page;
    this.cdp = cdp;
    this.errors = errors;
    this.fingers = new Map();
  }

  // The game's first frame, through any reload the page makes of itself on the way (a new version taking over).
  async firstFrame(timeout = 30000) {
    const end = Date.now() + timeout;
    const shown = () => !!(window.catdays && window.catdays.firstFrameMs !== null);
    while (!(await this.page.evaluate(shown).catch(() => false))) {
      if (Date.now() > end) throw await this.failure("no first frame in " + timeout + " ms");
      await sleep(50);
    }
  }
  lines() { return this.page.evaluate(() => window.catdays.lines.slice()); }
  // The page hidden (another app in front, the phone locked) or shown again, as the browser tells it.
  setHidden(hidden) {
    return this.page.evaluate((h) => {
      Object.defineProperty(document, "hidden", { configurable: true, get: () => h });
      Object.defineProperty(document, "visibilityState", { configurable: true, get: () => (h ? "hidden" : "visible") });
      document.dispatchEvent(new Event("visibilitychange"));
    }, hidden);
  }
  where(name) { return this.page.evaluate((n) => window.catdays.where(n), name); }

  async waitFor(name, timeout = 20000) {
    const end = Date.now() + timeout;
    for (;;) {
      const at = await this.where(name);
      if (at) return at;
      if (Date.now() > end) throw await this.failure(name + " did not show in " + timeout + " ms");
      await sleep(50);
    }
  }
  async waitGone(name, timeout = 20000) {
    const end = Date.now() + timeout;
    while (await this.where(name)) {
      if (Date.now() > end) throw await this.failure(name + " did not go in " + timeout + " ms");
      await sleep(50);
    }
  }
  // A log line containing `text`, written after line number `from` (all lines: 0).
  async waitLine(text, from = 0, timeout = 20000) {
    const end = Date.now() + timeout;
    for (;;) {
      const lines = await this.lines();
      const i = lines.findIndex((l, k) => k >= from && l.includes(text));
      if (i >= 0) return i;
      if (Date.now() > end) throw await this.failure("no log line '" + text + "' in " + timeout + " ms");
      await sleep(50);
    }
  }

  // Fingers through the DevTools protocol: a start or a move lists every finger on the screen (the browser tells
  // which changed), an end lists the fingers that lift.
  async touch(type, fingers) {
    const touchPoints = [...fingers].map(([id, p]) => ({ x: p.x, y: p.y, id, radiusX: 6, radiusY: 6, force: 1 }));
    await this.cdp.send("Input.dispatchTouchEvent", { type, touchPoints });
  }
  async press(id, at) { this.fingers.set(id, at); await this.touch("touchStart", this.fingers); await sleep(40); }
  async move(id, at) { this.fingers.set(id, at); await this.touch("touchMove", this.fingers); await sleep(25); }
  async lift(id) {
    const at = this.fingers.get(id);
    this.fingers.delete(id);
    await this.touch("touchEnd", new Map([[id, at]]));
    await sleep(40);
  }
  // Where a thing rests once it has stopped moving (a panel sliding in takes no taps on the way).
  async waitStill(name, timeout = 20000) {
    const end = Date.now() + timeout;
    let at = await this.waitFor(name, timeout);
    for (;;) {
      await sleep(120);
      const now = await this.waitFor(name, Math.max(1, end - Date.now()));
      if (Math.abs(now.x - at.x) < 0.5 && Math.abs(now.y - at.y) < 0.5) return now;
      if (Date.now() > end) throw await this.failure(name + " did not stop moving in " + timeout + " ms");
      at = now;
    }
  }
  // A tap, as a finger taps: it lands, shifts a pixel or two and lifts.
  async tap(name) {
    const at = typeof name === "string" ? await this.waitStill(name) : name;
    await this.press(0, at);
    await this.move(0, { x: at.x + 1.5, y: at.y - 1 });
    await this.lift(0);
  }
  async drag(id, from, to, steps = 12) {
    await this.press(id, from);
    for (let i = 1; i <= steps; i++) {
      await this.move(id, { x: from.x + ((to.x - from.x) * i) / steps, y: from.y + ((to.y - from.y) * i) / steps });
    }
    await this.lift(id);
  }

  // Day 1 from the menu's start button, on a save where no day was played, to its clear (or only into the day).
  async clearDay1(clear = true) {
    await this.tap("btnStart");
    await this.tap("btnChapter1");
    await this.tap("LevelBtn01");
    await this.tap("LevelBtn01");
    await this.tap("btnSkip");  // the day's comic
    await this.waitFor("btnArrowright");
    if (clear) await this.clearDay1Here();
  }
  async clearDay1Here() {
    await this.tap("btnArrowright");
    await sleep(800);
    const from = (await this.lines()).length;
    await this.tap("OBJCat");
    await this.waitLine("result: clear 1", from, 15000);
  }

  shot(name) { return this.page.screenshot({ path: path.join(shots, name) }); }
  // What the page showed when a wait ran out, beside the other screenshots, and the log's last lines.
  async failure(what) {
    const name = "failed-" + what.replace(/[^A-Za-z0-9]+/g, "-").slice(0, 60) + ".png";
    await this.shot(name).catch(() => {});
    const tail = (await this.lines().catch(() => [])).slice(-12).map((l) => l.slice(0, 160)).join("\n  ");
    return new Error(what + " (the page: " + path.join(shots, name) + "; the log's last lines:\n  " + tail + ")");
  }
}
