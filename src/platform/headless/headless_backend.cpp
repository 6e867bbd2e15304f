#include "platform/headless/headless_backend.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/backends.h"
#include "platform/directory.h"
#include "platform/headless/png_writer.h"

namespace varpu::platform {

HeadlessBackend::HeadlessBackend(Script script, std::string shotsDirectory)
    : script_(std::move(script)), shotsDirectory_(std::move(shotsDirectory)) {}

HeadlessBackend::Applied HeadlessBackend::Apply(const ScriptAction& a, InputState& input,
                                                const Screen& screen) {
  using Kind = ScriptAction::Kind;
  switch (a.kind) {
    case Kind::Keys: {
      const std::string_view keys = script_.TextOf(a);
      input.keys.insert(input.keys.end(), keys.begin(), keys.end());
      return Applied::Done;
    }
    case Kind::Mouse:
      input.mouse.x = a.x, input.mouse.y = a.y;
      holdPolls_ = kMouseHoldPolls;
      return Applied::Done;
    case Kind::Click:
      // A click is a press at (x, y), held like a mouse line, then its release.
      releaseDue_ = !releaseDue_;
      afterKeys_ = false;
      if (releaseDue_) input.mouse.x = a.x, input.mouse.y = a.y;
      input.mouse.buttons =
          releaseDue_ ? (input.mouse.buttons | a.button) : (input.mouse.buttons & ~a.button);
      holdPolls_ = kMouseHoldPolls;
      return releaseDue_ ? Applied::Stays : Applied::Done;
    case Kind::Down:
    case Kind::Up:
      input.mouse.buttons = a.kind == Kind::Down ? (input.mouse.buttons | a.button)
                                                 : (input.mouse.buttons & ~a.button);
      holdPolls_ = kMouseHoldPolls;
      return Applied::Done;
    case Kind::Wait:
      if (!waitEnd_) waitEnd_ = microseconds_ + static_cast<std::uint64_t>(a.ms) * 1000;
      if (microseconds_ < *waitEnd_) return Applied::Stays;
      waitEnd_.reset();
      return Applied::DoneGoOn;
    case Kind::Shot: {
      std::string error;
      const std::string path = shotsDirectory_ + "/" + std::string(script_.TextOf(a));
      if (!WriteScreenPng(screen, path, error))
        throw std::runtime_error("script line " + std::to_string(a.line) + ": " + error);
      return Applied::DoneGoOn;
    }
  }
  return Applied::DoneGoOn;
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

// Every poll comes: each one moves the script's clock.
int HeadlessBackend::Poll(InputState& input, const Screen& screen, bool) {
  microseconds_ += kPollMicroseconds;
  if (holdPolls_ > 0) {
    --holdPolls_;
    return 0;
  }
  // A wait under way goes on whether or not its line may be looked at now.
  if (waitEnd_ && microseconds_ < *waitEnd_) return 0;
  while (MayApplyNext(input)) {
    if (next_ >= script_.actions.size()) throw QuitRequested{};
    const ScriptAction& action = script_.actions[next_];
    const Applied applied = Apply(action, input, screen);
    if (applied == Applied::Stays) return 0;
    ++next_;
    afterKeys_ = action.kind == ScriptAction::Kind::Keys;
    if (applied == Applied::Done) return 0;
  }
  return 0;
}

void HeadlessBackend::Idle() { microseconds_ += 1000; }

void HeadlessBackend::Delay(int ms, InputState&, const Screen&, bool) {
  if (ms > 0) microseconds_ += static_cast<std::uint64_t>(ms) * 1000;
}

std::uint64_t HeadlessBackend::Milliseconds() { return microseconds_ / 1000; }

namespace {

constexpr std::uintmax_t kMaxScriptBytes = std::uintmax_t{16} * 1024 * 1024;

std::string TooLarge(const std::string& path) {
  return "the script " + path + " is larger than " + std::to_string(kMaxScriptBytes) + " bytes";
}

// Line by line, as the file is: no buffer for the whole text. The size was checked
// before; the count guards against a file that grows while it is read. `path` is
// the script's name as messages show it.
bool ReadScriptFile(std::ifstream& in, const std::string& path, Script& script,
                    std::string& error) {
  ScriptParser parser;
  std::uintmax_t bytes = 0;
  for (std::string line; std::getline(in, line);) {
    bytes += line.size() + (in.eof() ? 0 : 1);
    if (bytes > kMaxScriptBytes) {
      error = TooLarge(path);
      return false;
    }
    if (!parser.AddLine(line, error)) return false;
  }
  if (in.bad()) {  // it opened, but reading failed part-way (EIO)
    error = "cannot read the script " + path;
    return false;
  }
  script = std::move(parser.script());
  return true;
}

}  // namespace

std::unique_ptr<Backend> OpenHeadlessBackend(const HeadlessOptions& options, std::string& error) {
  // A script is a small regular file: a directory, a device or a FIFO is refused,
  // and so is a size no script reaches. The path is shown as the terminal may print it.
  const std::string shown = TerminalForm(options.scriptPath);
  std::error_code failure;
  if (!std::filesystem::is_regular_file(options.scriptPath, failure)) {
    error = "the script " + shown + " is not a regular file";
    return nullptr;
  }
  const std::uintmax_t size = std::filesystem::file_size(options.scriptPath, failure);
  std::ifstream in(options.scriptPath, std::ios::binary);
  if (failure || !in) {
    error = "cannot read the script " + shown;
    return nullptr;
  }
  if (size > kMaxScriptBytes) {
    error = TooLarge(shown);
    return nullptr;
  }
  Script script;
  if (!ReadScriptFile(in, shown, script, error)) return nullptr;
  return std::make_unique<HeadlessBackend>(std::move(script), options.shotsDirectory);
}

}  // namespace varpu::platform
