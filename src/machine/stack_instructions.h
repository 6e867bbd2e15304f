#pragma once
// PUSH, POP, PUSHR and POPR on the stack that R[fr] points to (it grows upward).

#include "machine/execution_context.h"

namespace varpu {

void Push(ExecutionContext& cx);
void Pop(ExecutionContext& cx);
void PushRegisters(ExecutionContext& cx);
void PopRegisters(ExecutionContext& cx);

}  // namespace varpu
