// The program's waits where the browser suspends WebAssembly itself (JavaScript
// promise integration): a wait returns a promise, and the browser keeps the
// program's stack as it is until the promise settles. No function of the program
// is rewritten for it, so the program runs as fast as it was compiled; the page
// loads this build only where the browser has WebAssembly.Suspending.
mergeInto(LibraryManager.library, {
  varpu_page_yield__deps: ["$varpuSuspendingInstance"],
  varpu_page_yield: function () {
    return new Promise(function (wakeUp) { Module["varpuPage"].yieldOnce(wakeUp); });
  },
  emscripten_sleep__deps: ["$varpuSuspendingInstance"],
  emscripten_sleep: function (ms) {
    return new Promise(function (wakeUp) { setTimeout(wakeUp, ms); });
  },

  // The waits become suspending imports and main a promising export. Imports are
  // found by what they are, main by its name (this build keeps export names).
  $varpuSuspendingInstance__postset: 'Module["instantiateWasm"] = varpuSuspendingInstance;',
  $varpuSuspendingInstance: function (imports, receiveInstance) {
    var waits = [_emscripten_sleep, _varpu_page_yield];
    Object.keys(imports).forEach(function (module) {
      Object.keys(imports[module]).forEach(function (name) {
        var value = imports[module][name];
        if (waits.indexOf(value) >= 0) imports[module][name] = new WebAssembly.Suspending(value);
      });
    });
    function instantiated(result) {
      var exports = Object.assign({}, result.instance.exports);
      exports["main"] = WebAssembly.promising(exports["main"]);
      receiveInstance({ exports: exports }, result.module);
    }
    var request = { credentials: "same-origin" };
    WebAssembly.instantiateStreaming(fetch(wasmBinaryFile, request), imports).catch(function () {
      // A server that does not send application/wasm.
      return fetch(wasmBinaryFile, request).then(function (response) {
        return response.arrayBuffer();
      }).then(function (bytes) {
        return WebAssembly.instantiate(bytes, imports);
      });
    }).then(instantiated, abort);
    return {};
  },
});
