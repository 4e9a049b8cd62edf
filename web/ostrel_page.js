// The page around the game (ostrel.js + ostrel.wasm): the canvas scaled to
// the window, the cursor, the beep, the player's files in the browser's
// storage (IndexedDB through emscripten's IDBFS at /persist), turn files
// as downloads and from a file picker, fullscreen, and a small hook for
// the tests (Module.ostrel.state()).
"use strict";

(function () {
  const W = 800, H = 600;
  const PERSIST = "/persist";
  const INCOMING = PERSIST + "/incoming/opponent.turn";
  // A turn file is a few hundred KB at most; anything far larger is not one.
  const MAX_TURN_FILE_BYTES = 16 * 1024 * 1024;

  const canvas = document.getElementById("canvas");
  const cursor = document.getElementById("cursor");
  const cover = document.getElementById("cover");
  const coverText = document.getElementById("cover-text");
  const note = document.getElementById("note");
  const turnLink = document.getElementById("turn-file");
  const screen = document.getElementById("screen");
  const context = canvas.getContext("2d", { alpha: false });
  const cursorContext = cursor.getContext("2d");
  let image = null;
  let scale = 1;
  let cursorAt = { visible: false, x: 0, y: 0 };
  let audio = null;
  let gameHandle = 0, kitHandle = 0;
  let storage = Promise.resolve();

  // The address's options as the program's command line.
  function Arguments() {
    const q = new URLSearchParams(location.search);
    const args = [];
    const ai = q.get("ai");
    if (ai && /^(axis|allied|both|none)$/.test(ai)) args.push("--ai", ai);
    const delay = q.get("ai-delay");
    if (delay && /^[0-9]{1,5}$/.test(delay)) args.push("--ai-delay", delay);
    const seed = q.get("seed");
    if (seed && /^[0-9]{1,10}$/.test(seed)) args.push("--seed", seed);
    const level = q.get("ai-level");
    if (level && /^[a-z]{1,12}$/.test(level)) args.push("--ai-level", level);
    // The benchmark's headless games.
    const games = q.get("selfplay");
    if (games && /^[0-9]{1,4}$/.test(games)) {
      args.push("--selfplay", games);
      for (const side of ["axis", "allied"]) {
        const kind = q.get(side);
        if (kind && /^[a-z]{1,12}$/.test(kind)) args.push("--" + side, kind);
      }
      const turns = q.get("turns");
      if (turns && /^[0-9]{1,3}$/.test(turns)) args.push("--turns", turns);
    }
    const pbem = q.get("pbem");
    if (pbem === "new") args.push("--pbem");
    if (pbem === "open") args.push("--pbem", INCOMING);
    return args;
  }

  // Nearest-neighbour, the aspect kept, centred in the space above the bar.
  function Fit() {
    const r = screen.getBoundingClientRect();
    scale = Math.max(0.25, Math.min(r.width / W, r.height / H));
    const w = Math.floor(W * scale), h = Math.floor(H * scale);
    canvas.style.width = w + "px";
    canvas.style.height = h + "px";
    canvas.style.left = Math.floor((r.width - w) / 2) + "px";
    canvas.style.top = Math.floor((r.height - h) / 2) + "px";
    scale = w / W;
    PlaceCursor();
  }

  function PlaceCursor() {
    cursor.style.display = cursorAt.visible ? "block" : "none";
    if (!cursorAt.visible) return;
    const size = cursor.width * scale;
    cursor.style.width = size + "px";
    cursor.style.height = size + "px";
    cursor.style.left = canvas.offsetLeft + cursorAt.x * scale + "px";
    cursor.style.top = canvas.offsetTop + cursorAt.y * scale + "px";
  }

  function Beep() {
    try {
      if (!audio) audio = new AudioContext();
      if (audio.state === "suspended") audio.resume();
      const tone = audio.createOscillator();
      const gain = audio.createGain();
      tone.type = "square";
      tone.frequency.value = 880;
      gain.gain.value = 0.08;
      tone.connect(gain).connect(audio.destination);
      tone.start();
      tone.stop(audio.currentTime + 0.12);
    } catch (e) {
      // No sound in this browser: the game goes on silently.
    }
  }

  function Download(path) {
    const name = path.slice(path.lastIndexOf("/") + 1);
    const bytes = Module.FS.readFile(path);
    const url = URL.createObjectURL(new Blob([bytes], { type: "application/octet-stream" }));
    turnLink.textContent = "";
    const a = document.createElement("a");
    a.href = url;
    a.download = name;
    a.textContent = "download " + name;
    turnLink.append(a);
    a.click();
  }

  // After a file of the player's is written: into the browser's storage at
  // once (a reload or a closed browser keeps it), and turn files and the
  // snapshot offered as downloads.
  function Written(path) {
    if (!path.startsWith(PERSIST + "/") || path.endsWith(".part") || path.endsWith(".tmp")) return;
    storage = storage.then(() => new Promise(resolve => {
      Module.FS.syncfs(false, err => {
        if (err) Note("The browser did not keep " + path + ": " + err);
        resolve();
      });
    }));
    if (/\.turn$/.test(path) && !path.startsWith(PERSIST + "/incoming/")) Download(path);
    if (/\/Snapshot\.bmp$/i.test(path)) Download(path);
  }

  // Every file closed after writing, and every file renamed into place.
  function WatchFiles(FS) {
    const close = FS.close, rename = FS.rename;
    FS.close = stream => {
      const path = stream.path, wrote = (stream.flags & 3) !== 0;  // O_WRONLY, O_RDWR
      const result = close(stream);
      if (wrote && path) Written(path);
      return result;
    };
    FS.rename = (from, to) => {
      const result = rename(from, to);
      Written(to);
      return result;
    };
  }

  function Note(text) {
    note.textContent = text;
  }

  function Cover(text) {
    coverText.textContent = text;
    cover.hidden = false;
  }

  // The turn file the player picked: kept as /persist/incoming/opponent.turn,
  // then the page starts again on it.
  async function OpenTurnFile(file) {
    if (file.size > MAX_TURN_FILE_BYTES) {
      Note(file.name + " is too large for a turn file");
      return;
    }
    const bytes = new Uint8Array(await file.arrayBuffer());
    const FS = Module.FS;
    try { FS.mkdir(PERSIST + "/incoming"); } catch (e) { /* there already */ }
    FS.writeFile(INCOMING, bytes);
    await storage;
    await new Promise(resolve => FS.syncfs(false, resolve));
    location.search = "?pbem=open";
  }

  function ToggleFullscreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else document.documentElement.requestFullscreen().catch(() => Note("No fullscreen here"));
  }

  window.Module = {
    arguments: Arguments(),
    canvas: canvas,
    preRun: [function () {
      const FS = Module.FS;
      FS.mkdir(PERSIST);
      FS.mount(FS.filesystems.IDBFS, {}, PERSIST);
      // Asks the browser not to clear the saves when it runs short of space.
      if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
      Module.addRunDependency("ostrel-storage");
      FS.syncfs(true, err => {
        if (err) Note("The browser's storage is not available: saves last until the page closes");
        WatchFiles(FS);
        Module.removeRunDependency("ostrel-storage");
      });
    }],
    print: text => console.log(text),
    printErr: text => { console.warn(text); if (/^ostrel: /.test(text)) Note(text); },
    ostrel: {
      firstFrameMs: null,
      frames: 0,
      showPage(rgba, w, h) {
        if (!image) image = new ImageData(w, h);
        image.data.set(rgba);
        context.putImageData(image, 0, 0);
        this.frames++;
        if (this.firstFrameMs === null) {
          this.firstFrameMs = performance.now();
          cover.hidden = true;
        }
      },
      showCursor(visible, x, y) {
        cursorAt = { visible: visible, x: x, y: y };
        PlaceCursor();
      },
      setCursorImage(rgba, size) {
        cursor.width = size;
        cursor.height = size;
        cursorContext.putImageData(new ImageData(new Uint8ClampedArray(rgba.buffer), size, size), 0, 0);
      },
      beep: Beep,
      setNote: Note,
      canvasRect() { return canvas.getBoundingClientRect(); },
      started(game, kit) { gameHandle = game; kitHandle = kit; },
      // The benchmark's hook: milliseconds of one full redraw, shown.
      timeRedraw(count) { return Module._ostrel_web_time_redraw(gameHandle, kitHandle, count); },
      ended(status) {
        gameHandle = 0;
        kitHandle = 0;
        this.exitStatus = status;
        Cover(status === 0 ? "The game has ended. Reload the page to play again."
                           : "The game could not go on (see the line below). Reload the page to start again.");
      },
      exitStatus: null,
      // The test hook: the running game's state dump (null when none runs).
      state() {
        if (!gameHandle) return null;
        const p = Module._ostrel_web_state(gameHandle);
        const text = Module.UTF8ToString(p);
        Module._free(p);
        return JSON.parse(text);
      },
      // Settles when every write so far is in the browser's storage.
      storageIdle() { return storage; },
      fit: Fit,
    },
  };

  window.addEventListener("resize", Fit);
  document.addEventListener("fullscreenchange", Fit);
  document.getElementById("fullscreen").addEventListener("click", ToggleFullscreen);
  document.addEventListener("keydown", e => {
    if (e.key === "F11") { e.preventDefault(); ToggleFullscreen(); }
  });
  canvas.addEventListener("contextmenu", e => e.preventDefault());
  canvas.addEventListener("mousedown", () => canvas.focus());
  document.getElementById("turn-input").addEventListener("change", e => {
    if (e.target.files.length) OpenTurnFile(e.target.files[0]);
  });
  window.addEventListener("error", e => Cover("The game stopped: " + e.message));
  Fit();
})();
