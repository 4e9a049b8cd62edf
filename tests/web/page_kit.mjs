// What the page tests and the page benchmark share: Debian's chromium
// (headless) through puppeteer-core, a static server of the page's folder
// on 127.0.0.1, and a page of the game driven with real input events.
import http from "node:http";
import fs from "node:fs";
import path from "node:path";
import puppeteer from "puppeteer-core";

export const CHROMIUM = process.env.OSTREL_CHROMIUM || "/usr/bin/chromium";

// A browser with its own profile in `work` (the same folder again is the
// same browser's storage after a restart).
export async function launch(work) {
  if (!fs.existsSync(CHROMIUM)) throw new Error(`${CHROMIUM} is not installed`);
  return puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    userDataDir: path.join(work, "profile"),
    args: ["--no-sandbox", "--window-size=1000,700", "--autoplay-policy=no-user-gesture-required"],
    timeout: 30000,
  });
}

const TYPES = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css",
                ".wasm": "application/wasm", ".data": "application/octet-stream" };

// Serves the files of `dir` (and nothing above it) on a free port of
// 127.0.0.1; `base` is the page's address.
export function serve(dir) {
  const root = path.resolve(dir);
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, "http://x").pathname);
    const file = path.join(root, name === "/" ? "index.html" : name);
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, { "Content-Type": TYPES[path.extname(file)] || "application/octet-stream" });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise(resolve => server.listen(0, "127.0.0.1", () => {
    server.base = `http://127.0.0.1:${server.address().port}/index.html`;
    resolve(server);
  }));
}

export class Page {
  constructor(page, base) {
    this.page = page;
    this.base = base;
    this.errors = [];
    page.on("pageerror", e => this.errors.push(e.message));
    page.on("console", m => {
      // The program's error lines come as warnings (its standard error).
      if (m.type() === "error" || (m.type() === "warn" && /^ostrel: /.test(m.text())))
        this.errors.push(m.text());
    });
  }

  // Opens the page with `query` and waits for the game's first frame.
  async open(query) {
    await this.page.setViewport({ width: 1000, height: 700 });
    await this.page.goto(this.base + query);
    await this.page.waitForFunction(() => window.Module && Module.ostrel.frames > 0 &&
                                    Module.ostrel.state() !== null, { timeout: 30000 });
    this.firstFrameMs = await this.evaluate(() => Module.ostrel.firstFrameMs);
    // The start-up pause.
    await this.pause(1200);
  }

  evaluate(f, ...args) { return this.page.evaluate(f, ...args); }
  pause(ms) { return new Promise(r => setTimeout(r, ms)); }
  state() { return this.evaluate(() => Module.ostrel.state()); }
  exitStatus() { return this.evaluate(() => Module.ostrel.exitStatus); }
  key(name) { return this.page.keyboard.press(name); }
  close() { return this.page.close(); }

  // Window coordinates of the middle of screen pixel (x, y).
  async at(x, y) {
    const r = await this.evaluate(() => {
      const b = document.getElementById("canvas").getBoundingClientRect();
      return { left: b.left, top: b.top, scale: b.width / 800 };
    });
    return [r.left + (x + 0.5) * r.scale, r.top + (y + 0.5) * r.scale];
  }

  async click(x, y, button = "left") {
    const [wx, wy] = await this.at(x, y);
    await this.page.mouse.click(wx, wy, { button });
  }

  // Waits until `test` holds for the state (or, with `raw`, until the
  // function itself returns true); false after `ms`.
  async until(test, ms, raw = false) {
    const end = Date.now() + ms;
    while (Date.now() < end) {
      if (raw ? await test() : test(await this.state())) return true;
      await this.pause(50);
    }
    return false;
  }

  // The canvas's RGBA bytes.
  async canvasPixels() {
    const bytes = await this.evaluate(() => {
      const c = document.getElementById("canvas");
      return Array.from(c.getContext("2d").getImageData(0, 0, c.width, c.height).data);
    });
    return Uint8Array.from(bytes);
  }
}
