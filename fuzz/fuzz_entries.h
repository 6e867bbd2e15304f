#pragma once
// The fuzzed entry points, one per target. The fuzz binaries call them from
// LLVMFuzzerTestOneInput; the robustness tests replay stored inputs through them
// in every ordinary build. Each returns normally or aborts on a broken invariant.

#include <cstddef>
#include <cstdint>

namespace varpu::fuzzing {

// One source line through both passes of the line translator.
void FuzzTranslateLine(const std::uint8_t* data, std::size_t size);
// Whole file bytes through loading and both passes of the translation.
void FuzzProgramFile(const std::uint8_t* data, std::size_t size);
// A memory image with registers and flags, run for a bounded number of steps.
void FuzzExecutor(const std::uint8_t* data, std::size_t size);
// A memory image with registers, the stack start and the numbers to read, run by the
// reference interpreter and by every way of driving VARPU's run loop; they must agree.
void FuzzDifferential(const std::uint8_t* data, std::size_t size);
// A headless script through its parser.
void FuzzHeadlessScript(const std::uint8_t* data, std::size_t size);
// A configuration file through the configuration reader.
void FuzzConfiguration(const std::uint8_t* data, std::size_t size);

}  // namespace varpu::fuzzing
