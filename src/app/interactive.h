#pragma once
// The interactive program in a window or on a headless screen driven by a script.

#include "app/command_line.h"

namespace varpu::app {

// Returns the exit status: 0 when the user quit, 1 when the screen could not be opened.
int RunWindow(const CommandLine& commandLine);
int RunHeadless(const CommandLine& commandLine);

}  // namespace varpu::app
