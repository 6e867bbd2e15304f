// Where the page spends a run at speed 9: Chromium's sampling profiler over the
// run of a counting loop, self time by function. Function names need a build that
// keeps them:
//   emcmake cmake -S . -B build-web/prof -DCMAKE_BUILD_TYPE=Release \
//     -DVARPU_HOST_FONTGEN=$PWD/build-web/host/tools/varpu_fontgen \
//     -DVARPU_SITE_DIR=$PWD/build-web/prof-site -DCMAKE_EXE_LINKER_FLAGS=--profiling-funcs
//   cmake --build build-web/prof && node bench/web_profile.mjs build-web/prof-site
import { launchBrowser, startServer } from "../web/tests/harness.mjs";
import { loopProgram, loopSteps, openWithProgram, timeRun } from "./web_run.mjs";

const ITERATIONS = 300_000;

const server = await startServer(process.argv[2]);
const browser = await launchBrowser();
try {
  const { context, page } = await openWithProgram(browser, server.url, "IKKUNA.ASM", loopProgram(ITERATIONS));
  const cdp = await context.newCDPSession(page);
  await cdp.send("Profiler.enable");
  await cdp.send("Profiler.setSamplingInterval", { interval: 100 });
  await cdp.send("Profiler.start");
  const ms = await timeRun(page);
  const { profile } = await cdp.send("Profiler.stop");
  console.log(`${(loopSteps(ITERATIONS) / ms).toFixed(0)} k instr/s`);
  const nodes = new Map(profile.nodes.map((node) => [node.id, node]));
  const self = new Map();
  profile.samples.forEach((id, i) => {
    const frame = nodes.get(id).callFrame;
    const name = frame.functionName || frame.url || "?";
    self.set(name, (self.get(name) || 0) + (profile.timeDeltas[i] || 0));
  });
  const total = [...self.values()].reduce((a, b) => a + b, 0);
  for (const [name, time] of [...self.entries()].sort((a, b) => b[1] - a[1]).slice(0, 25))
    console.log(`${((100 * time) / total).toFixed(1).padStart(5)} %  ${name.slice(0, 100)}`);
} finally {
  await browser.close();
  server.close();
}
