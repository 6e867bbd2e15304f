#pragma once
// The yardstick: the plainest MERI-4 interpreter that still does all an executed
// instruction does to the machine (the fetch and its address check, the fields
// decoded as DecodeInstruction does, the mode's fetches with their checks, the
// opcode's effect and flags). It shows nothing and explains nothing; an exception
// just stops it. The benchmarks hold VARPU's executor against it.

#include <array>
#include <cstdint>

namespace varpu::bench {

struct YardstickMachine {
  std::array<std::int32_t, 8> registers{};
  std::array<std::int32_t, 512> memory{};
  std::int32_t pc = 0;
  bool greater = false, equal = false, less = false;
};

enum class YardstickStop { Halted, Exception, StepLimit };

struct YardstickRun {
  YardstickStop stop = YardstickStop::StepLimit;
  long long steps = 0;  // instructions executed, the stopping one included
};

// Runs from machine.pc until HALT, an exception, or maxSteps instructions.
YardstickRun RunYardstick(YardstickMachine& machine, long long maxSteps);

}  // namespace varpu::bench
