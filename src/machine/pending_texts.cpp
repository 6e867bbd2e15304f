#include "machine/pending_texts.h"

#include "machine/step_display.h"

namespace varpu {

void PendingTexts::WriteInto(ExecutionContext& cx) {
  for (std::size_t a = 0; a < values_.size() && owed_.any(); ++a) {
    if (!owed_.test(a)) continue;
    SetCellText(cx, static_cast<MachineWord>(a), values_[a]);
    owed_.reset(a);
  }
}

}  // namespace varpu
