// The program's waits where the browser cannot suspend WebAssembly itself: the
// build rewrites every function that may be on the stack during a wait (Asyncify)
// so that the stack unwinds to the browser and is rebuilt when the wait is over.
mergeInto(LibraryManager.library, {
  varpu_page_yield__deps: ["$Asyncify"],
  varpu_page_yield: function () {
    Asyncify.handleSleep(function (wakeUp) { Module["varpuPage"].yieldOnce(wakeUp); });
  },
});
