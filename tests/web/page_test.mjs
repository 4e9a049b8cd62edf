// The browser build played in Debian's chromium (headless), with real mouse
// and keyboard events: the first frame, a unit selected and moved, the state
// and the canvas against the desktop build's dump and screenshot of the same
// state, a save that survives a reload and a browser restart, a few turns
// against the computer, and two turns by e-mail between two browsers.
//
//   node page_test.mjs SITE_DIR DESKTOP_BINARY GAME_DIR
//
// Prints "ok - NAME" or "not ok - NAME: why" per check and a closing line
// "web: N passed, M failed"; exit 0 only when all passed. Exit 77 (skipped)
// with a line saying why when chromium cannot start here.
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { launch, serve, Page } from "./page_kit.mjs";

const [site, desktop, gameDir] = process.argv.slice(2);
if (!site || !desktop || !gameDir) {
  console.error("usage: node page_test.mjs SITE_DIR DESKTOP_BINARY GAME_DIR");
  process.exit(2);
}

const work = fs.mkdtempSync(path.join(os.tmpdir(), "ostrel-page-"));
const results = [];
function check(name, ok, why) {
  results.push(ok);
  console.log(ok ? `ok - ${name}` : `not ok - ${name}: ${why}`);
}

// The unit and the hex of the README's example: the German infantry 95/48,
// moved one hex north.
const UNIT = [562, 530], NORTH = [562, 474];

// The desktop build's dump and screenshot after the same clicks.
function DesktopReference() {
  const dir = path.join(work, "desktop");
  fs.mkdirSync(path.join(dir, "game"), { recursive: true });
  fs.cpSync(path.join(gameDir, "ostrel"), path.join(dir, "game", "ostrel"), { recursive: true });
  for (const f of fs.readdirSync(path.join(dir, "game", "ostrel")))
    if (/\.(sav|pal)$|^tempPAL|^Snapshot/i.test(f)) fs.rmSync(path.join(dir, "game", "ostrel", f));
  const script = path.join(dir, "moved.txt");
  fs.writeFileSync(script, [
    "key Enter", "wait 0.2", `click ${UNIT[0]} ${UNIT[1]}`, "wait 0.2",
    `click ${NORTH[0]} ${NORTH[1]}`, "wait 0.5", `shot ${dir}/moved.bmp`,
    `dump ${dir}/moved.json`, "key Esc", "wait 0.2", "key Enter", ""].join("\n"));
  execFileSync(desktop, ["--script", script, "--dir", path.join(dir, "game"), "--seed", "7"],
               { stdio: "inherit", timeout: 60000 });
  return { dump: JSON.parse(fs.readFileSync(path.join(dir, "moved.json"), "utf8")),
           bmp: fs.readFileSync(path.join(dir, "moved.bmp")) };
}

// An 8-bit bottom-up BMP as RGBA rows, top first.
function BmpToRgba(bmp) {
  const offset = bmp.readUInt32LE(10), w = bmp.readInt32LE(18), h = bmp.readInt32LE(22);
  const header = 14 + bmp.readUInt32LE(14), stride = (w + 3) & ~3;
  const rgba = new Uint8Array(w * h * 4);
  for (let y = 0; y < h; ++y)
    for (let x = 0; x < w; ++x) {
      const index = bmp[offset + (h - 1 - y) * stride + x], at = header + index * 4;
      const o = (y * w + x) * 4;
      rgba[o] = bmp[at + 2]; rgba[o + 1] = bmp[at + 1]; rgba[o + 2] = bmp[at]; rgba[o + 3] = 255;
    }
  return rgba;
}

function Differences(a, b) {
  const keys = new Set([...Object.keys(a), ...Object.keys(b)]);
  return [...keys].filter(k => JSON.stringify(a[k]) !== JSON.stringify(b[k]));
}

// What a saved game brings back.
function Saved(s) {
  return JSON.stringify({ Turn: s.Turn, Phase: s.Phase, SideToMove: s.SideToMove,
                          AlliedSupply: s.AlliedSupply, Units: s.Units });
}

async function MoveAndCompare(page, reference) {
  await page.open("?seed=7");
  check("the first frame is drawn", page.firstFrameMs > 0, "no frame");
  await page.key("Enter");  // the credits
  await page.pause(200);
  await page.click(...UNIT);
  const selected = await page.until(s => s.SelectedUnit > 0, 5000);
  check("a click selects the unit", selected, "nothing selected");
  const unit = (await page.state()).SelectedUnit;
  const before = (await page.state()).Units[unit - 1];
  await page.pause(200);
  await page.click(...NORTH);
  await page.until(s => s.Units[unit - 1].Row !== before.Row, 5000);
  await page.pause(500);
  const moved = await page.state();
  const after = moved.Units[unit - 1];
  check("a click moves it one hex north", after.Column === before.Column && after.Row === before.Row - 1,
        `from ${before.Column},${before.Row} to ${after.Column},${after.Row}`);
  const differ = Differences(moved, reference.dump);
  check("the state is the desktop's after the same clicks", differ.length === 0,
        "these differ: " + differ.join(", "));
  const canvas = await page.canvasPixels();
  const want = BmpToRgba(reference.bmp);
  let wrong = 0;
  for (let i = 0; i < want.length; ++i) if (canvas[i] !== want[i]) ++wrong;
  check("the canvas is the desktop's screenshot, pixel for pixel", wrong === 0,
        `${wrong} of ${want.length} bytes differ`);
  // A notch of the wheel down scrolls the map down, one up scrolls it back.
  const [wx, wy] = await page.at(400, 300);
  await page.page.mouse.move(wx, wy);
  await page.page.mouse.wheel({ deltaY: 100 });
  const down = await page.until(s => s.ScrollY > moved.ScrollY, 3000);
  await page.page.mouse.wheel({ deltaY: -100 });
  const back = await page.until(s => s.ScrollY === moved.ScrollY, 3000);
  check("the wheel scrolls the map and back", down && back,
        `ScrollY ${moved.ScrollY} then ${(await page.state()).ScrollY}`);
  const full = () => page.evaluate(() => document.fullscreenElement !== null);
  await page.key("F11");
  const on = await page.until(full, 3000, true);
  await page.key("F11");
  const off = await page.until(async () => !(await full()), 3000, true);
  check("F11 puts the page in fullscreen and back", on && off, `on ${on}, off ${off}`);
  return moved;
}

async function SaveAndLoad(browser, page, moved) {
  await page.key("F7");
  await page.pause(300);
  await page.key("Enter");  // " Save Game as ostrel.sav? "
  const saved = await page.until(() => page.evaluate(() => {
    try { return Module.FS.stat("/persist/ostrel.sav").size > 0; } catch (e) { return false; }
  }), 5000, true);
  await page.evaluate(() => Module.ostrel.storageIdle());
  check("F7 saves the game in the browser's storage", saved, "no /persist/ostrel.sav");
  const Load = async p => {
    await p.key("Enter");  // the credits
    await p.pause(300);
    await p.key("F6");
    await p.pause(300);
    await p.key("Enter");  // "Load Saved Game ?"
    return p.until(s => Saved(s) === Saved(moved), 5000);
  };
  await page.open("?seed=9");
  check("after a reload F6 loads the saved game", await Load(page), "not the saved state");
  await page.close();
  await browser.close();
  const again = await launch(work);
  const page2 = new Page(await again.newPage(), page.base);
  await page2.open("?seed=11");
  check("after a browser restart F6 loads it too", await Load(page2), "not the saved state");
  return again;
}

async function PlayTheComputer(browser, base) {
  const page = new Page(await browser.newPage(), base);
  await page.open("?ai=allied&ai-delay=0&seed=3");
  await page.key("Enter");
  const start = await page.state();
  // The person moves nothing: what moves is the computer's.
  const places = s => JSON.stringify(s.Units.map(u => [u.Column, u.Row]));
  const deadline = Date.now() + 120000;
  let s = start;
  // The person (AXIS) ends each phase (Tab and Enter: PROCEED to "No units
  // have Moved") and answers each question with Enter.
  while (s.Turn < 3 && Date.now() < deadline && (await page.exitStatus()) === null) {
    await page.key("F2");
    await page.pause(150);
    await page.key("Tab");
    await page.key("Enter");
    await page.pause(150);
    s = await page.state();
  }
  check("three turns against the computer are played", s.Turn >= 3, `turn ${s.Turn}`);
  check("the computer moved its units", places(s) !== places(start), "nothing moved");
  check("no error while the computer plays", page.errors.length === 0, page.errors.join("; "));
  await page.close();
}

// Ends every phase of the person's turn (as in PlayTheComputer) until the
// program ends.
async function EndTurn(page) {
  for (let i = 0; i < 12 && (await page.exitStatus()) === null; ++i) {
    await page.key("F2");
    await page.pause(200);
    await page.key("Tab");
    await page.key("Enter");
    await page.pause(200);
  }
}

async function Downloads(page, dir) {
  fs.mkdirSync(dir, { recursive: true });
  const cdp = await page.page.createCDPSession();
  await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: dir });
}

// AXIS's first turn by e-mail: its turn file downloaded; the opponent's
// browser opens it with the file picker, sees the turn played again, plays
// ALLIED's turn and downloads the next file.
async function PlayByEmail(browser, base) {
  const axis = new Page(await browser.newPage(), base);
  await Downloads(axis, path.join(work, "axis-downloads"));
  await axis.open("?pbem=new&seed=5");
  await axis.key("Enter");
  await EndTurn(axis);
  const first = path.join(work, "axis-downloads", "ostrel-1-AXIS.turn");
  await axis.until(() => fs.existsSync(first), 5000, true);
  check("AXIS's turn file is offered as a download", fs.existsSync(first), "nothing downloaded");
  check("the page ends after handing over", (await axis.exitStatus()) === 0,
        `exit status ${await axis.exitStatus()}`);
  await axis.close();
  const other = await launch(path.join(work, "opponent"));
  try {
    const allied = new Page(await other.newPage(), base);
    await Downloads(allied, path.join(work, "allied-downloads"));
    await allied.open("");
    const [picker] = await Promise.all([allied.page.waitForNavigation(),
      allied.page.$("#turn-input").then(input => input.uploadFile(first))]);
    void picker;
    await allied.page.waitForFunction(() => Module.ostrel.frames > 0 && Module.ostrel.state() !== null,
                                      { timeout: 30000 });
    const replayed = await allied.until(s => s.Turn === 2, 20000);
    check("the opponent's page plays AXIS's turn again from the file", replayed,
          JSON.stringify((await allied.state()) && (await allied.state()).Turn));
    await allied.pause(500);
    await EndTurn(allied);
    const second = path.join(work, "allied-downloads", "ostrel-2-ALLIED.turn");
    await allied.until(() => fs.existsSync(second), 5000, true);
    check("ALLIED's turn file follows as a download", fs.existsSync(second), "nothing downloaded");
    check("no error in the game by e-mail", allied.errors.length === 0 && axis.errors.length === 0,
          [...axis.errors, ...allied.errors].join("; "));
  } finally {
    await other.close();
  }
}

let browser;
let server;
try {
  const reference = DesktopReference();
  try {
    browser = await launch(work);
  } catch (e) {
    console.log(`SKIP: chromium cannot start here (${e.message.split("\n")[0]})`);
    process.exit(77);
  }
  server = await serve(site);
  const page = new Page(await browser.newPage(), server.base);
  const moved = await MoveAndCompare(page, reference);
  browser = await SaveAndLoad(browser, page, moved);
  await PlayTheComputer(browser, server.base);
  await PlayByEmail(browser, server.base);
  check("no error in the moves, saves and loads", page.errors.length === 0, page.errors.join("; "));
} catch (e) {
  check("the run ends", false, e.stack || e.message);
} finally {
  if (browser) await browser.close().catch(() => {});
  if (server) server.close();
  fs.rmSync(work, { recursive: true, force: true });
}
const passed = results.filter(r => r).length, failed = results.length - passed;
console.log(`web: ${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
