#pragma once
// varpu --check FILE...: translates each file without running it and prints every
// message as "FILE:LINE: error: TEXT" (and "FILE:LINE: warning: TEXT"), for editors.

#include <ostream>

#include "app/command_line.h"

namespace varpu::app {

// Returns 0 when every file translates, 1 when one does not, 66 when one cannot
// be read, 74 when out cannot be written. The messages go to out.
int RunCheck(const CommandLine& commandLine, std::ostream& out, std::ostream& err);

}  // namespace varpu::app
