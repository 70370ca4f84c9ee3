// Cat Days' page: downloads the game (its WebAssembly, its data package and their scripts) with a progress bar,
// hands it the canvas, the touches, the browser's storage and the page's life, keeps it for offline play and for
// its updates (sw.js), and says plainly what went wrong when it cannot start. The game's side of all this is
// engine/platform/web/ and app/web_page.cpp.
"use strict";
(function () {
  const $ = (id) => document.getElementById(id);
  const canvas = $("canvas"), screen = $("screen"), fill = $("fill"), bar = $("bar"), message = $("message"),
    retry = $("retry");
  const languages = navigator.languages || [navigator.language || "en"];
  const zh = String(languages[0] || "").toLowerCase().startsWith("zh");
  const text = zh ? {
    loading: "加载中…", failed: "游戏下载失败，请检查网络。", retry: "重试", ended: "游戏已结束。", again: "再玩一次",
    noWasm: "这个浏览器无法运行游戏：它不支持 WebAssembly。请换用较新的浏览器。", crashed: "游戏出错停止了。",
  } : {
    loading: "Loading…", failed: "The game could not be downloaded. Check the connection.", retry: "Try again",
    ended: "The game has ended.", again: "Play again",
    noWasm: "This browser cannot run the game: it has no WebAssembly. Please use a newer browser.",
    crashed: "The game stopped on an error.",
  };
  document.documentElement.lang = zh ? "zh" : "en";
  // The web app manifest in the page's language (its format holds one name): English unless the browser prefers
  // Chinese, as the page's own texts.
  const manifest = document.createElement("link");
  manifest.rel = "manifest";
  manifest.href = zh ? "manifest-zh.webmanifest" : "manifest.webmanifest";
  document.head.appendChild(manifest);

  // What the tests and the benchmark read: the game's log lines, when the loading bar first moved and when the
  // game's first frame was shown, the build's version, the sound's context, where a thing of the game shows (its
  // name as a play script's `tap` gives it) in the page's CSS pixels, and what its save holds under a key.
  const page = (window.catdays = {
    lines: [], progressMs: null, firstFrameMs: null, version: null, audio: null,
    where(name) {
      if (!window.Module || !Module._catdays_where) return null;
      const xy = Module._malloc(16);
      const found = Module.ccall("catdays_where", "number", ["string", "number"], [name, xy]);
      const r = canvas.getBoundingClientRect();  // the game answers from the canvas's corner
      const at = found ? { x: r.left + Module.getValue(xy, "double"), y: r.top + Module.getValue(xy + 8, "double") } : null;
      Module._free(xy);
      return at;
    },
    pref(key) {
      if (!window.Module || !Module._catdays_pref) return null;
      const text = Module.ccall("catdays_pref", "number", ["string"], [key]);
      const value = Module.UTF8ToString(text);
      Module._free(text);
      return value;
    },
    // The project's page that the buttons of the next scenes open (a build names none unless it is given one).
    setProjectPage: (url) => Module.ccall("catdays_project_page", null, ["string"], [url]),
  });

  // The game's run: started at its first frame; ended when it quit. `place` is where the player is (the game says:
  // "menu", "day" or "elsewhere").
  const game = { started: false, ended: false, place: "elsewhere" };

  function say(what, action, onAction) {
    screen.hidden = false;
    bar.hidden = !!action || what !== text.loading;
    message.textContent = what;
    retry.hidden = !action;
    retry.textContent = action || "";
    retry.onclick = onAction || null;
  }

  if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
    say(text.noWasm);
    return;
  }

  // ---- The save, in IndexedDB: one record, replaced in one transaction by each write of the game's store.
  const storage = (function () {
    let db = null, failing = false, writing = 0, idle = [];
    const settle = () => { if (--writing === 0) idle.splice(0).forEach((f) => f()); };
    const s = {
      why: "",
      failing: () => failing,
      read() {
        return new Promise((resolve) => {
          let settled = false;
          const done = (saved, why) => {
            if (settled) return;
            settled = true;
            if (why) { failing = true; s.why = why; }
            resolve(saved);
          };
          // Some private windows never answer.
          setTimeout(() => done(null, "IndexedDB does not answer"), 4000);
          let open;
          try { open = indexedDB.open("catdays", 1); } catch (e) { done(null, String(e)); return; }
          open.onupgradeneeded = () => open.result.createObjectStore("save");
          open.onerror = () => done(null, String(open.error));
          open.onsuccess = () => {
            db = open.result;
            try {
              const get = db.transaction("save").objectStore("save").get("prefs.json");
              get.onsuccess = () => done(typeof get.result === "string" ? get.result : null);
              get.onerror = () => done(null, String(get.error));
            } catch (e) { done(null, String(e)); }
          };
        });
      },
      keep(saved) {
        if (!db) return;
        try {
          const tx = db.transaction("save", "readwrite");
          tx.objectStore("save").put(saved, "prefs.json");
          writing++;
          tx.oncomplete = () => { failing = false; settle(); };
          tx.onabort = tx.onerror = () => {
            failing = true;
            s.why = String(tx.error || "the write was refused");
            settle();
          };
          // Committed now rather than when this task ends: a phone may stop a page going to the background.
          if (tx.commit) tx.commit();
        } catch (e) { failing = true; s.why = String(e); }
      },
      // Once every write sent has finished (before the page goes away on purpose).
      idle: () => new Promise((resolve) => (writing === 0 ? resolve() : idle.push(resolve))),
    };
    return s;
  })();
  if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});

  // ---- Updates. The service worker (sw.js) keeps this build for the launches to come and, in the background,
  // fetches the next one, which waits beside it. It takes over at a moment when nothing is lost: at a launch,
  // before the game starts, or while the player is in the menu and the page is hidden (the player left it).
  // Never in a day. The save lives in IndexedDB, which no build's files touch.
  const updates = (function () {
    const workers = "serviceWorker" in navigator ? navigator.serviceWorker : null;
    let registration = null, taking = false;
    const wait = (ms, value) => new Promise((resolve) => setTimeout(resolve, ms, value));
    // The old build's worker answers first: Chromium lets a new worker take over once the old one has stopped,
    // and stops it as soon as it is idle only if it is running when the new one asks.
    function awake(old) {
      const channel = new MessageChannel();
      const answered = new Promise((resolve) => { channel.port1.onmessage = resolve; });
      old.postMessage("awake?", [channel.port2]);
      return Promise.race([answered, wait(1000)]);
    }
    // The waiting build takes over, and the page starts again on it once the save is written (true); false when it
    // does not within a few seconds (a worker that failed after all): the page goes on as it is.
    async function takeOver(worker) {
      if (taking) return true;
      taking = true;
      const changed = new Promise((resolve) => workers.addEventListener("controllerchange", () => resolve(true),
        { once: true }));
      if (workers.controller) await awake(workers.controller);
      worker.postMessage("take-over");
      taking = await Promise.race([changed, wait(5000, false)]);
      if (taking) storage.idle().then(() => location.reload());
      return taking;
    }
    const u = {
      // At a launch: true when a waiting build takes over (the page starts again on it).
      async atLaunch() {
        if (!workers || !workers.controller) return false;
        const waiting = await workers.getRegistration().then((r) => r && r.waiting, () => null);
        return !!waiting && takeOver(waiting);
      },
      // Once the game shows (the first download has the network to itself until then).
      register() {
        if (!workers) return;
        workers.register("sw.js").then((r) => {
          registration = r;
          r.addEventListener("updatefound", () => {
            const worker = r.installing;
            if (worker) worker.addEventListener("statechange", u.whenSafe);
          });
        }, (e) => console.warn("Cat Days: no offline play (" + e + ")"));
      },
      check: () => registration && registration.update().catch(() => {}),
      whenSafe() {
        const waiting = registration && registration.waiting;
        if (waiting && workers.controller && game.place === "menu" && document.hidden) takeOver(waiting);
      },
    };
    return u;
  })();

  // ---- Downloads, counted for the bar (files.json gives the sizes).
  async function download(url, counted) {
    const response = await fetch(url);
    if (!response.ok || !response.body) throw new Error(url + ": " + response.status);
    const reader = response.body.getReader();
    const parts = [];
    let length = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      parts.push(value);
      length += value.length;
      counted(value.length);
    }
    const bytes = new Uint8Array(length);
    let at = 0;
    for (const p of parts) { bytes.set(p, at); at += p.length; }
    return bytes.buffer;
  }

  // A script downloaded with the rest, run in order.
  function script(bytes) {
    return new Promise((resolve, reject) => {
      const s = document.createElement("script");
      s.src = URL.createObjectURL(new Blob([bytes], { type: "text/javascript" }));
      s.async = false;
      s.onload = () => { URL.revokeObjectURL(s.src); resolve(); };
      s.onerror = () => reject(new Error("a script of the game would not run"));
      document.body.appendChild(s);
    });
  }

  async function start() {
    if (await updates.atLaunch()) return;
    say(text.loading);
    fill.style.width = "0";
    try {
      const build = await (await fetch("files.json", { cache: "no-cache" })).json();
      page.version = build.version;
      const names = ["catdays.wasm", "catdays.data", "catdays-data.js", "catdays.js"];
      const total = names.reduce((sum, n) => sum + build.files[n].size, 0);
      let loaded = 0;
      const counted = (n) => {
        loaded += n;
        if (page.progressMs === null) page.progressMs = performance.now();
        fill.style.width = Math.min(100, (100 * loaded) / total) + "%";
      };
      const [wasm, data, dataScript, gameScript, saved] = await Promise.all(
        [...names.map((n) => download(n, counted)), storage.read()]);
      launch(wasm, data, saved);
      await script(dataScript);
      await script(gameScript);
    } catch (e) {
      console.warn("Cat Days: " + e);
      say(text.failed, text.retry, start);
    }
  }

  // ---- The back button (a phone's back gesture, the browser's back) is the game's Escape, as on the desktop: it
  // closes the overlay on top, pauses a day, or asks before leaving the game. The page keeps one history entry of
  // its own above where it was opened, which the back button takes away (and the page puts back); the entry is made
  // in a touch's handler, where the browser counts it as the player's. Leaving in the middle of a day by any other
  // way (an address typed, a link) asks first.
  const back = { armed: !!(history.state && history.state.catdays) };
  function armBack() {
    if (back.armed || !game.started || game.ended) return;
    history.pushState({ catdays: "back" }, "");
    back.armed = true;
  }
  window.addEventListener("popstate", (e) => {
    if (e.state && e.state.catdays) { back.armed = true; return; }  // forward onto it again
    if (!back.armed) return;
    back.armed = false;
    if (!game.started || game.ended) return;
    Module._catdays_key(0);
    armBack();
  });
  window.addEventListener("beforeunload", (e) => {
    if (game.started && !game.ended && game.place === "day") {
      e.preventDefault();
      e.returnValue = "";
    }
  });
  // The player quit the game: the page goes back to where it was opened from, if anywhere.
  function leave() {
    storage.idle().then(() => history.go(back.armed ? -2 : -1));
  }

  // ---- The game's side: touches, the mouse, keys, the canvas's size, sound and the page's life.
  let ratio = 1, audio = null;
  const fingers = new Map();  // a touch's identifier → the game's pointer id: the first finger down is 0, as the mouse
  function fingerId(t) {
    if (!fingers.has(t.identifier)) {
      const used = new Set(fingers.values());
      let id = 0;
      while (used.has(id)) id++;
      fingers.set(t.identifier, id);
    }
    return fingers.get(t.identifier);
  }
  function send(kind, id, e) {
    const r = canvas.getBoundingClientRect();
    Module._catdays_pointer(kind, id, (e.clientX - r.left) * ratio, (e.clientY - r.top) * ratio);
  }
  function startAudio() {
    // Browsers start sound in a touch's (or click's) own handler only; the game opens its device on this context.
    if (audio) return;
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    audio = page.audio = new Context();
    if (audio.resume) audio.resume().catch(() => {});
    Module.SDL2 = Module.SDL2 || {};
    Module.SDL2.audioContext = audio;
  }
  // The canvas lies inside the screen's safe area (clear of a notch and a home indicator: index.html's style).
  function resize() {
    const r = canvas.getBoundingClientRect();
    ratio = window.devicePixelRatio || 1;
    Module._catdays_resize(r.width, r.height, ratio);
  }
  // The page goes to the background, where a phone may end it without a warning: the save is written now.
  function toBackground() {
    if (game.started && !game.ended) Module._catdays_background();
  }
  // From the game's first frame on (a reload starts a new page).
  function listen() {
    const touches = (kind) => (e) => {
      e.preventDefault();
      if (kind === 0) startAudio();
      for (const t of e.changedTouches) {
        send(kind, fingerId(t), t);
        if (kind === 2) fingers.delete(t.identifier);
      }
      if (kind === 2) armBack();
    };
    const options = { passive: false };
    canvas.addEventListener("touchstart", touches(0), options);
    canvas.addEventListener("touchmove", touches(1), options);
    canvas.addEventListener("touchend", touches(2), options);
    canvas.addEventListener("touchcancel", touches(2), options);
    let mouse = false;
    canvas.addEventListener("mousedown", (e) => {
      if (e.button !== 0) return;
      mouse = true;
      startAudio();
      send(0, 0, e);
      armBack();
    });
    window.addEventListener("mousemove", (e) => send(1, 0, e));
    window.addEventListener("mouseup", (e) => {
      if (e.button !== 0 || !mouse) return;
      mouse = false;
      send(2, 0, e);
    });
    for (const type of ["contextmenu", "gesturestart", "dblclick"]) document.addEventListener(type, (e) => e.preventDefault());
    const keys = { Escape: 0, ArrowLeft: 1, ArrowRight: 2, m: 3, M: 3 };
    window.addEventListener("keydown", (e) => {
      if (e.key in keys && !(e.repeat && keys[e.key] !== 1 && keys[e.key] !== 2)) Module._catdays_key(keys[e.key]);
      armBack();
    });
    window.addEventListener("resize", resize);
    if (window.visualViewport) window.visualViewport.addEventListener("resize", resize);
    if (window.ResizeObserver) new ResizeObserver(resize).observe(canvas);
    document.addEventListener("visibilitychange", () => {
      if (!document.hidden) return updates.check();
      toBackground();
      updates.whenSafe();
    });
    window.addEventListener("pagehide", toBackground);
  }

  // The address may name the first scene (?scene=Day01) and the drawing (?renderer=opengles2: WebGL).
  function args(query) {
    const out = [];
    for (const name of ["scene", "renderer"]) if (query.has(name)) out.push("--" + name, query.get(name));
    return out;
  }

  function launch(wasm, data, saved) {
    window.Module = {
      canvas,
      wasmBinary: wasm,
      getPreloadedPackage: () => data,
      arguments: args(new URLSearchParams(location.search)),
      preRun: [() => {
        Module.ENV.CATDAYS_ASSETS = "/assets";
        Module.ENV.CATDAYS_FONT = "/fonts/catdays-cjk.ttf";
        Module.ENV.ICU_DATA = "/icu";
        Module.FS.mkdirTree("/save");
        if (saved !== null) Module.FS.writeFile("/save/prefs.json", saved);
      }],
      // The game's terminal: the lines a player needs, warnings and errors (a warning is not the page's error).
      print: (line) => console.log(line),
      printErr: (line) => console.warn(line),
      onAbort: () => say(text.crashed, text.again, () => location.reload()),
      storage,
      page: {
        resize,
        firstFrame() {
          page.firstFrameMs = performance.now();
          screen.hidden = true;
          game.started = true;
          listen();
          updates.register();
        },
        ended() {
          game.ended = true;
          say(text.ended, text.again, () => location.reload());
          leave();
        },
        hidden: () => audio && audio.suspend && audio.suspend().catch(() => {}),
        shown: () => audio && audio.resume && audio.resume().catch(() => {}),
        log(line) {
          page.lines.push(line);
          if (page.lines.length > 20000) page.lines.splice(0, 10000);
        },
        openUrl: (url) => window.open(url, "_blank", "noopener"),
        title: (title) => { document.title = title; },
        place(where) {
          game.place = where;
          updates.whenSafe();
        },
        // Where the browser allows it (a touch has been made), and never while all sound is muted: the game asks.
        vibrate(ms) {
          const allowed = !navigator.userActivation || navigator.userActivation.hasBeenActive;
          if (navigator.vibrate && allowed) navigator.vibrate(Number(ms));
        },
      },
    };
  }

  start();
})();
