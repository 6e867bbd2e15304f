#pragma once
// A backend for the shell's tests: every poll delivers the next scripted key or
// holds the mouse in a scripted state for a few polls. When the script is used up
// it ends the program as a closed window would, so no test can hang.

#include <deque>
#include <string_view>

#include "platform/platform.h"

namespace varpu::test {

class ScriptedBackend : public platform::Backend {
 public:
  void Key(unsigned char key) { steps_.push_back({true, key, {}, 0}); }
  void Type(std::string_view keys) {
    for (char c : keys) Key(static_cast<unsigned char>(c));
  }
  void Scan(unsigned char code) {
    Key(0);
    Key(code);
  }
  // The mouse in this state for `polls` polls; the last state stays until the next.
  void Mouse(int x, int y, int buttons, int polls = 1) {
    steps_.push_back({false, 0, {x, y, buttons}, polls});
  }

  void Poll(platform::InputState& input, const platform::Screen&, bool) override {
    if (steps_.empty()) {
      if (++emptyPolls_ > 100000) throw platform::QuitRequested{};
      return;
    }
    Step& step = steps_.front();
    if (step.isKey) {
      input.keys.push_back(step.key);
      steps_.pop_front();
      return;
    }
    input.mouse = step.mouse;
    if (--step.polls <= 0) steps_.pop_front();
  }
  void Idle() override {}
  void Delay(int ms, platform::InputState& input, const platform::Screen& screen,
             bool visible) override {
    now_ += static_cast<std::uint64_t>(ms);
    Poll(input, screen, visible);
  }
  std::uint64_t Milliseconds() override { return now_; }
  void WarpPointer(int, int) override {}

  bool UsedUp() const { return steps_.empty(); }

 private:
  struct Step {
    bool isKey;
    unsigned char key;
    platform::MouseState mouse;
    int polls;
  };
  std::deque<Step> steps_;
  std::uint64_t now_ = 0;
  int emptyPolls_ = 0;
};

}  // namespace varpu::test
