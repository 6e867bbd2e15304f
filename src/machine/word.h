#pragma once
// The MERI-4 word and the few sizes every subsystem shares.

#include <cstdint>

namespace varpu {

using MachineWord = std::int32_t;

constexpr int kMemorySize = 512;  // addresses 0..511
constexpr int kLastAddress = kMemorySize - 1;
constexpr int kRegisterCount = 8;  // R0..R7
constexpr int kStackPointer = 6;   // SP is R6
constexpr int kFramePointer = 7;   // FP is R7

}  // namespace varpu
