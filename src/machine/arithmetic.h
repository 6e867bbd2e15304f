#pragma once
// The word operations of the arithmetic and logic instructions, with their failures.

#include "machine/word.h"

namespace varpu {

enum class ArithmeticFault { None, Overflow, DivisionByZero };

struct ArithmeticResult {
  MachineWord value;       // the wrapped result; the dividend after a division by zero
  ArithmeticFault fault;
};

// Sum, difference and product wrap to 32 bits; an exact result of magnitude above
// 2147483647 (so -2147483648 too) is an overflow.
ArithmeticResult Add(MachineWord a, MachineWord b);
ArithmeticResult Subtract(MachineWord a, MachineWord b);
ArithmeticResult Multiply(MachineWord a, MachineWord b);
// Truncating division; the remainder has the dividend's sign. -2147483648 / -1 wraps.
ArithmeticResult Divide(MachineWord a, MachineWord b);
ArithmeticResult Remainder(MachineWord a, MachineWord b);

// Shifts by the low 5 bits of the count; SHR shifts zeros in.
MachineWord ShiftLeft(MachineWord a, MachineWord count);
MachineWord ShiftRight(MachineWord a, MachineWord count);

}  // namespace varpu
