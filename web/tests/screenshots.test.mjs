// The README's picture of the page (docs/images/page.png): the page in Chromium,
// driven by the same script as the working screen's picture, shows on its canvas
// exactly what the headless mode drew there; and page.png was taken of that very
// canvas, as the hash of its pixels kept in the picture says. With
// VARPU_UPDATE_SCREENSHOTS=1 (scripts/screenshots) the picture is taken anew.
import assert from "node:assert/strict";
import { createHash } from "node:crypto";
import { readFileSync, writeFileSync } from "node:fs";
import { join, relative } from "node:path";
import { after, before, test } from "node:test";
import {
  HEIGHT, WIDTH, canvasFrame, comparePixels, crc32, goldenDir, keptDir, launchBrowser, openPage, playScript,
  readGolden, settle, sourceDir, startServer, writeRgbaPng,
} from "./harness.mjs";

const docsImages = join(sourceDir, "docs/images");
const pagePicture = join(docsImages, "page.png");
const script = join(sourceDir, "docs/screenshots/working-screen.script");
const SCALE_X = 2, SCALE_Y = 3;  // as scripts/screenshots scales the headless pictures
const POINTER_WIDTH = 11, POINTER_HEIGHT = 16;
const KEYWORD = "varpu-canvas";

let server, browser;
before(async () => {
  server = await startServer();
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  server?.close();
});

// A documentation picture back at the screen's own size, as RGBA.
function unscaledDocsPicture(name) {
  const scaled = readGolden(relative(goldenDir, join(docsImages, name)));
  const rgba = Buffer.alloc(WIDTH * HEIGHT * 4);
  for (let y = 0; y < HEIGHT; y++) {
    for (let x = 0; x < WIDTH; x++) {
      scaled.copy(rgba, (y * WIDTH + x) * 4, ((y * SCALE_Y) * WIDTH * SCALE_X + x * SCALE_X) * 4,
                  ((y * SCALE_Y) * WIDTH * SCALE_X + x * SCALE_X) * 4 + 4);
    }
  }
  return rgba;
}

// The script's lines up to its picture, with its start-up file as the page's.
function scriptUntilShot() {
  const lines = readFileSync(script, "utf8").split("\n");
  const file = lines.find((line) => line.startsWith("#! args:"))?.slice(8).trim();
  return { file, text: lines.slice(0, lines.findIndex((line) => line.startsWith("shot "))).join("\n") };
}

async function canvasMatching(page, expected) {
  const end = Date.now() + 20000;
  for (;;) {
    const frame = await canvasFrame(page);
    const mask = frame.pointerAt && { ...frame.pointerAt, width: POINTER_WIDTH, height: POINTER_HEIGHT };
    const result = comparePixels(frame.pixels, expected, HEIGHT, mask);
    if (result.differing === 0) return frame.pixels;
    if (Date.now() > end) {
      const kept = join(keptDir, "page-working-screen.png");
      writeRgbaPng(kept, frame.pixels);
      assert.fail(`the canvas is not docs/images/working-screen.png: ${result.differing} pixels differ, ` +
                  `the first at (${result.first.x}, ${result.first.y}); the canvas is kept in ${kept}`);
    }
    await page.waitForTimeout(100);
  }
}

// ---- A PNG's text chunk, which holds the hash of the canvas it shows.

function withText(png, keyword, text) {
  const body = Buffer.concat([Buffer.from("tEXt", "latin1"), Buffer.from(`${keyword}\0${text}`, "latin1")]);
  const chunk = Buffer.alloc(body.length + 8);
  chunk.writeUInt32BE(body.length - 4, 0);
  body.copy(chunk, 4);
  chunk.writeUInt32BE(crc32(body), body.length + 4);
  const header = 8 + 12 + png.readUInt32BE(8);  // the signature and IHDR
  return Buffer.concat([png.subarray(0, header), chunk, png.subarray(header)]);
}

function textOf(png, keyword) {
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at);
    const data = png.subarray(at + 8, at + 8 + length);
    if (png.toString("latin1", at + 4, at + 8) === "tEXt" && data.toString("latin1").startsWith(`${keyword}\0`)) {
      return data.toString("latin1").slice(keyword.length + 1);
    }
    at += 12 + length;
  }
  return null;
}

test("the page's picture in docs/images shows what the page draws", async () => {
  const { file, text } = scriptUntilShot();
  const { page, context, problems } = await openPage(browser, server.url, `?ohjelma=${file}`);
  await settle(page);
  await playScript(page, text);
  const pixels = await canvasMatching(page, unscaledDocsPicture("working-screen.png"));
  const hash = createHash("sha256").update(pixels).digest("hex");
  if (process.env.VARPU_UPDATE_SCREENSHOTS) {
    writeFileSync(pagePicture, withText(await page.screenshot(), KEYWORD, hash));
  } else {
    assert.equal(textOf(readFileSync(pagePicture), KEYWORD), hash,
                 "docs/images/page.png shows another canvas: renew it with scripts/screenshots");
  }
  assert.deepEqual(problems, []);
  await context.close();
});
