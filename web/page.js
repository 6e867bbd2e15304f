// The page around VARPU's canvas: it sizes the canvas, queues the keys and the
// mouse for the program, shows its frames, brings files in and takes dumps out,
// and holds the text editor that stands in for an external one. The program
// (varpu.js) talks to it as Module.varpuPage.
"use strict";

(function () {
  const WIDTH = 640, HEIGHT = 350;
  const MAX_FILE_BYTES = 1 << 20;
  const MAX_QUEUED = 512;
  // Event numbers as the program reads them.
  const KEY = 1, MOVE = 2, BUTTON_DOWN = 3, BUTTON_UP = 4, LEAVE = 5, UPLOAD = 6;
  // Keys the program takes that the browser would otherwise act on itself.
  const NAMED_KEYS = new Set([
    "Enter", "Escape", "Backspace", "Tab", "Home", "End", "PageUp", "PageDown",
    "ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight", "Insert", "Delete",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10",
  ]);

  const $ = (id) => document.getElementById(id);
  const canvas = $("canvas");
  const context = canvas.getContext("2d");
  const image = context.createImageData(WIDTH, HEIGHT);
  const encoder = new TextEncoder();
  const yieldChannel = new MessageChannel();
  const yieldWakers = [];
  yieldChannel.port1.onmessage = () => yieldWakers.shift()();

  const page = {
    queue: [],
    uploadBytes: null,
    idleCount: 0,
    frameCount: 0,
    firstFrameMs: null,
    pointerAt: null,
    hasEnded: false,
    lastQueuedMs: 0,
    firstIdleMs: null,
    editor: { state: 2, givenName: "" },  // 0 editing, 1 save asked, 2 closed, 3 saving

    takeEvent() { return this.queue.shift(); },
    takeUploadBytes() {
      const bytes = this.uploadBytes || new Uint8Array(0);
      this.uploadBytes = null;
      return bytes;
    },

    // The frame, with the arrow's tip at (pointerX, pointerY) or no arrow (-1).
    showFrame(pixels, pointerX, pointerY) {
      image.data.set(pixels);
      context.putImageData(image, 0, 0);
      this.pointerAt = pointerX < 0 ? null : { x: pointerX, y: pointerY };
      if (this.firstFrameMs === null) {
        this.firstFrameMs = performance.now();
        say("");
      }
      this.frameCount++;
    },
    // When the program last went waiting, and first after the last queued event:
    // what tests and measurements wait for.
    // The program's turn comes back by a message: no timer's least delay.
    yieldOnce(wakeUp) {
      yieldWakers.push(wakeUp);
      yieldChannel.port2.postMessage(0);
    },
    idled() {
      this.idleCount++;
      if (this.firstIdleMs === null) this.firstIdleMs = performance.now();
    },

    uploadDone(name, ok, reason) {
      $("upload").disabled = false;
      $("upload").value = "";
      canvas.focus();
      say(ok ? `Ohjelma ${name} on tuotu. Valitse se kohdasta ”Lataa ohjelma”.`
             : `Tiedostoa ${name} ei voitu tuoda: ${reason}.`);
    },

    offerDownload(name, bytes) {
      const url = URL.createObjectURL(new Blob([bytes], { type: "text/plain;charset=utf-8" }));
      const link = document.createElement("a");
      link.href = url;
      link.download = name;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(url), 60000);
      say(`Käskydumppi ${name} tallennetaan koneellesi.`);
    },

    openEditor(name, text, problem) { openEditor(name, text, problem); },
    editorState() {
      if (this.editor.state !== 1) return this.editor.state === 2 ? 2 : 0;
      this.editor.state = 3;
      return 1;
    },
    editorField(field) {
      return field === 0 ? (this.editor.givenName || $("editor-name").value.trim()) : $("editor-text").value;
    },
    editorSaved(ok, reason) {
      if (ok) closeEditor();
      else {
        this.editor.state = 0;
        $("editor-problem").textContent = `Tallennus ei onnistu: ${reason}.`;
      }
    },

    storageMissing() {
      say("Selain ei anna tallennustilaa: tiedostot eivät säily seuraavaan käyntiin.");
    },
    ended() {
      this.hasEnded = true;
      $("ended").hidden = false;
      $("restart").focus();
    },
  };

  function say(text) { $("status").textContent = text; }

  function enqueue(event) {
    page.lastQueuedMs = performance.now();
    page.firstIdleMs = null;
    const last = page.queue[page.queue.length - 1];
    if (event.type === MOVE && last && last.type === MOVE) page.queue[page.queue.length - 1] = event;
    else if (page.queue.length < MAX_QUEUED) page.queue.push(event);
  }

  // The 4:3 picture as large as the space below the bar allows.
  function fitCanvas() {
    const area = $("screen").getBoundingClientRect();
    let width = Math.floor(Math.min(area.width, (area.height * 4) / 3));
    width = Math.max(width, 320);
    canvas.style.width = `${width}px`;
    canvas.style.height = `${Math.floor((width * 3) / 4)}px`;
  }

  function busyElsewhere(event) {
    if (!$("editor").hidden || !$("ended").hidden) return true;
    const target = event.target;
    return target instanceof HTMLInputElement || target instanceof HTMLTextAreaElement ||
           target instanceof HTMLButtonElement;
  }

  function onKeyDown(event) {
    if (busyElsewhere(event) || event.isComposing) return;
    const shortcut = (event.ctrlKey && !event.altKey) || event.metaKey;
    const character = [...event.key].length === 1;
    if (shortcut || !(character || NAMED_KEYS.has(event.key))) return;
    event.preventDefault();
    enqueue({ type: KEY, text: event.key, flag: 0 });
  }

  function screenPoint(event) {
    const box = canvas.getBoundingClientRect();
    const x = Math.floor(((event.clientX - box.left) * WIDTH) / box.width);
    const y = Math.floor(((event.clientY - box.top) * HEIGHT) / box.height);
    return { x: Math.min(Math.max(x, 0), WIDTH - 1), y: Math.min(Math.max(y, 0), HEIGHT - 1) };
  }

  function buttonBit(event) { return event.button === 0 ? 1 : event.button === 2 ? 2 : 0; }

  let buttonsDown = 0;
  function onMouse(event) {
    const point = screenPoint(event);
    if (event.type === "mousemove") {
      canvas.classList.add("pointer-inside");
      enqueue({ type: MOVE, ...point });
      return;
    }
    const bit = buttonBit(event);
    if (!bit) return;
    if (event.type === "mousedown") {
      canvas.focus();
      buttonsDown |= bit;
      enqueue({ type: BUTTON_DOWN, ...point, flag: bit });
    } else if (buttonsDown & bit) {
      buttonsDown &= ~bit;
      enqueue({ type: BUTTON_UP, ...point, flag: bit });
    }
    event.preventDefault();
  }

  async function onUpload() {
    const file = $("upload").files[0];
    if (!file) return;
    if (file.size > MAX_FILE_BYTES || encoder.encode(file.name).length > 255) {
      say(`Tiedostoa ${file.name} ei voitu tuoda: ${file.size > MAX_FILE_BYTES ? "se on liian suuri" : "nimi on liian pitkä"}.`);
      $("upload").value = "";
      return;
    }
    $("upload").disabled = true;
    page.uploadBytes = new Uint8Array(await file.arrayBuffer());
    enqueue({ type: UPLOAD, text: file.name, x: page.uploadBytes.length });
  }

  function showCaret() {
    const text = $("editor-text");
    const before = text.value.slice(0, text.selectionStart).split("\n");
    const column = [...before[before.length - 1]].length + 1;
    // The program reads the first 39 characters of a line.
    $("editor-where").textContent = `rivi ${before.length}, sarake ${column}${column > 40 ? " (yli 39)" : ""}`;
  }

  function openEditor(name, text, problem) {
    page.editor = { state: 0, givenName: name };
    $("editor-title").textContent = name ? `Editointi: ${name}` : "Editointi: uusi ohjelma";
    $("editor-name-row").hidden = name !== "";
    $("editor-name").value = "";
    $("editor-text").value = text;
    $("editor-problem").textContent = problem;
    $("editor-save").disabled = problem !== "";
    $("editor").hidden = false;
    (name ? $("editor-text") : $("editor-name")).focus();
    $("editor-text").setSelectionRange(0, 0);
    showCaret();
  }

  function askSave() {
    if (page.editor.state !== 0 || $("editor-save").disabled) return;
    if (!page.editorField(0)) {
      $("editor-problem").textContent = "Anna ohjelmalle nimi.";
      $("editor-name").focus();
      return;
    }
    $("editor-problem").textContent = "";
    page.editor.state = 1;
  }

  function closeEditor() {
    page.editor.state = 2;
    $("editor").hidden = true;
    canvas.focus();
  }

  function onEditorKey(event) {
    if (event.key === "s" && (event.ctrlKey || event.metaKey)) {
      event.preventDefault();
      askSave();
    } else if (event.key === "Tab" && event.target === $("editor-text")) {
      event.preventDefault();
      document.execCommand("insertText", false, "\t");
    }
  }

  function programArguments() {
    const name = new URLSearchParams(location.search).get("ohjelma");
    return name ? [name] : [];
  }

  window.addEventListener("resize", fitCanvas);
  document.addEventListener("keydown", onKeyDown);
  canvas.addEventListener("mousemove", onMouse);
  canvas.addEventListener("mousedown", onMouse);
  window.addEventListener("mouseup", onMouse);
  canvas.addEventListener("mouseleave", () => {
    canvas.classList.remove("pointer-inside");
    enqueue({ type: LEAVE });
  });
  canvas.addEventListener("contextmenu", (event) => event.preventDefault());
  $("upload").addEventListener("change", onUpload);
  $("editor").addEventListener("keydown", onEditorKey);
  $("editor-text").addEventListener("keyup", showCaret);
  $("editor-text").addEventListener("click", showCaret);
  $("editor-save").addEventListener("click", askSave);
  $("editor-close").addEventListener("click", () => { if (page.editor.state === 0) closeEditor(); });
  $("restart").addEventListener("click", () => location.reload());
  fitCanvas();
  canvas.focus();

  window.varpuPage = page;
  window.Module = {
    varpuPage: page,
    arguments: programArguments(),
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onAbort: () => say("VARPU pysähtyi virheeseen. Lataa sivu uudelleen."),
  };
})();
