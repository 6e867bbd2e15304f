#pragma once
// The mouse buttons as a backend's events set them. Events come in batches (a
// window's pump, a page's turn), so a quick click's press and release can come
// together; and the program looks at the buttons in several polls (which button,
// then where). So a press holds for some polls before its release shows, as a
// script's mouse line does on the headless screen.

#include <array>

namespace varpu::platform {

class ButtonHold {
 public:
  static constexpr int kPollsAPressHolds = 16;

  // `bit`: 1 the left button, 2 the right one.
  void Press(int& buttons, int bit);
  void Release(int& buttons, int bit);
  // Once at the start of every poll: a held release shows when its press has held.
  // Inline for the polls of a busy run, where no press is holding.
  void StartPoll(int& buttons) {
    if (Holding()) CountPoll(buttons);
  }
  // A press is holding or a release waits: the polls are counted.
  bool Holding() const {
    return pendingRelease_ != 0 || pollsSincePress_[0] < kPollsAPressHolds ||
           pollsSincePress_[1] < kPollsAPressHolds;
  }

 private:
  static std::size_t Index(int bit) { return bit == 2 ? 1 : 0; }
  void CountPoll(int& buttons);

  int pendingRelease_ = 0;  // released buttons whose press still holds
  std::array<int, 2> pollsSincePress_{kPollsAPressHolds, kPollsAPressHolds};  // left, right
};

}  // namespace varpu::platform
