#pragma once
// The backends: a real window (SDL2), a headless screen driven by a script, and
// a web page's canvas.

#include <memory>
#include <string>

#include "platform/platform.h"

namespace varpu::platform {

// Opens the window. Without a display, returns null and says why in `error`
// (never falls back to an invisible video driver).
std::unique_ptr<Backend> OpenSdlBackend(std::string& error);

struct HeadlessOptions {
  std::string scriptPath;
  std::string shotsDirectory = ".";
};
// Reads and checks the whole script first; returns null with `error` naming the bad line.
std::unique_ptr<Backend> OpenHeadlessBackend(const HeadlessOptions& options, std::string& error);

// The page's canvas, keys, mouse and files (Emscripten builds only).
std::unique_ptr<Backend> OpenWebBackend();

}  // namespace varpu::platform
