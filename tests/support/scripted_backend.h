#pragma once
// A backend without a window for tests: each poll delivers the next scripted step,
// a key or a mouse state held for some polls. When the script is used up it ends
// the program as a closed window would, so no test can hang in a loop that waits
// for input.

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/platform.h"

namespace varpu::testing {

class ScriptedBackend : public platform::Backend {
 public:
  void Key(unsigned char key) { steps_.push_back(KeyStep{key}); }
  void Type(std::string_view keys) {
    for (char c : keys) Key(static_cast<unsigned char>(c));
  }
  void Scan(unsigned char code) {
    Key(0);
    Key(code);
  }
  // The mouse in this state for `polls` polls; the last state stays until the next.
  void Mouse(int x, int y, int buttons, int polls = 1) {
    steps_.push_back(MouseStep{{x, y, buttons}, polls, false});
  }
  // A press and its release at (x, y), each held as long as a hand holds it.
  void Click(int x, int y, int buttons = 1) {
    Mouse(x, y, buttons, kHandPolls);
    Mouse(x, y, 0, kHandPolls);
  }

  int Poll(platform::InputState& input, const platform::Screen&, bool) override {
    if (steps_.empty()) {
      if (++idlePolls_ > kIdlePollsBeforeQuit) throw platform::QuitRequested{};
      return 0;
    }
    Step& step = steps_.front();
    if (const auto* k = std::get_if<KeyStep>(&step)) {
      input.keys.push_back(k->key);
      steps_.pop_front();
      return 0;
    }
    // The hand moves the mouse when a step begins; a warp by the program then
    // stands until the next step, as with a real driver.
    auto& m = std::get<MouseStep>(step);
    if (!m.started) input.mouse = m.mouse;
    input.mouse.buttons = m.mouse.buttons;
    m.started = true;
    if (--m.polls <= 0) steps_.pop_front();
    return 0;
  }
  void Idle() override {}
  void Delay(int ms, platform::InputState& input, const platform::Screen& screen,
             bool visible) override {
    now_ += static_cast<std::uint64_t>(ms);
    Poll(input, screen, visible);
  }
  std::uint64_t Milliseconds() override { return now_; }
  // The platform keeps the position itself; only note where the pointer went.
  void WarpPointer(int x, int y) override {
    lastWarpX = x;
    lastWarpY = y;
  }

  void Announce(const std::string& text) override { announced.push_back(text); }

  bool UsedUp() const { return steps_.empty(); }
  int lastWarpX = -1, lastWarpY = -1;
  std::vector<std::string> announced;  // what the boxes said, in order

 private:
  static constexpr int kHandPolls = 20;
  static constexpr int kIdlePollsBeforeQuit = 100000;
  struct KeyStep {
    unsigned char key;
  };
  struct MouseStep {
    platform::MouseState mouse;
    int polls;  // how many polls see this state before the next step
    bool started;
  };
  using Step = std::variant<KeyStep, MouseStep>;
  std::deque<Step> steps_;
  std::uint64_t now_ = 0;
  int idlePolls_ = 0;
};

}  // namespace varpu::testing
