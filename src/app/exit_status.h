#pragma once
// The exit statuses of varpu, for scripts that check programs.

namespace varpu::app {

enum ExitStatus : int {
  kExitHalted = 0,         // the program ended with HALT (or a dump was written)
  kExitNotTranslated = 1,  // translation failed, a dump could not be written, no window
  kExitException = 2,      // a run-time exception ended the run
  kExitStopped = 3,        // the step limit was reached or the input ran out
  kExitSomeFailed = 1,     // --test: a case failed; --check: a file does not translate
  kExitUsage = 64,         // wrong command line
  kExitBadCaseFile = 65,   // --test: the case file has errors
  kExitCannotRead = 66,    // a program file or the case file cannot be read
  kExitNoMemory = 71,      // the memory ran out (sysexits' EX_OSERR)
  kExitOutputFailed = 74,  // standard output or a report could not be written (EX_IOERR)
};

}  // namespace varpu::app
