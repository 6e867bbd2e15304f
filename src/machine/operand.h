#pragma once
// The second operand of the decoded instruction: indexing, then zero, one or two
// memory fetches, with the commentary sentence that explains them.

#include "machine/execution_context.h"

namespace varpu {

// Sets machine.operand and, when someone reads it, machine.commentText. False after
// a failed address check, which has raised its exception.
bool ComputeOperand(ExecutionContext& cx);

}  // namespace varpu
