#pragma once
// Building and taking down a subroutine frame: CALL, EXIT, and the two halves of SVC.

#include "machine/execution_context.h"

namespace varpu {

// Pushes the return address (PC) and FP through R[fr], sets FP and PC := operand.
// Stops at once at "Pinon ylivuoto" or at a pointer outside memory.
bool CallSequence(ExecutionContext& cx);  // false when it stopped

// Removes the frame at FP and then count parameters (0..255). Stops at once when
// FP or the return address cell lies outside memory.
void ExitSequence(ExecutionContext& cx, int count);

// Shared by every push: increments R[fr] (wrapping) and checks the new top. False
// after "Pinon ylivuoto" (above 511) or "Virheellinen muistiosoite" (negative).
bool IncrementStackPointer(ExecutionContext& cx);
// The same two checks for a pointer already incremented.
bool CheckStackTop(ExecutionContext& cx);

}  // namespace varpu
