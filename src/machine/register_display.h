#pragma once
// How an executed instruction becomes visible: register boxes with their pause,
// the pause of commentary mode, the listing lines of changed cells, the popup.

#include "machine/execution_context.h"

namespace varpu {

// Draws box r; a highlighted box pauses when commentary is off (the screen only draws).
void DrawRegisterBox(ExecutionContext& cx, int r, bool highlighted);
// Pauses only in commentary mode, where the highlighted box did not.
void StepPause(ExecutionContext& cx);
// Redraws the listing line of a; addresses outside memory have no line.
void RefreshCell(ExecutionContext& cx, MachineWord a, int colour);
// The listing text of cell a becomes the decimal text of v.
void SetCellText(ExecutionContext& cx, MachineWord a, MachineWord v);
// Commentary mode only: the popup with the current instruction; key into lastKey.
void ShowCommentary(ExecutionContext& cx);

}  // namespace varpu
