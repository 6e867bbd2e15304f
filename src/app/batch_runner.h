#pragma once
// Batch mode: translate a program file and, with --run, run it without a window.

#include <istream>
#include <ostream>

#include "app/command_line.h"

namespace varpu::app {

// Returns the exit status. Numbers are read from --input or from `in`; printed
// numbers go to `out`, every message and the trace to `err`.
int RunBatch(const CommandLine& commandLine, std::istream& in, std::ostream& out,
             std::ostream& err);

}  // namespace varpu::app
