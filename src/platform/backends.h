#pragma once
// The backends: a real window (SDL2), a headless screen driven by a script, and
// a web page's canvas.

#include <cstddef>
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

// What the page lets into the user's folder: no more files than the file dialog
// lists, none larger than a program file may sensibly be.
struct PageFileLimits {
  std::size_t maxFiles = 0;
  std::size_t maxBytes = 0;
};
// The page's canvas, keys, mouse and files (Emscripten builds only).
std::unique_ptr<Backend> OpenWebBackend(const PageFileLimits& files);

}  // namespace varpu::platform
