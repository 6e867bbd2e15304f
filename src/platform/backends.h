#pragma once
// The two backends: a real window (SDL2) and a headless screen driven by a script.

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

}  // namespace varpu::platform
