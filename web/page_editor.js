// The page's text editor, which stands in for an external editor: both
// "Editointi" items open it over the canvas, and the program waits until it is
// closed. The program asks editorState() again and again; when it reads "save
// asked", it writes the file and answers with editorSaved().
"use strict";

(function () {
  const page = window.varpuPage;
  const $ = page.$;
  // The states as the program numbers them; SAVING: the program is writing.
  const EDITING = 0, SAVE_ASKED = 1, CLOSED = 2, SAVING = 3;
  const NAME = 0;
  let state = CLOSED, givenName = "";

  function nameField() { return givenName || $("editor-name").value.trim(); }

  // Where the caret is; the program reads the first 39 characters of a line.
  function showCaret() {
    const text = $("editor-text");
    const before = text.value.slice(0, text.selectionStart).split("\n");
    const column = [...before[before.length - 1]].length + 1;
    $("editor-where").textContent = `rivi ${before.length}, sarake ${column}${column > 39 ? " (yli 39)" : ""}`;
  }

  function open(name, text, problem) {
    state = EDITING;
    givenName = name;
    $("editor-title").textContent = name ? `Editointi: ${name}` : "Editointi: uusi ohjelma";
    $("editor-name-row").hidden = name !== "";
    $("editor-name").value = "";
    $("editor-text").value = text;
    $("editor-text").readOnly = problem !== "";
    $("editor-problem").textContent = problem;
    $("editor-save").disabled = problem !== "";
    $("editor").hidden = false;
    (name ? $("editor-text") : $("editor-name")).focus();
    $("editor-text").setSelectionRange(0, 0);
    showCaret();
  }

  function askSave() {
    if (state !== EDITING || $("editor-save").disabled) return;
    if (!nameField()) {
      $("editor-problem").textContent = "Anna ohjelmalle nimi.";
      $("editor-name").focus();
      return;
    }
    $("editor-problem").textContent = "";
    state = SAVE_ASKED;
  }

  function close() {
    state = CLOSED;
    $("editor").hidden = true;
    page.focusCanvas();
  }

  function onKey(event) {
    if (event.key === "s" && (event.ctrlKey || event.metaKey)) {
      event.preventDefault();
      askSave();
    } else if (event.key === "Tab" && event.target === $("editor-text") && !$("editor-text").readOnly) {
      event.preventDefault();
      document.execCommand("insertText", false, "\t");
    }
  }

  Object.assign(page, {
    openEditor: open,
    editorState() {
      if (state !== SAVE_ASKED) return state === CLOSED ? CLOSED : EDITING;
      state = SAVING;
      return SAVE_ASKED;
    },
    editorField(field) { return field === NAME ? nameField() : $("editor-text").value; },
    editorSaved(ok, reason) {
      if (ok) close();
      else {
        state = EDITING;
        $("editor-problem").textContent = `Tallennus ei onnistu: ${reason}.`;
      }
    },
  });

  $("editor").addEventListener("keydown", onKey);
  $("editor-text").addEventListener("keyup", showCaret);
  $("editor-text").addEventListener("click", showCaret);
  $("editor-save").addEventListener("click", askSave);
  $("editor-close").addEventListener("click", () => { if (state === EDITING) close(); });
})();
