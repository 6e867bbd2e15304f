/*
 * Writes the owed texts in address order, each from its cell's current word, and clears the marks.
 */
#include "machine/pending_texts.h"

#include "machine/step_display.h"

namespace varpu {

void PendingTexts::WriteInto(ExecutionContext& cx) {
  for (std::size_t a = 0; a < owed_.size(); ++a) {
    if (!owed_[a]) continue;
    SetCellText(cx, static_cast<MachineWord>(a), cx.machine.memory[a]);
    owed_[a] = false;
  }
  any_ = false;
}

}  // namespace varpu
