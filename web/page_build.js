// Chooses which build of the program this browser runs, and fetches it at once
// (the program starts once this tab holds the folder). A browser that suspends
// WebAssembly itself (JavaScript promise integration) gets varpu_jspi, whose waits
// need no rewritten functions and which runs programs about twice as fast; any
// other gets varpu, built with Asyncify.
"use strict";

window.varpuBuild = (typeof WebAssembly === "object" && typeof WebAssembly.Suspending === "function" &&
  typeof WebAssembly.promising === "function") ? "varpu_jspi" : "varpu";

for (const [suffix, as] of [[".js", "script"], [".wasm", "fetch"], [".data", "fetch"]]) {
  const link = document.createElement("link");
  link.rel = "preload";
  link.href = window.varpuBuild + suffix;
  link.as = as;
  if (as === "fetch") link.crossOrigin = "anonymous";
  if (suffix === ".wasm") link.type = "application/wasm";
  document.head.appendChild(link);
}
