// Where the page spends a run at speed 9 in Chromium, self time by function.
// Function names need a build that keeps them:
//   emcmake cmake -S . -B build-web/prof -DCMAKE_BUILD_TYPE=Release \
//     -DVARPU_HOST_FONTGEN=$PWD/build-web/host/tools/varpu_fontgen \
//     -DVARPU_SITE_DIR=$PWD/build-web/prof-site -DCMAKE_EXE_LINKER_FLAGS=--profiling-funcs
//   cmake --build build-web/prof && node bench/web_profile.mjs build-web/prof-site
// Options after the folder: --asyncify loads the Asyncify build; --perf samples
// the whole machine with Linux perf (which must be allowed to: run as root or
// lower kernel.perf_event_paranoid) instead of Chromium's own profiler. Chromium's
// profiler counts much of WebAssembly's time as "(program)"; perf sees every
// function, and its names end in the compiler that made the code run: "-liftoff"
// for the quick first compilation, "-turbofan" for the optimised one. (V8 leaves
// its maps of compiled code behind as /tmp/perf-PID.map.)
import { spawn, spawnSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { launchBrowser, startServer } from "../web/tests/harness.mjs";
import { loopProgram, loopSteps, openWithProgram, timeRun } from "./web_run.mjs";

const withPerf = process.argv.includes("--perf");
const ITERATIONS = withPerf ? 3_000_000 : 300_000;
const jspi = !process.argv.includes("--asyncify");

function printShares(self) {
  const total = [...self.values()].reduce((a, b) => a + b, 0);
  for (const [name, time] of [...self.entries()].sort((a, b) => b[1] - a[1]).slice(0, 25))
    console.log(`${((100 * time) / total).toFixed(1).padStart(5)} %  ${name.slice(0, 100)}`);
}

async function chromiumProfile(context, page) {
  const cdp = await context.newCDPSession(page);
  await cdp.send("Profiler.enable");
  await cdp.send("Profiler.setSamplingInterval", { interval: 100 });
  await cdp.send("Profiler.start");
  const ms = await timeRun(page);
  const { profile } = await cdp.send("Profiler.stop");
  const nodes = new Map(profile.nodes.map((node) => [node.id, node]));
  const self = new Map();
  profile.samples.forEach((id, i) => {
    const frame = nodes.get(id).callFrame;
    const name = frame.functionName || frame.url || "?";
    self.set(name, (self.get(name) || 0) + (profile.timeDeltas[i] || 0));
  });
  return { ms, self };
}

// The browser's main thread as perf saw it: the samples of the thread with the
// most WebAssembly in them, by symbol.
async function perfProfile(page) {
  const folder = mkdtempSync(join(tmpdir(), "varpu-web-perf-"));
  const data = join(folder, "perf.data");
  const perf = spawn("perf", ["record", "-q", "-F", "4000", "-a", "-o", data], { stdio: "inherit" });
  await new Promise((resolve) => setTimeout(resolve, 500));  // until perf samples
  const ms = await timeRun(page);
  perf.kill("SIGINT");
  await new Promise((resolve) => perf.on("exit", resolve));
  const report = spawnSync("perf", ["report", "-i", data, "--no-children", "--sort", "pid,sym", "--stdio"],
                           { encoding: "utf8", maxBuffer: 1 << 28 });
  rmSync(folder, { recursive: true, force: true });
  const byThread = new Map();
  for (const line of report.stdout.split("\n")) {
    const match = /^\s*([\d.]+)%\s+(\S+)\s+\[.\]\s+(.*)$/.exec(line);
    if (!match) continue;
    const [, share, thread, name] = match;
    if (!byThread.has(thread)) byThread.set(thread, new Map());
    const self = byThread.get(thread);
    self.set(name, (self.get(name) || 0) + Number(share));
  }
  const wasmIn = (self) => [...self.entries()].filter(([name]) => name.startsWith("JS:varpu")).reduce((a, [, s]) => a + s, 0);
  const main = [...byThread.values()].sort((a, b) => wasmIn(b) - wasmIn(a))[0] || new Map();
  return { ms, self: main };
}

const server = await startServer(process.argv[2]);
// (perf reads the names of the compiled code from the map that V8 writes; the
// sandbox would keep it from writing one.)
const browser = await launchBrowser("chromium",
  { chromiumArgs: withPerf ? ["--no-sandbox", "--js-flags=--perf-basic-prof --no-logfile-per-isolate --logfile=/dev/null"] : [] });
try {
  const { context, page } = await openWithProgram(browser, server.url, "IKKUNA.ASM", loopProgram(ITERATIONS), { jspi });
  const { ms, self } = withPerf ? await perfProfile(page) : await chromiumProfile(context, page);
  console.log(`${(loopSteps(ITERATIONS) / ms).toFixed(0)} k instr/s`);
  printShares(self);
} finally {
  await browser.close();
  server.close();
}
