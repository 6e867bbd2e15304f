#include "platform/button_hold.h"

namespace varpu::platform {

void ButtonHold::Press(int& buttons, int bit) {
  if (bit != 1 && bit != 2) return;  // a middle or extra button means nothing here
  buttons |= bit;
  pendingRelease_ &= ~bit;  // pressed again before the last release showed
  pollsSincePress_[Index(bit)] = 0;
}

void ButtonHold::Release(int& buttons, int bit) {
  if (bit != 1 && bit != 2) return;
  if (pollsSincePress_[Index(bit)] < kPollsAPressHolds) pendingRelease_ |= bit;
  else buttons &= ~bit;
}

void ButtonHold::CountPoll(int& buttons) {
  for (int bit : {1, 2}) {
    int& polls = pollsSincePress_[Index(bit)];
    if (polls < kPollsAPressHolds) ++polls;
    if (polls >= kPollsAPressHolds && (pendingRelease_ & bit)) {
      buttons &= ~bit;
      pendingRelease_ &= ~bit;
    }
  }
}

}  // namespace varpu::platform
