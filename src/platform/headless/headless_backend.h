#pragma once
// The backend without a window: virtual time, input from a script, PNG screenshots.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/headless/headless_script.h"
#include "platform/platform.h"

namespace varpu::platform {

class HeadlessBackend : public Backend {
 public:
  HeadlessBackend(Script script, std::string shotsDirectory);

  // Applies script lines while the key buffer is empty; throws QuitRequested when
  // the script is used up. A screenshot that cannot be written throws
  // std::runtime_error: a test must not pass on a picture that was never saved.
  int Poll(InputState& input, const Screen& screen, bool pointerVisible) override;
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
  // What applying a line did: it goes on at later polls (a wait, a click before its
  // release), or it is done and the next line may follow in the same poll or not.
  enum class Applied { Stays, Done, DoneGoOn };
  Applied Apply(const ScriptAction& action, InputState& input, const Screen& screen);
  bool MayApplyNext(const InputState& input) const;

  Script script_;
  std::size_t next_ = 0;
  bool releaseDue_ = false;  // the current line is a click whose press has been applied
  std::string shotsDirectory_;
  std::uint64_t microseconds_ = 0;
  std::optional<std::uint64_t> waitEnd_;  // of the wait under way
  int holdPolls_ = 0;
  bool afterKeys_ = false;  // the line applied last gave keys
};

}  // namespace varpu::platform
