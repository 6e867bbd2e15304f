#pragma once
// The word operations of the arithmetic and logic instructions, with their failures.
// Inline: they are the whole effect of the most common steps.

#include <cstdint>

#include "machine/word.h"

namespace varpu {

enum class ArithmeticFault { None, Overflow, DivisionByZero };

struct ArithmeticResult {
  MachineWord value;  // the wrapped result; the dividend after a division by zero
  ArithmeticFault fault;
};

// An exact result of magnitude above 2147483647 (so -2147483648 too) is an
// overflow; the register still receives the wrapped value.
inline ArithmeticResult FromExact(std::int64_t exact) {
  constexpr std::int64_t kLimit = 2147483647;
  const auto wrapped = static_cast<MachineWord>(static_cast<std::uint32_t>(exact));
  const bool overflow = exact > kLimit || exact < -kLimit;
  return {wrapped, overflow ? ArithmeticFault::Overflow : ArithmeticFault::None};
}

inline ArithmeticResult Add(MachineWord a, MachineWord b) {
  return FromExact(std::int64_t{a} + std::int64_t{b});
}
inline ArithmeticResult Subtract(MachineWord a, MachineWord b) {
  return FromExact(std::int64_t{a} - std::int64_t{b});
}
inline ArithmeticResult Multiply(MachineWord a, MachineWord b) {
  return FromExact(std::int64_t{a} * std::int64_t{b});  // |a * b| <= 2^62 fits
}

// Truncating division; the remainder has the dividend's sign. -2147483648 / -1
// wraps to itself (and its remainder is 0) instead of trapping.
inline ArithmeticResult Divide(MachineWord a, MachineWord b) {
  if (b == 0) return {a, ArithmeticFault::DivisionByZero};
  if (b == -1)
    return {static_cast<MachineWord>(0u - static_cast<std::uint32_t>(a)), ArithmeticFault::None};
  return {a / b, ArithmeticFault::None};
}
inline ArithmeticResult Remainder(MachineWord a, MachineWord b) {
  if (b == 0) return {a, ArithmeticFault::DivisionByZero};
  if (b == -1) return {0, ArithmeticFault::None};
  return {a % b, ArithmeticFault::None};
}

// Shifts by the low 5 bits of the count; SHR shifts zeros in.
inline MachineWord ShiftLeft(MachineWord a, MachineWord count) {
  return static_cast<MachineWord>(static_cast<std::uint32_t>(a) << (count & 31));
}
inline MachineWord ShiftRight(MachineWord a, MachineWord count) {
  return static_cast<MachineWord>(static_cast<std::uint32_t>(a) >> (count & 31));
}

}  // namespace varpu
