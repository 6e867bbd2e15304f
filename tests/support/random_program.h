#pragma once
// Random MERI-4 programs for property and differential tests: memory images that
// look enough like translated programs to run for a while (code, then data, then
// the stack), biased to executed opcodes, sensible modes and registers, and
// addresses that mostly stay in memory, with counted loops, calls and returns,
// pushes and pops, services with their parameters, input and output, and stores
// into the code itself; now and then a raw word, an odd mode or a wild address.
// The same seed and index give the same program on every machine and compiler.

#include <array>
#include <cstdint>
#include <vector>

namespace varpu::testing {

struct RandomProgram {
  std::array<std::int32_t, 512> memory{};
  std::array<std::int32_t, 6> registers{};  // R0-R5 at the start; FP and SP come from the run
  int lastLine = -1;                        // the last code address, FP's start
  int initialSP = -1;                       // one below the stack, SP's start
  std::vector<std::int32_t> input;          // the numbers IN and READ take, sometimes too few
};

// Program number `index` of the series `seed`.
RandomProgram MakeRandomProgram(std::uint64_t seed, std::uint64_t index);

}  // namespace varpu::testing
