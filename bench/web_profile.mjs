// Where the page spends a run at speed 9: Chromium's sampling profiler over the
// run of a counting loop, self time by function. Function names need a build that
// keeps them:
//   emcmake cmake -S . -B build-web/prof -DCMAKE_BUILD_TYPE=Release \
//     -DVARPU_HOST_FONTGEN=$PWD/build-web/host/tools/varpu_fontgen \
//     -DVARPU_SITE_DIR=$PWD/build-web/prof-site -DCMAKE_EXE_LINKER_FLAGS=--profiling-funcs
//   cmake --build build-web/prof && node bench/web_profile.mjs build-web/prof-site
import { launchBrowser, openPage, settle, startServer } from "../web/tests/harness.mjs";

const ITERATIONS = 300_000;
const program = "        LOAD  R1, =0\nKIERROS ADD   R1, =1\n        COMP  R1, RAJA\n" +
                "        JLES  KIERROS\n        SVC   SP, =HALT\n" + `RAJA    DC    ${ITERATIONS}\n`;

const server = await startServer(process.argv[2]);
const browser = await launchBrowser();
try {
  const { context, page } = await openPage(browser, server.url);
  await page.setInputFiles("#upload", { name: "IKKUNA.ASM", mimeType: "text/plain", buffer: Buffer.from(program) });
  await page.waitForFunction(() => /tuotu/.test(document.getElementById("status").textContent));
  await page.goto(server.url + "?ohjelma=IKKUNA.ASM");
  await page.waitForFunction(() => window.varpuPage && window.varpuPage.firstFrameMs !== null);
  await settle(page);
  for (const key of ["S", "Enter", "S"]) {
    await page.keyboard.press(key);
    await settle(page);
  }
  const cdp = await context.newCDPSession(page);
  await cdp.send("Profiler.enable");
  await cdp.send("Profiler.setSamplingInterval", { interval: 100 });
  await cdp.send("Profiler.start");
  await page.keyboard.press("Enter");
  const start = await page.evaluate(() => window.varpuPage.lastQueuedMs);
  await page.waitForFunction(() => window.varpuPage.firstIdleMs !== null, null, { timeout: 600000, polling: 5 });
  const end = await page.evaluate(() => window.varpuPage.firstIdleMs);
  const { profile } = await cdp.send("Profiler.stop");
  console.log(`${((3 * ITERATIONS + 2) / (end - start)).toFixed(0)} k instr/s`);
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
