// The page never loses the user's files silently: when the browser does not store
// the folder (its storage cleared under the open page, its quota full, storage
// refused at start), the page says so until the user dismisses it, and the editor
// stays open on a save that was not stored. A dump obeys the folder's limit.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import {
  bringIn, canvasPixels, editLoadedProgram, editorText, expectPicture, pageSession, pressKeys, setEditorText, settle,
} from "./harness.mjs";

const session = pageSession();
const visit = (query) => session.visit(query);

// The browser's "clear site data", under the open page.
async function clearStorage(context, page) {
  const cdp = await context.newCDPSession(page);
  await cdp.send("Storage.clearDataForOrigin", { origin: new URL(session.server.url).origin, storageTypes: "indexeddb" });
}

// A browser whose storage takes nothing more: every write is refused as over quota.
function fillQuota(page) {
  return page.evaluate(() => {
    IDBObjectStore.prototype.put = () => { throw new DOMException("Tallennustila on täynnä", "QuotaExceededError"); };
  });
}

const warning = (page) => page.evaluate(() => {
  const box = document.getElementById("warning");
  return box.hidden ? null : box.querySelector("#warning-text").textContent;
});

async function folderOfNextVisit(context, name) {
  const again = await context.newPage();
  await again.goto(session.server.url);
  await again.waitForFunction(() => window.varpuPage && window.varpuPage.firstFrameMs !== null);
  const text = await again.evaluate((path) => FS.analyzePath(path).exists && FS.readFile(path, { encoding: "utf8" }),
                                    `/varpu/${name}`);
  await again.close();
  return text;
}

// Red (colour 4) pixels on the canvas: a red message box.
async function redPixels(page) {
  const pixels = await canvasPixels(page);
  let count = 0;
  for (let i = 0; i < pixels.length; i += 4) if (pixels[i] === 0xaa && pixels[i + 1] === 0 && pixels[i + 2] === 0) count++;
  return count;
}

describe("the page's storage", () => {
  test("keeps the editor open on a save the browser did not store, and stores it at the next save", async () => {
    const { page, context, done } = await visit("?ohjelma=SUMMA.ASM");
    await settle(page);
    await editLoadedProgram(page);
    const edited = `; muokattu\n${await editorText(page)}`;
    await setEditorText(page, edited);
    await clearStorage(context, page);
    await page.keyboard.press("Control+s");
    await page.waitForFunction(() => /selain ei tallentanut/.test(document.getElementById("editor-problem").textContent));
    assert.ok(await page.isVisible("#editor"), "the editor stays open");
    assert.match(await warning(page), /Selain ei tallentanut kansion tiedostoja/);

    // The next save opens the storage afresh and stores the whole folder.
    await page.keyboard.press("Control+s");
    await page.waitForSelector("#editor", { state: "hidden" });
    assert.match(await warning(page), /Selain ei tallentanut/, "the warning stays until dismissed");
    await page.click("#warning-close");
    assert.equal(await warning(page), null);
    await settle(page);
    await page.close();
    assert.equal(await folderOfNextVisit(context, "SUMMA.ASM"), edited);
    await done();
  });

  test("says so when the browser's storage is full for a file brought in", async () => {
    const { page, context, done } = await visit();
    await expectPicture(page, "startup.png");
    await fillQuota(page);
    const file = { name: "SUURI.ASM", mimeType: "text/plain", buffer: Buffer.alloc(512 * 1024, "; suuri\n") };
    assert.match(await bringIn(page, file), /SUURI\.ASM on tuotu tähän käyntiin, mutta selain ei tallentanut sitä: /);
    assert.match(await warning(page), /Selain ei tallentanut kansion tiedostoja \(Tallennustila on täynnä\)/);
    await page.close();
    assert.equal(await folderOfNextVisit(context, "SUURI.ASM"), false);
    await done();
  });

  test("keeps the warning that the browser refuses storage past the first frames", async () => {
    const context = await session.browser.newContext({ viewport: { width: 1000, height: 800 } });
    await context.addInitScript(() => {
      IDBFactory.prototype.open = () => { throw new DOMException("Tallennus on estetty", "SecurityError"); };
    });
    const page = await context.newPage();
    await page.goto(session.server.url);
    await expectPicture(page, "startup.png");
    assert.match(await warning(page), /Selain ei anna tallennustilaa \(Tallennus on estetty\)/);
    await context.close();
  });

  test("writes no new dump into a folder that holds the 60 files the file dialog lists", async () => {
    const { page, done } = await visit("?ohjelma=SUMMA.ASM");
    await settle(page);
    await page.evaluate(() => {
      for (let i = FS.readdir("/varpu").filter((n) => n[0] !== ".").length; i < 60; i++) FS.writeFile(`/varpu/T${i}.ASM`, "");
    });
    let downloads = 0;
    page.on("download", () => downloads++);
    const before = await redPixels(page);
    // Käännä ohjelma, then Talleta numeerisena: a red box names the folder's limit.
    await pressKeys(page, ["S", "Enter", "S", "ArrowDown", "ArrowDown", "Enter"]);
    assert.ok(await redPixels(page) > before + 2000, "a red box");
    await pressKeys(page, ["Enter"]);
    assert.equal(await page.evaluate(() => FS.analyzePath("/varpu/SUMMA.DMP").exists), false);
    assert.equal(downloads, 0);
    // With room for it, the same dump is written and offered.
    await page.evaluate(() => FS.unlink("/varpu/T59.ASM"));
    const download = page.waitForEvent("download");
    await pressKeys(page, ["S", "Enter"]);
    assert.equal((await download).suggestedFilename(), "SUMMA.DMP");
    await done();
  });
});
