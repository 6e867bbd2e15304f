#pragma once
// The second operand of the decoded instruction: indexing, then zero, one or two
// memory fetches, with the commentary sentence that explains them.

#include "machine/exceptions.h"
#include "machine/execution_context.h"

namespace varpu {

// Sets machine.operand and, when someone reads it, machine.commentText. False after
// a failed address check, which has raised its exception.
bool ComputeOperandExplained(ExecutionContext& cx);

// Sets machine.operand and also gives it in `operand`: the step goes on with the
// value it has in hand instead of reading back what it has just stored. The fields
// are the step's own copy of machine.decoded. Inline because nobody reads the
// commentary in most steps, and then only the value is made.
inline bool ComputeOperand(ExecutionContext& cx, const InstructionFields& f, MachineWord& operand) {
  Machine& m = cx.machine;
  if (cx.commentWanted) {
    if (!ComputeOperandExplained(cx)) return false;
    operand = m.operand;
    return true;
  }
  MachineWord v = f.indexReg != 0 ? WrapAdd(cx.R(f.indexReg), f.addrPart) : f.addrPart;
  // Mode 1 fetches once, mode 2 twice; mode 3 fetches nothing.
  for (int fetches = f.mode == 3 ? 0 : f.mode; fetches > 0; --fetches) {
    if (!IsValidAddress(v)) {
      m.operand = v;  // the failed address, as the explained path leaves it
      return ReportInvalidAddress(cx.session, cx.dialogs, v);
    }
    v = m.memory[static_cast<std::size_t>(v)];
  }
  m.operand = v;
  operand = v;
  return true;
}

}  // namespace varpu
