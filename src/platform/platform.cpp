#include "platform/platform.h"

#include <algorithm>
#include <ctime>

namespace varpu::platform {

bool PushKeyBytes(InputState& input, std::string_view bytes) {
  if (bytes.empty() || input.keys.size() + bytes.size() > kKeyBufferSize) return false;
  input.keys.insert(input.keys.end(), bytes.begin(), bytes.end());
  return true;
}

Platform::Platform(Backend& backend) : backend_(backend) {}

// One look at the backend. The program only waits when it polls again and again
// without drawing: then let the backend yield. A busy program looks at the keyboard
// and then the mouse once between two drawings (a run at full speed does), so two
// undrawn polls in a row are still work, not waiting. The polls that the backend
// said it would pass over stay here, unless the pointer was shown or hidden since
// it last saw it; after waiting (an idle yield, a delay) the next poll goes to it.
void Platform::Poll(Reading reading) {
  ++pollCount_;
  input_.reading = reading;
  const bool pointerVisible = PointerVisible();
  if (quietPolls_ > 0 && pointerVisible == seenPointerVisible_) {
    --quietPolls_;
  } else {
    quietPolls_ = backend_.Poll(input_, screen_, pointerVisible);
    seenPointerVisible_ = pointerVisible;
  }
  const std::uint64_t generation = screen_.Generation();
  undrawnPolls_ = generation == lastGeneration_ ? undrawnPolls_ + 1 : 0;
  lastGeneration_ = generation;
  if (input_.keys.empty() && undrawnPolls_ >= kPollsBeforeIdle) {
    quietPolls_ = 0;
    backend_.Idle();
  }
}

bool Platform::KeyPressed() {
  Poll(Reading::Keyboard);
  return !input_.keys.empty();
}

unsigned char Platform::ReadKey() {
  while (input_.keys.empty()) Poll(Reading::Keyboard);
  const unsigned char key = input_.keys.front();
  input_.keys.pop_front();
  return key;
}

void Platform::FlushKeys() {
  Poll(Reading::Flush);
  input_.keys.clear();
}

void Platform::MouseReset() {
  pointerCounter_ = -1;
  MouseSetPos(kScreenWidth / 2, kScreenHeight / 2);
}

void Platform::MouseCursor(bool show) {
  if (show) {
    if (pointerCounter_ < 0) ++pointerCounter_;
  } else {
    --pointerCounter_;
  }
}

void Platform::MouseSetPos(int x, int y) {
  input_.mouse.x = x < 0 ? 0 : (x > kMaxX ? kMaxX : x);
  input_.mouse.y = y < 0 ? 0 : (y > kMaxY ? kMaxY : y);
  backend_.WarpPointer(input_.mouse.x, input_.mouse.y);
}

MouseState Platform::MouseRead() {
  Poll(Reading::Mouse);
  return input_.mouse;
}

int Platform::MouseX() { return MouseRead().x; }
int Platform::MouseY() { return MouseRead().y; }
int Platform::MouseButtons() { return MouseRead().buttons & 0xFF; }
bool Platform::MouseButtonIs(int buttons) { return MouseButtons() == buttons; }

// Only while the pointer shows: hiding or showing it is a poll the backend sees.
int Platform::QuietPolls() const {
  const bool quiet =
      input_.keys.empty() && input_.mouse.buttons == 0 && PointerVisible() && seenPointerVisible_;
  return quiet ? quietPolls_ : 0;
}

// As those polls would have left it: drawing came before each, so none was idle.
void Platform::PassQuietPolls(int count) {
  quietPolls_ -= std::min(count, quietPolls_);
  pollCount_ += static_cast<std::uint64_t>(count);
  undrawnPolls_ = 0;
  lastGeneration_ = screen_.Generation();
}

void Platform::Delay(int ms) {
  if (ms <= 0) return;
  quietPolls_ = 0;
  backend_.Delay(ms, input_, screen_, PointerVisible());
}

std::uint64_t Platform::Milliseconds() { return backend_.Milliseconds(); }

ClockReading LocalClock() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     local.tm_sec};
}

}  // namespace varpu::platform
