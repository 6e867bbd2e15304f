// What the page's benchmarks share: the counting loop brought into a fresh visit's
// folder and loaded, and one timed run of it at speed 9.
import { openPage, settle } from "../web/tests/harness.mjs";

// LOAD, then `iterations` times ADD/COMP/JLES, then SVC HALT, as bench/measure runs.
export function loopProgram(iterations) {
  return "        LOAD  R1, =0\n" +
         "KIERROS ADD   R1, =1\n" +
         "        COMP  R1, RAJA\n" +
         "        JLES  KIERROS\n" +
         "        SVC   SP, =HALT\n" +
         `RAJA    DC    ${iterations}\n`;
}
export const loopSteps = (iterations) => 3 * iterations + 2;

// A fresh visit with the program in its folder, loaded at start-up and translated,
// the Simulointi menu open on "Suorita koodi".
export async function openWithProgram(browser, url, name, text, options = {}) {
  const visit = await openPage(browser, url, "", options);
  const { page } = visit;
  await page.setInputFiles("#upload", { name, mimeType: "text/plain", buffer: Buffer.from(text) });
  await page.waitForFunction(() => /tuotu/.test(document.getElementById("status").textContent));
  await page.goto(`${url}?ohjelma=${encodeURIComponent(name)}`);
  await page.waitForFunction(() => window.varpuPage && window.varpuPage.firstFrameMs !== null);
  await settle(page);
  for (const key of ["S", "Enter", "S"]) {
    await page.keyboard.press(key);
    await settle(page);
  }
  return visit;
}

// Starts the run and returns its milliseconds: from the key that starts it until
// the program first waits again (the closing message; the run itself is busy).
export async function timeRun(page) {
  await page.keyboard.press("Enter");
  const start = await page.evaluate(() => window.varpuPage.lastQueuedMs);
  await page.waitForFunction(() => window.varpuPage.firstIdleMs !== null, null, { timeout: 600000, polling: 5 });
  return (await page.evaluate(() => window.varpuPage.firstIdleMs)) - start;
}
