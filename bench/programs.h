#pragma once
// The MERI-4 programs the benchmarks run and translate, as program texts.

#include <string>

namespace varpu::bench {

// LOAD, then `iterations` times ADD/COMP/JLES, then SVC HALT: 3 * iterations + 2 steps.
std::string CountingLoopText(long long iterations);
constexpr long long CountingLoopSteps(long long iterations) { return 3 * iterations + 2; }

// A loop whose every round calls a subroutine with the stack instructions and a
// store into its own code: N rounds of 14 steps, with LOAD before and SVC HALT after.
//   ADD PUSH CALL | PUSH PUSH LOAD STORE (the stored ADD) POP POP EXIT | POP COMP JLES
std::string MixedProgramText(long long iterations);
constexpr long long MixedProgramSteps(long long iterations) { return 14 * iterations + 2; }

// 512 lines, 49 names (40 code labels, 8 data cells and HALT), each line a word of memory.
std::string TranslationProgramText();

// Writes text into a fresh file under the temporary directory; returns its path.
std::string WriteTemporaryProgram(const std::string& name, const std::string& text);

}  // namespace varpu::bench
