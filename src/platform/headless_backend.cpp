#include "platform/headless_backend.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/backends.h"
#include "platform/directory.h"
#include "platform/png_writer.h"

namespace varpu::platform {

HeadlessBackend::HeadlessBackend(std::vector<ScriptAction> actions, std::string shotsDirectory)
    : shotsDirectory_(std::move(shotsDirectory)) {
  for (auto& action : actions) {
    const bool click = action.kind == ScriptAction::Kind::Click;
    steps_.push_back({action, false});
    if (click) steps_.push_back({std::move(action), true});
  }
}

bool HeadlessBackend::Apply(const Step& step, InputState& input, const Screen& screen) {
  const ScriptAction& a = step.action;
  using Kind = ScriptAction::Kind;
  switch (a.kind) {
    case Kind::Keys:
      input.keys.insert(input.keys.end(), a.keys.begin(), a.keys.end());
      return false;
    case Kind::Mouse:
      input.mouse.x = a.x, input.mouse.y = a.y;
      holdPolls_ = kMouseHoldPolls;
      return false;
    case Kind::Click:
      if (!step.release) input.mouse.x = a.x, input.mouse.y = a.y;
      [[fallthrough]];
    case Kind::Down:
    case Kind::Up: {
      const bool press = a.kind == Kind::Down || (a.kind == Kind::Click && !step.release);
      input.mouse.buttons =
          press ? (input.mouse.buttons | a.button) : (input.mouse.buttons & ~a.button);
      holdPolls_ = kMouseHoldPolls;
      return false;
    }
    case Kind::Wait:
      if (!waitStart_) waitStart_ = microseconds_;
      if (microseconds_ - *waitStart_ < static_cast<std::uint64_t>(a.ms) * 1000) return false;
      waitStart_.reset();
      return true;
    case Kind::Shot: {
      std::string error;
      if (!WriteScreenPng(screen, shotsDirectory_ + "/" + a.name, error))
        throw std::runtime_error("script line " + std::to_string(a.line) + ": " + error);
      return true;
    }
  }
  return true;
}

// A line after a key takes effect only when the program looks at the keyboard
// again: a program that has just read a key still has to act on it (close a box,
// open a menu), and the mouse test that often follows the key read must not let a
// screenshot in before that. Other lines follow at any poll, so that mouse lines
// reach the loops that track a held button.
bool HeadlessBackend::MayApplyNext(const InputState& input) const {
  // Keys of later lines were not typed during what is being flushed.
  if (!input.keys.empty() || input.reading == Reading::Flush) return false;
  return input.reading == Reading::Keyboard || !afterKeys_;
}

void HeadlessBackend::Poll(InputState& input, const Screen& screen, bool) {
  microseconds_ += kPollMicroseconds;
  if (holdPolls_ > 0) {
    --holdPolls_;
    return;
  }
  while (MayApplyNext(input)) {
    if (next_ >= steps_.size()) throw QuitRequested{};
    const Step& step = steps_[next_];
    const bool waiting = step.action.kind == ScriptAction::Kind::Wait;
    const bool goOn = Apply(step, input, screen);
    if (!waiting || goOn) {
      ++next_;
      afterKeys_ = step.action.kind == ScriptAction::Kind::Keys;
    }
    if (!goOn) return;
  }
}

void HeadlessBackend::Idle() { microseconds_ += 1000; }

void HeadlessBackend::Delay(int ms, InputState&, const Screen&, bool) {
  if (ms > 0) microseconds_ += static_cast<std::uint64_t>(ms) * 1000;
}

std::uint64_t HeadlessBackend::Milliseconds() { return microseconds_ / 1000; }

namespace {
constexpr std::size_t kMaxScriptBytes = 16 * 1024 * 1024;
}  // namespace

std::unique_ptr<Backend> OpenHeadlessBackend(const HeadlessOptions& options, std::string& error) {
  // A script is a small regular file: a directory, a device or a FIFO is refused,
  // and reading stops at a size no script reaches.
  const std::string shown = TerminalForm(options.scriptPath);
  std::error_code failure;
  if (!std::filesystem::is_regular_file(options.scriptPath, failure)) {
    error = "the script " + shown + " is not a regular file";
    return nullptr;
  }
  std::ifstream in(options.scriptPath, std::ios::binary);
  if (!in) {
    error = "cannot read the script " + shown;
    return nullptr;
  }
  std::string text(kMaxScriptBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (in.bad()) {  // it opened, but reading failed part-way (EIO)
    error = "cannot read the script " + shown;
    return nullptr;
  }
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > kMaxScriptBytes) {
    error = "the script " + shown + " is larger than " + std::to_string(kMaxScriptBytes) + " bytes";
    return nullptr;
  }
  std::vector<ScriptAction> actions;
  if (!ParseScript(text, actions, error)) return nullptr;
  return std::make_unique<HeadlessBackend>(std::move(actions), options.shotsDirectory);
}

}  // namespace varpu::platform
