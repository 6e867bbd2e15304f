// Runs inside the module before main(): the user's own folder /varpu, kept in the
// browser's IndexedDB across visits, becomes the current directory. main() copies
// the examples into it on the first visit.
Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function () {
  var home = "/varpu";
  FS.mkdir(home);
  FS.mount(IDBFS, {}, home);
  FS.chdir(home);
  addRunDependency("varpu-files");
  FS.syncfs(true, function (error) {
    if (error) Module["varpuPage"].storageMissing();
    removeRunDependency("varpu-files");
  });
});

// Writes the folder back to IndexedDB; a request while one is going on is done
// after it, so the last state always gets stored.
Module["varpuSyncFiles"] = (function () {
  var running = false, again = false;
  function run() {
    running = true;
    again = false;
    FS.syncfs(false, function () {
      running = false;
      if (again) run();
    });
  }
  return function () {
    if (running) again = true;
    else run();
  };
})();
