#pragma once
// Small MERI-4 programs that several batch-mode tests run.

namespace varpu::app_testing {

// Reads numbers until 0 and prints their sum.
constexpr const char* kSumProgram =
    "LUE  IN R1, =KBD\n"
    "     JZER R1, LOPPU\n"
    "     ADD R1, SUMMA\n"
    "     STORE R1, SUMMA\n"
    "     JUMP LUE\n"
    "LOPPU LOAD R1, SUMMA\n"
    "     OUT R1, =CRT\n"
    "     SVC SP, =HALT\n"
    "SUMMA DC 0\n";

}  // namespace varpu::app_testing
