#pragma once
// The backend without a window: virtual time, input from a script, PNG screenshots.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless_script.h"
#include "platform/platform.h"

namespace varpu::platform {

class HeadlessBackend : public Backend {
 public:
  HeadlessBackend(std::vector<ScriptAction> actions, std::string shotsDirectory);

  // Applies script lines while the key buffer is empty; throws QuitRequested when
  // the script is used up. A screenshot that cannot be written throws
  // std::runtime_error: a test must not pass on a picture that was never saved.
  void Poll(InputState& input, const Screen& screen, bool pointerVisible) override;
  void Idle() override;
  void Delay(int ms, InputState& input, const Screen& screen, bool pointerVisible) override;
  std::uint64_t Milliseconds() override;
  void WarpPointer(int, int) override {}

  std::uint64_t VirtualMilliseconds() const { return microseconds_ / 1000; }

  // A mouse action stays as it is for this many polls before the next line, so
  // that a program which reads buttons and position in separate polls sees it.
  static constexpr int kMouseHoldPolls = 16;
  // Every poll takes a little virtual time, so that `wait` ends during a busy run.
  static constexpr std::uint64_t kPollMicroseconds = 10;

 private:
  struct Step {
    ScriptAction action;
    bool release = false;  // the second half of a click
  };
  // Applies the current step; true when the next one may follow in the same poll.
  bool Apply(const Step& step, InputState& input, const Screen& screen);
  bool MayApplyNext(const InputState& input) const;

  std::vector<Step> steps_;
  std::size_t next_ = 0;
  std::string shotsDirectory_;
  std::uint64_t microseconds_ = 0;
  std::optional<std::uint64_t> waitStart_;
  int holdPolls_ = 0;
  bool afterKeys_ = false;  // the line applied last gave keys
};

}  // namespace varpu::platform
