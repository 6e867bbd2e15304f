#include "machine/arithmetic.h"

#include <cstdint>

namespace varpu {

namespace {

constexpr std::int64_t kWordLimit = 2147483647;

ArithmeticResult FromExact(std::int64_t exact) {
  const auto wrapped = static_cast<MachineWord>(static_cast<std::uint32_t>(exact));
  const bool overflow = exact > kWordLimit || exact < -kWordLimit;
  return {wrapped, overflow ? ArithmeticFault::Overflow : ArithmeticFault::None};
}

}  // namespace

ArithmeticResult Add(MachineWord a, MachineWord b) {
  return FromExact(std::int64_t{a} + std::int64_t{b});
}

ArithmeticResult Subtract(MachineWord a, MachineWord b) {
  return FromExact(std::int64_t{a} - std::int64_t{b});
}

ArithmeticResult Multiply(MachineWord a, MachineWord b) {
  return FromExact(std::int64_t{a} * std::int64_t{b});  // fits: |a*b| <= 2^62
}

ArithmeticResult Divide(MachineWord a, MachineWord b) {
  if (b == 0) return {a, ArithmeticFault::DivisionByZero};
  if (b == -1) return {static_cast<MachineWord>(0u - static_cast<std::uint32_t>(a)), ArithmeticFault::None};
  return {a / b, ArithmeticFault::None};
}

ArithmeticResult Remainder(MachineWord a, MachineWord b) {
  if (b == 0) return {a, ArithmeticFault::DivisionByZero};
  if (b == -1) return {0, ArithmeticFault::None};
  return {a % b, ArithmeticFault::None};
}

MachineWord ShiftLeft(MachineWord a, MachineWord count) {
  return static_cast<MachineWord>(static_cast<std::uint32_t>(a) << (count & 31));
}

MachineWord ShiftRight(MachineWord a, MachineWord count) {
  return static_cast<MachineWord>(static_cast<std::uint32_t>(a) >> (count & 31));
}

}  // namespace varpu
