#pragma once
// varpu --test CASES FILE...: every program on every case, programs in parallel,
// one line per program in the order given, a summary, and the reports asked for.

#include <ostream>

#include "app/command_line.h"

namespace varpu::app {

// Returns the exit status: 0 when every case of every program passed, 1 when one
// did not, 65 when the case file has errors, 66 when a file cannot be read, 74
// when a report or out cannot be written. The lines go to out, errors to err.
int RunTests(const CommandLine& commandLine, std::ostream& out, std::ostream& err);

}  // namespace varpu::app
