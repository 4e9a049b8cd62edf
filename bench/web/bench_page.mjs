// The browser build measured in Debian's chromium (headless) on 127.0.0.1,
// against the desktop build:
//   - the time from opening the page to its first frame (a fresh browser
//     profile: nothing cached; then reloads);
//   - what the page downloads (as served, and gzipped as most hosts send it);
//   - a full redraw of the map screen in the page, shown on the canvas;
//   - the computer's turns: the same self-play games (same seeds, so the
//     same moves) in the page and by the desktop program, thinking and
//     rule time per game and the slowest turn.
//
//   node bench/web/bench_page.mjs SITE_DIR DESKTOP_BINARY GAME_DIR [GAMES]
// (scripts/bench_web.sh builds both and runs it.)
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";
import { launch, serve, Page } from "../../tests/web/page_kit.mjs";

const [site, desktop, gameDir, gamesArg] = process.argv.slice(2);
if (!site || !desktop || !gameDir) {
  console.error("usage: node bench_page.mjs SITE_DIR DESKTOP_BINARY GAME_DIR [GAMES]");
  process.exit(2);
}
const games = Number(gamesArg || 3);
const work = fs.mkdtempSync(path.join(os.tmpdir(), "ostrel-bench-"));
const median = v => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
const ms = v => v.toFixed(1) + " ms";

function Sizes() {
  let plain = 0, packed = 0;
  const rows = [];
  for (const f of fs.readdirSync(site).sort()) {
    const bytes = fs.readFileSync(path.join(site, f));
    const gz = zlib.gzipSync(bytes, { level: 9 }).length;
    plain += bytes.length;
    packed += gz;
    rows.push(`  ${f}: ${(bytes.length / 1024).toFixed(0)} KiB (gzipped ${(gz / 1024).toFixed(0)} KiB)`);
  }
  return { plain, packed, rows };
}

async function FirstFrames(server) {
  const cold = [], warm = [];
  for (let i = 0; i < 3; ++i) {
    const browser = await launch(path.join(work, "cold" + i));
    const page = new Page(await browser.newPage(), server.base);
    await page.open("?seed=1");
    cold.push(page.firstFrameMs);
    for (let j = 0; j < 2; ++j) {
      await page.open("?seed=1");
      warm.push(page.firstFrameMs);
    }
    await browser.close();
  }
  return { cold: median(cold), warm: median(warm) };
}

async function Redraw(browser, server) {
  const page = new Page(await browser.newPage(), server.base);
  await page.open("?seed=1");
  await page.key("Enter");
  await page.pause(200);
  await page.click(562, 530);  // a unit selected: its reach drawn too
  await page.pause(300);
  await page.evaluate(() => Module.ostrel.timeRedraw(20));  // warm-up
  const times = [];
  for (let i = 0; i < 5; ++i) times.push(await page.evaluate(() => Module.ostrel.timeRedraw(50)));
  await page.close();
  return median(times);
}

// The self-play games' JSON lines, one per game.
async function PageGames(browser, server, axis, allied) {
  const page = new Page(await browser.newPage(), server.base);
  const lines = [];
  page.page.on("console", m => { if (m.text().startsWith("{\"seed\"")) lines.push(JSON.parse(m.text())); });
  await page.page.goto(`${server.base}?selfplay=${games}&axis=${axis}&allied=${allied}&seed=1`);
  await page.page.waitForFunction(() => window.Module && Module.ostrel.exitStatus !== null,
                                  { timeout: 600000, polling: 500 });
  await page.close();
  return lines;
}

function DesktopGames(axis, allied) {
  const out = execFileSync(desktop, ["--selfplay", String(games), "--axis", axis, "--allied", allied,
                                     "--seed", "1", "--dir", gameDir], { encoding: "utf8" });
  return out.split("\n").filter(l => l.startsWith("{\"seed\"")).map(l => JSON.parse(l));
}

function Compare(name, web, native) {
  const sum = (v, k) => v.reduce((a, g) => a + g[k], 0);
  const same = JSON.stringify(web.map(g => [g.outcome, g.turn, g.actions])) ===
               JSON.stringify(native.map(g => [g.outcome, g.turn, g.actions]));
  if (!same)
    for (let i = 0; i < Math.max(web.length, native.length); ++i)
      console.log(`  game ${i + 1}: page ${JSON.stringify(web[i] && [web[i].victory_total, web[i].actions])}` +
                  `, desktop ${JSON.stringify(native[i] && [native[i].victory_total, native[i].actions])}`);
  const gw = sum(web, "game_ms"), gn = sum(native, "game_ms");
  const sw = Math.max(...web.map(g => g.slowest_turn_ms)), sn = Math.max(...native.map(g => g.slowest_turn_ms));
  const turns = sum(native, "turn");
  // The page's first turns run before the browser has fully compiled the
  // program: the slowest turn of the later games too.
  const later = v => Math.max(...v.slice(1).map(g => g.slowest_turn_ms));
  const laterGames = (v, k) => sum(v.slice(1), k);
  console.log(`${name}: ${games} games, ${same ? "the same games" : "GAMES DIFFER"}; ` +
              `per game page ${ms(gw / games)}, desktop ${ms(gn / games)} (x${(gw / gn).toFixed(2)}); ` +
              `slowest turn page ${ms(sw)}, desktop ${ms(sn)} (x${(sw / sn).toFixed(2)}); ` +
              `after the first game: slowest turn page ${ms(later(web))}, desktop ${ms(later(native))}, ` +
              `per game x${(laterGames(web, "game_ms") / laterGames(native, "game_ms")).toFixed(2)}; ` +
              `mean turn page ${ms(gw / turns)}, desktop ${ms(gn / turns)}`);
}

const server = await serve(site);
try {
  const sizes = Sizes();
  console.log(`download: ${(sizes.plain / 1024).toFixed(0)} KiB as served, ` +
              `${(sizes.packed / 1024).toFixed(0)} KiB gzipped`);
  sizes.rows.forEach(r => console.log(r));
  const first = await FirstFrames(server);
  console.log(`first frame after opening the page: ${ms(first.cold)} (nothing cached), ` +
              `${ms(first.warm)} (reload)`);
  const browser = await launch(path.join(work, "bench"));
  if (!process.env.OSTREL_BENCH_ONLY_GAMES) console.log(`full redraw in the page, shown on the canvas: ${(await Redraw(browser, server)).toFixed(3)} ms`);
  for (const [axis, allied] of [["ai", "pass"], ["pass", "ai"]])
    Compare(`computer ${axis === "ai" ? "AXIS" : "ALLIED"} against pass`,
            await PageGames(browser, server, axis, allied), DesktopGames(axis, allied));
  await browser.close();
} finally {
  server.close();
  fs.rmSync(work, { recursive: true, force: true });
}
