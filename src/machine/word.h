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

// Every text is code page 437 bytes inside the program.
constexpr unsigned char kEnter = 13;
constexpr unsigned char kEsc = 27;
constexpr unsigned char kBackspace = 8;

// Scan codes of the extended keys; they share one code space with characters.
constexpr unsigned char kScanHome = 71;
constexpr unsigned char kScanUp = 72;
constexpr unsigned char kScanPgUp = 73;
constexpr unsigned char kScanLeft = 75;
constexpr unsigned char kScanRight = 77;
constexpr unsigned char kScanDown = 80;
constexpr unsigned char kScanPgDn = 81;

}  // namespace varpu
