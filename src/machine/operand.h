#pragma once
// The second operand of the decoded instruction: indexing, then zero, one or two
// memory fetches, with the commentary sentence that explains them.

#include "machine/execution_context.h"

namespace varpu {

// Sets machine.operand and, when someone reads it, machine.commentText. False after
// a failed address check, which has raised its exception.
bool ComputeOperandExplained(ExecutionContext& cx);

// The common case inline: no fetch and nobody reading the commentary.
inline bool ComputeOperand(ExecutionContext& cx) {
  const InstructionFields& f = cx.machine.decoded;
  if (f.mode != 0 || cx.commentWanted) return ComputeOperandExplained(cx);
  cx.machine.operand = f.indexReg != 0 ? WrapAdd(cx.R(f.indexReg), f.addrPart) : f.addrPart;
  return true;
}

}  // namespace varpu
