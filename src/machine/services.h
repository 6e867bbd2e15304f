#pragma once
// The devices (IN, OUT) and the supervisor services that SVC enters after its call sequence.

#include "machine/execution_context.h"

namespace varpu {

// Service numbers: the low 16 bits of the SVC operand.
enum class Service { HALT = 11, READ = 12, WRITE = 13, TIME = 14, DATE = 15 };

// IN: R[fr] := the number typed; the key that ended the entry goes into lastKey.
// A read that finds no number stops the machine (InputEnded) and writes nothing.
void InputNumber(ExecutionContext& cx);
// OUT: shows R[fr]; lastKey is not changed.
void OutputNumber(ExecutionContext& cx);
// The service chosen by the operand, with the frame the call sequence built at FP.
void PerformService(ExecutionContext& cx);

}  // namespace varpu
