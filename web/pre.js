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

// The folder as the page's file list shows it, and what it may do there: take a
// file away as a download, or delete it.
Module["varpuFolder"] = {
  list: function () {
    return FS.readdir("/varpu").filter(function (name) {
      return name[0] !== "." && FS.isFile(FS.stat("/varpu/" + name).mode);
    }).sort().map(function (name) {
      return { name: name, size: FS.stat("/varpu/" + name).size };
    });
  },
  exists: function (name) { return FS.analyzePath("/varpu/" + name).exists; },
  read: function (name) { return FS.readFile("/varpu/" + name); },
  remove: function (name) {
    FS.unlink("/varpu/" + name);
    Module["varpuSyncFiles"]();
  },
};
