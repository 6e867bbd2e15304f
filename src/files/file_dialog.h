#pragma once
// The file selection dialog over the current directory.

#include <string>

#include "machine/settings.h"
#include "platform/platform.h"

namespace varpu {

// Returns the chosen name (without directory), or an empty text when cancelled.
std::string SelectProgramFile(platform::Platform& platform, const Settings& settings, int x, int y);

}  // namespace varpu
