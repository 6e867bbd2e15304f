// What the browser tests share: a static server for the built page on 127.0.0.1,
// Debian's Chromium or Firefox ESR driven by playwright-core (Firefox over WebDriver
// BiDi) or Debian's WebKitGTK over classic WebDriver (webdriver.mjs), the canvas
// read back as pixels, the
// reviewed pictures of the headless backend (tests/golden) decoded for comparison,
// and a player for the headless scripts' lines.
import { execFileSync } from "node:child_process";
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { deflateSync, inflateSync } from "node:zlib";
import assert from "node:assert/strict";
import { after, before } from "node:test";
import { chromium, firefox } from "playwright-core";
import { startServer as startStaticServer } from "../static_server.mjs";
import { launchWebKit } from "./webdriver.mjs";

export const WIDTH = 640, HEIGHT = 350;
export const sourceDir = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
export const siteDir = process.env.VARPU_SITE_DIR || join(sourceDir, "build-web/site");
export const goldenDir = join(sourceDir, "tests/golden");
export const keptDir = process.env.VARPU_WEB_ACTUAL_DIR || join(sourceDir, "build-web/actual");

export function startServer(root = siteDir) {
  return startStaticServer(root);
}

// The server and the browser of one test file, started before its tests and
// ended after them, and visit(), which opens the page for a fresh visitor (a new
// profile, so a new IndexedDB holding nothing yet) whose done() checks that the
// page threw nothing and closes it.
export function pageSession() {
  const session = {
    async visit(query = "", options = {}) {
      const visitor = await openPage(session.browser, session.server.url, query, options);
      visitor.done = async () => {
        assert.deepEqual(visitor.problems, []);
        await visitor.context.close();
      };
      return visitor;
    },
  };
  before(async () => {
    session.server = await startServer();
    session.browser = await launchBrowser();
  });
  after(async () => {
    await session.browser?.close();
    session.server?.close();
  });
  return session;
}

// The engine the tests drive: VARPU_BROWSER=chromium (the default), firefox or webkit.
export const engine = process.env.VARPU_BROWSER || "chromium";
const engines = {
  chromium: { setting: "VARPU_CHROMIUM", names: ["chromium", "chromium-browser"], package: "chromium" },
  firefox: { setting: "VARPU_FIREFOX", names: ["firefox-esr", "firefox"], package: "firefox-esr" },
  webkit: { setting: "VARPU_WEBKIT_DRIVER", names: ["WebKitWebDriver"], package: "webkit2gtk-driver" },
};
if (!engines[engine]) throw new Error(`VARPU_BROWSER=${engine}: the tests drive chromium, firefox or webkit`);

// Why a test cannot run in this engine (for its `skip`), or false: WebKit is
// driven over classic WebDriver, which runs no script before the page's own,
// opens one page a browser, and knows none of playwright's files, dialogs,
// selectors or viewports.
export const needsPlaywright = engine === "webkit" && "WebKit is driven over classic WebDriver only";

// The browser from its setting (VARPU_CHROMIUM, VARPU_FIREFOX), else the one on
// PATH; never a download.
export function browserPath(name = engine) {
  const { setting, names, package: debian } = engines[name];
  if (process.env[setting]) return process.env[setting];
  for (const command of names) {
    try {
      return execFileSync("sh", ["-c", `command -v ${command}`], { encoding: "utf8" }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error(`${name} was not found: install Debian's ${debian} or set ${setting}`);
}

// `chromiumArgs`: more switches for Chromium (the benchmarks' profiler).
export function launchBrowser(name = engine, { chromiumArgs = [] } = {}) {
  if (name === "webkit") return launchWebKit(browserPath(name));
  if (name === "firefox") {
    // A "moz-" channel makes playwright-core speak WebDriver BiDi, which the
    // browser as shipped understands.
    return firefox.launch({ channel: "moz-firefox", executablePath: browserPath(name) });
  }
  return chromium.launch({
    executablePath: browserPath(name),
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
           "--disable-component-update", "--disable-sync", ...chromiumArgs],
  });
}

// The page loads the build whose waits suspend WebAssembly where the browser can do
// that (JavaScript promise integration: Chromium and Firefox) and the Asyncify build
// elsewhere (WebKit). With the setting VARPU_PAGE_WITHOUT_JSPI=1 the pages opened
// here are a browser without it.
export const withoutJspi = process.env.VARPU_PAGE_WITHOUT_JSPI === "1" || engine === "webkit";

// A fresh profile (so a fresh IndexedDB) and the page at its first frame; `init`
// runs in the page before its own scripts.
export async function openPage(browser, url, query = "", { jspi = !withoutJspi, init = null } = {}) {
  const context = await browser.newContext({ acceptDownloads: true, viewport: { width: 1000, height: 800 } });
  // (WebKit has no promise integration to take away.)
  if (!jspi && engine !== "webkit") await context.addInitScript(() => { delete WebAssembly.Suspending; });
  if (init) await context.addInitScript(init);
  const page = await context.newPage();
  const problems = [];
  page.on("pageerror", (error) => problems.push(String(error)));
  await page.goto(url + query);
  await page.waitForFunction(() => window.varpuPage && window.varpuPage.firstFrameMs !== null, null,
                             { timeout: 30000 });
  return { context, page, problems };
}

// The frame's pixels, and where the page drew the mouse pointer on them (null: not).
export async function canvasFrame(page) {
  const { base64, pointerAt } = await page.evaluate(() => {
    const frame = window.varpuPage.frame;  // the program's 640 x 350 pixels, unscaled
    const data = frame.getContext("2d").getImageData(0, 0, frame.width, frame.height).data;
    let text = "";
    for (let i = 0; i < data.length; i += 0x8000) text += String.fromCharCode(...data.subarray(i, i + 0x8000));
    return { base64: btoa(text), pointerAt: window.varpuPage.pointerAt };
  });
  return { pixels: Buffer.from(base64, "base64"), pointerAt };
}

export async function canvasPixels(page) {
  return (await canvasFrame(page)).pixels;
}

// ---- PNG: the headless backend's paletted pictures in, RGBA pictures out.

function chunks(png) {
  const list = [];
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at);
    list.push({ type: png.toString("latin1", at + 4, at + 8), data: png.subarray(at + 8, at + 8 + length) });
    at += 12 + length;
  }
  return list;
}

function unfilter(raw, width, height, bytesPerPixel) {
  const stride = width * bytesPerPixel;
  const out = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; x++) {
      const left = x >= bytesPerPixel ? out[y * stride + x - bytesPerPixel] : 0;
      const up = y > 0 ? out[(y - 1) * stride + x] : 0;
      const corner = y > 0 && x >= bytesPerPixel ? out[(y - 1) * stride + x - bytesPerPixel] : 0;
      let predicted = 0;
      if (filter === 1) predicted = left;
      else if (filter === 2) predicted = up;
      else if (filter === 3) predicted = (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - corner, pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - corner);
        predicted = pa <= pb && pa <= pc ? left : pb <= pc ? up : corner;
      }
      out[y * stride + x] = (line[x] + predicted) & 0xff;
    }
  }
  return out;
}

// A golden picture as RGBA: each colour number through the picture's palette.
export function readGolden(name) {
  const png = readFileSync(join(goldenDir, name));
  const all = chunks(png);
  const header = all.find((c) => c.type === "IHDR").data;
  const width = header.readUInt32BE(0), height = header.readUInt32BE(4);
  if (header[8] !== 8 || header[9] !== 3) throw new Error(`${name}: not an 8-bit paletted PNG`);
  const palette = all.find((c) => c.type === "PLTE").data;
  const indices = unfilter(inflateSync(Buffer.concat(all.filter((c) => c.type === "IDAT").map((c) => c.data))),
                           width, height, 1);
  const rgba = Buffer.alloc(width * height * 4);
  indices.forEach((index, i) => {
    rgba[i * 4] = palette[index * 3];
    rgba[i * 4 + 1] = palette[index * 3 + 1];
    rgba[i * 4 + 2] = palette[index * 3 + 2];
    rgba[i * 4 + 3] = 255;
  });
  return rgba;
}

// The CRC of a PNG chunk.
export function crc32(bytes) {
  let crc = ~0;
  for (const byte of bytes) {
    crc ^= byte;
    for (let k = 0; k < 8; k++) crc = (crc >>> 1) ^ (0xedb88320 & -(crc & 1));
  }
  return ~crc >>> 0;
}

export function writeRgbaPng(path, rgba, width = WIDTH, height = HEIGHT) {
  const chunk = (type, data) => {
    const body = Buffer.concat([Buffer.from(type, "latin1"), data]);
    const out = Buffer.alloc(4 + body.length + 4);
    out.writeUInt32BE(data.length, 0);
    body.copy(out, 4);
    out.writeUInt32BE(crc32(body), 4 + body.length);
    return out;
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, 6, 0, 0, 0], 8);
  const raw = Buffer.alloc((width * 4 + 1) * height);
  for (let y = 0; y < height; y++) rgba.copy(raw, y * (width * 4 + 1) + 1, y * width * 4, (y + 1) * width * 4);
  mkdirSync(dirname(path), { recursive: true });
  writeFileSync(path, Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk("IHDR", header),
                                     chunk("IDAT", deflateSync(raw)), chunk("IEND", Buffer.alloc(0))]));
}

// How many pixels differ, and the first of them. Rows from `rows` on, and the
// rectangle `mask` ({x, y, width, height}), are not looked at.
export function comparePixels(actual, expected, rows = HEIGHT, mask = null) {
  const masked = (x, y) => mask && x >= mask.x && x < mask.x + mask.width && y >= mask.y && y < mask.y + mask.height;
  let differing = 0, first = -1;
  for (let i = 0; i < rows * WIDTH * 4; i += 4) {
    if (masked((i / 4) % WIDTH, Math.floor(i / 4 / WIDTH))) continue;
    if (actual[i] !== expected[i] || actual[i + 1] !== expected[i + 1] || actual[i + 2] !== expected[i + 2]) {
      if (differing++ === 0) first = i / 4;
    }
  }
  return { differing, first: first < 0 ? null : { x: first % WIDTH, y: Math.floor(first / WIDTH) } };
}

// The arrow the page draws over the canvas while the mouse is on it, which the
// headless backend's pictures (the frame buffer alone) never show.
const POINTER_WIDTH = 11, POINTER_HEIGHT = 16;

// Waits until the canvas shows the golden picture (above row `rows`, when given),
// but for the mouse pointer; on time-out keeps what it showed.
export async function expectPicture(page, name, { timeout = 20000, rows = HEIGHT } = {}) {
  const expected = readGolden(name);
  const end = Date.now() + timeout;
  let actual, result;
  do {
    const frame = await canvasFrame(page);
    actual = frame.pixels;
    const mask = frame.pointerAt && { ...frame.pointerAt, width: POINTER_WIDTH, height: POINTER_HEIGHT };
    result = comparePixels(actual, expected, rows, mask);
    if (result.differing === 0) return;
    await page.waitForTimeout(100);
  } while (Date.now() < end);
  const kept = join(keptDir, name);
  writeRgbaPng(kept, actual);
  throw new Error(`${name}: ${result.differing} pixels differ, the first at (${result.first.x}, ${result.first.y});` +
                  ` the canvas is kept in ${kept}`);
}

// Waits until the program has taken every queued event and is waiting again, or
// has ended.
export async function settle(page, timeout = 20000) {
  await page.waitForFunction(() => window.varpuPage.queue.length === 0 || window.varpuPage.hasEnded, null,
                             { timeout });
  const idle = await page.evaluate(() => window.varpuPage.idleCount);
  await page.waitForFunction((before) => window.varpuPage.idleCount >= before + 2 || window.varpuPage.hasEnded,
                             idle, { timeout });
}

// ---- The headless scripts' lines, played on the page.

const keyNames = {
  Enter: "Enter", Esc: "Escape", Backspace: "Backspace", Tab: "Tab", Space: " ", Up: "ArrowUp",
  Down: "ArrowDown", Left: "ArrowLeft", Right: "ArrowRight", Home: "Home", End: "End", PgUp: "PageUp",
  PgDn: "PageDown", Ins: "Insert", Del: "Delete",
};
for (let n = 1; n <= 10; n++) keyNames[`F${n}`] = `F${n}`;

async function pointAt(page, x, y) {
  const box = await page.locator("#canvas").boundingBox();
  return { x: box.x + ((x + 0.5) * box.width) / WIDTH, y: box.y + ((y + 0.5) * box.height) / HEIGHT };
}

// Plays a script's lines on the page; each `shot` waits for its golden picture.
export async function playScript(page, text) {
  for (const raw of text.split("\n")) {
    const line = raw.trim();
    if (!line || line.startsWith("#")) continue;
    const [verb, ...rest] = line.split(/\s+/);
    const argument = line.slice(verb.length).trim();
    if (verb === "key") await page.keyboard.press(keyNames[argument] || argument);
    else if (verb === "type") for (const c of argument) await page.keyboard.press(c);
    else if (verb === "wait") await page.waitForTimeout(Number(argument));
    else if (verb === "shot") await expectPicture(page, argument);
    else if (verb === "mouse" || verb === "click") {
      const point = await pointAt(page, Number(rest[0]), Number(rest[1]));
      await page.mouse.move(point.x, point.y);
      if (verb === "click") await page.mouse.click(point.x, point.y, { button: rest[2] || "left" });
    } else if (verb === "down" || verb === "up") await page.mouse[verb]({ button: argument });
    else throw new Error(`unknown script line: ${line}`);
    if (verb !== "shot" && verb !== "wait") await settle(page);
  }
}

export function readScript(name) {
  return readFileSync(join(sourceDir, "tests/scripts", name), "utf8");
}

// ---- The page's own controls.

// Presses each key and lets the program take it.
export async function pressKeys(page, keys) {
  for (const key of keys) {
    await page.keyboard.press(key);
    await settle(page);
  }
}

// Brings a file in through the page's control (a path, or {name, mimeType,
// buffer}); returns what the page then says.
export async function bringIn(page, file) {
  await page.evaluate(() => { document.getElementById("status").textContent = ""; });
  await page.setInputFiles("#upload", file);
  await page.waitForFunction(() =>
    /tuotu|ei voitu|brought in|in the folder|for this visit/.test(document.getElementById("status").textContent));
  return page.textContent("#status");
}

// The editor's text, and the whole text replaced as by typing.
export function editorText(page) {
  return page.evaluate(() => window.varpuPage.editorView.state.doc.toString());
}
export async function setEditorText(page, text) {
  await page.evaluate((insert) => {
    const view = window.varpuPage.editorView;
    view.dispatch({ changes: { from: 0, to: view.state.doc.length, insert }, userEvent: "input" });
  }, text);
}

// "Muokkaa vanhaa ohjelmaa" on the loaded program; waits for the page's editor.
// `again`: the Editointi menu remembers the item from the last time.
export async function editLoadedProgram(page, { again = false } = {}) {
  await pressKeys(page, again ? ["E"] : ["E", "ArrowDown"]);
  await page.keyboard.press("Enter");
  await page.waitForSelector("#editor:not([hidden])");
}

// The files the page offers as downloads, in order: next() waits for the next one,
// {name, bytes}; count() says how many were offered so far. Chromium's downloads
// are the browser's own; over WebDriver BiDi playwright-core hears of none, so in
// Firefox the page's download links are watched as they are clicked.
export async function watchDownloads(page) {
  let taken = 0;
  if (engine === "chromium") {
    const offered = [];
    page.on("download", (download) => offered.push(download));
    return {
      count: () => offered.length,
      async next() {
        const download = offered[taken] ?? await page.waitForEvent("download");
        taken++;
        return { name: download.suggestedFilename(), bytes: readFileSync(await download.path()) };
      },
    };
  }
  await page.evaluate(() => {
    const offered = window.varpuOfferedDownloads = [];
    const click = HTMLAnchorElement.prototype.click;
    HTMLAnchorElement.prototype.click = function () {
      if (this.download) {
        const name = this.download;
        offered.push(fetch(this.href).then((response) => response.arrayBuffer())
          .then((buffer) => ({ name, bytes: btoa(String.fromCharCode(...new Uint8Array(buffer))) })));
      }
      return click.call(this);
    };
  });
  return {
    count: () => page.evaluate(() => window.varpuOfferedDownloads.length),
    async next() {
      await page.waitForFunction((at) => window.varpuOfferedDownloads.length > at, taken, { timeout: 30000 });
      const { name, bytes } = await page.evaluate((at) => window.varpuOfferedDownloads[at], taken++);
      return { name, bytes: Buffer.from(bytes, "base64") };
    },
  };
}

// Answers the page's dialogs in turn with `answers` (true: accept, false:
// dismiss; a dialog past them is dismissed, as an unanswered one would be) and
// keeps what each was: {type, message}.
export function answerDialogs(page, answers) {
  const seen = [];
  page.on("dialog", (dialog) => {
    seen.push({ type: dialog.type(), message: dialog.message() });
    (answers[seen.length - 1] ? dialog.accept() : dialog.dismiss()).catch(() => {});
  });
  return seen;
}

// Opens the page anew for the same visitor in a page of its own (the first one
// closed, so that its tab gives up the folder): its storage is kept.
export async function visitAgain(visitor, url, answers = []) {
  await visitor.page.close({ runBeforeUnload: false });
  visitor.page = await visitor.context.newPage();
  visitor.page.on("pageerror", (error) => visitor.problems.push(String(error)));
  const dialogs = answerDialogs(visitor.page, answers);
  await visitor.page.goto(url);
  await visitor.page.waitForFunction(() => window.varpuPage && window.varpuPage.firstFrameMs !== null, null,
                                     { timeout: 30000 });
  return dialogs;
}
