// The web page's figures: the download, the time to the first frame, and a run at
// speed 9 in headless Chromium against the headless backend on the same machine.
// Run after scripts/test-web (which builds the page and installs playwright-core):
//   node bench/web_measure.mjs [path/to/native/varpu]
import { execFileSync, spawnSync } from "node:child_process";
import { mkdtempSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { chromiumPath, launchBrowser, openPage, siteDir, sourceDir, startServer } from "../web/tests/harness.mjs";
import { loopProgram, loopSteps, openWithProgram, timeRun } from "./web_run.mjs";

const ITERATIONS = 1_000_000;  // 3 million instructions, as bench/measure runs headless
const steps = loopSteps(ITERATIONS);
const program = loopProgram(ITERATIONS);
const native = process.argv[2] || join(sourceDir, "build/src/app/varpu");

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function downloadSize() {
  let bytes = 0, gzipped = 0;
  for (const name of readdirSync(siteDir)) {
    const data = readFileSync(join(siteDir, name));
    bytes += data.length;
    gzipped += gzipSync(data, { level: 9 }).length;
  }
  return { bytes, gzipped };
}

async function firstFrameMs(browser, url) {
  const times = [];
  for (let i = 0; i < 5; i++) {
    const { context, page } = await openPage(browser, url);
    times.push(await page.evaluate(() => window.varpuPage.firstFrameMs));
    await context.close();
  }
  return median(times);
}

// The share of a core the page's main thread uses while the program waits in its
// main loop, over 10 s.
async function idleShare(browser, url) {
  const { context, page } = await openPage(browser, url);
  await page.waitForTimeout(4000);  // past the title's animation
  const cdp = await context.newCDPSession(page);
  await cdp.send("Performance.enable");
  const busy = async () => (await cdp.send("Performance.getMetrics")).metrics.find((m) => m.name === "TaskDuration").value;
  const before = await busy();
  await page.waitForTimeout(10000);
  const share = (await busy()) - before;
  await context.close();
  return share / 10;
}

async function browserRate(browser, url) {
  const { context, page } = await openWithProgram(browser, url, "IKKUNA.ASM", program);
  const ms = await timeRun(page);
  await context.close();
  return steps / (ms / 1000);
}

// A run that did not start (a key lost to a menu still closing) ends at once:
// such a figure is no measurement, and the run is made again.
async function measuredBrowserRate(browser, url) {
  for (let attempt = 0; attempt < 3; attempt++) {
    const rate = await browserRate(browser, url);
    if (rate > 0 && rate < 20e6) return rate;
  }
  throw new Error("the run in the browser did not start three times");
}

function timed(args, cwd) {
  const start = process.hrtime.bigint();
  const { status } = spawnSync(native, args, { cwd, stdio: "ignore" });
  if (status !== 0) throw new Error(`varpu ${args.join(" ")} ended with status ${status}`);
  return Number(process.hrtime.bigint() - start) / 1e9;
}

function headlessRate() {
  const work = mkdtempSync(join(tmpdir(), "varpu-web-measure-"));
  writeFileSync(join(work, "IKKUNA.ASM"), program);
  writeFileSync(join(work, "run.script"), "key S\nkey Enter\nwait 10\nkey S\nkey Enter\nkey L\nwait 86400000\n");
  writeFileSync(join(work, "quit.script"), "key L\n");
  const base = Math.min(...[1, 2, 3, 4, 5].map(() => timed(["--headless", "--script", "quit.script", "IKKUNA.ASM"], work)));
  const runs = [1, 2, 3].map(() => timed(["--headless", "--script", "run.script", "IKKUNA.ASM"], work));
  return steps / (median(runs) - base);
}

const server = await startServer();
const browser = await launchBrowser();
try {
  const size = downloadSize();
  const first = await firstFrameMs(browser, server.url);
  const idle = await idleShare(browser, server.url);
  const rates = [];
  for (let i = 0; i < 3; i++) rates.push(await measuredBrowserRate(browser, server.url));
  const browserInstr = median(rates);
  const headlessInstr = headlessRate();
  const chromium = execFileSync(chromiumPath(), ["--version"], { encoding: "utf8" }).trim();
  console.log(`page download        ${(size.bytes / 1024).toFixed(0)} KiB (${(size.gzipped / 1024).toFixed(0)} KiB gzipped), ${readdirSync(siteDir).length} files`);
  console.log(`time to first frame  ${first.toFixed(0)} ms after navigation (median of 5, served from 127.0.0.1)`);
  console.log(`idle in the main loop ${(idle * 100).toFixed(1)} % of a core (the page's main thread, 10 s)`);
  console.log(`speed 9 in browser   ${(browserInstr / 1e3).toFixed(0)} k instr/s (median of 3: ${rates.map((r) => (r / 1e3).toFixed(0)).join(", ")})`);
  console.log(`speed 9 headless     ${(headlessInstr / 1e3).toFixed(0)} k instr/s`);
  console.log(`browser / headless   ${(browserInstr / headlessInstr).toFixed(2)} (goal: at least 0.5)`);
  console.log(`browser              ${chromium}`);
} finally {
  await browser.close();
  server.close();
}
