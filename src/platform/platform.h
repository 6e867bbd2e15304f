#pragma once
// What the program gets from its platform: the screen, the text console, the
// keyboard with its buffer, the mouse with the driver's show/hide counter, delays
// and the clock. A Backend (a real window, or a headless one driven by a script)
// supplies input, time and presentation.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "common/clock_reading.h"
#include "platform/screen.h"

namespace varpu::platform {

// Thrown by a backend when the window is closed or the script has ended, so that
// the program quits from whatever it is doing; main() catches it.
struct QuitRequested {};

struct MouseState {
  int x = 0, y = 0;
  int buttons = 0;  // bit 0 left, bit 1 right
};

// The wall clock now, in local time.
ClockReading LocalClock();

// What the program is looking at when it polls; Flush gathers keys only to drop them.
enum class Reading { Keyboard, Mouse, Flush };

// Input and presentation as a backend sees them.
struct InputState {
  std::deque<unsigned char> keys;  // the keyboard buffer: characters, 0 + scan code
  MouseState mouse;
  Reading reading = Reading::Keyboard;  // of the poll in progress
};

// Puts one key's bytes into the keyboard buffer, which holds kKeyBufferSize bytes
// as a PC's does; a key without a character (two bytes) goes in whole or not at all.
// Returns false when the key was dropped.
constexpr std::size_t kKeyBufferSize = 15;
bool PushKeyBytes(InputState& input, std::string_view bytes);

class Backend {
 public:
  virtual ~Backend() = default;
  // Gathers pending input into `input` and presents the visual page when due.
  // `pointerVisible` tells whether the mouse pointer is to be composited.
  // Returns how many of the next polls need not reach the backend, since it would
  // neither look at its clock or its events nor change the input before then (a
  // busy run polls millions of times a second); it counts them as made. 0: every
  // poll comes.
  virtual int Poll(InputState& input, const Screen& screen, bool pointerVisible) = 0;
  // A poll found nothing and nothing was drawn since the last one: yield.
  virtual void Idle() = 0;
  virtual void Delay(int ms, InputState& input, const Screen& screen, bool pointerVisible) = 0;
  virtual std::uint64_t Milliseconds() = 0;
  virtual void WarpPointer(int x, int y) = 0;
  // The window is given up while a child program runs, and taken back after.
  virtual void Suspend() {}
  virtual void Resume() {}
  // A backend that cannot start programs (a web page) edits a file itself, asking
  // for a name when `name` is empty, and returns when the user has closed its
  // editor. False: it has no editor of its own, run the external one instead.
  virtual bool EditFile(const std::string& name) {
    (void)name;
    return false;
  }
  // A file the user will want to take away has been written (a dump): a page
  // offers it as a download. Elsewhere it already lies where the user can see it.
  virtual void OfferFile(const std::string& path) { (void)path; }
  // Why a new file at `path` would not be kept (a page's folder that already
  // holds all the files the file dialog can list); empty when it would, or when
  // the file exists and would only be replaced.
  virtual std::string NewFileRefusal(const std::string& path) {
    (void)path;
    return {};
  }
  // What a box on the screen says (code page 437), for those who hear the screen
  // rather than see it: a page says it in its live region. The window has none.
  virtual void Announce(const std::string& text) { (void)text; }
};

// What a backend that looks at its clock once in many polls returns from Poll:
// the polls left until its next look, which the platform counts from then on (the
// backend's own count starts again from 0); none when it must see the next poll.
inline int HandOverQuietPolls(int& pollsUntilLook, bool seeNextPoll) {
  if (seeNextPoll) return 0;
  const int quiet = pollsUntilLook;
  pollsUntilLook = 0;
  return quiet;
}

class Platform {
 public:
  explicit Platform(Backend& backend);

  Screen& screen() { return screen_; }
  TextConsole& console() { return console_; }
  Backend& backend() { return backend_; }

  // Keyboard.
  bool KeyPressed();
  unsigned char ReadKey();  // waits; a key without a character gives 0, then its scan code
  void FlushKeys();         // reads and discards every waiting key; returns nothing

  // Mouse, with the driver's rules: the pointer is visible while the counter is 0;
  // hide lowers it, show raises it but never above 0.
  void MouseReset();
  void MouseCursor(bool show);
  void MouseSetPos(int x, int y);
  MouseState MouseRead();
  int MouseX();
  int MouseY();
  int MouseButtons();
  bool MouseButtonIs(int buttons);  // exactly these buttons down
  // The coming polls that will not reach the backend and will find no key and no
  // button; and that many of them not made, each after some drawing.
  int QuietPolls() const;
  void PassQuietPolls(int count);
  // Polls made so far, those that did not reach the backend included.
  std::uint64_t PollCount() const { return pollCount_; }
  // Where the pointer was at the last poll, without polling: for drawing routines
  // that only ask whether the pointer is near what they draw.
  MouseState MousePosition() const { return input_.mouse; }
  bool PointerVisible() const { return pointerCounter_ == 0; }

  // A box's text in words, beside its picture (Backend::Announce).
  void Announce(const std::string& text) { backend_.Announce(text); }

  // Time.
  void Delay(int ms);
  std::uint64_t Milliseconds();
  // The wall clock for the TIME and DATE services; fixed when set.
  ClockReading Now() const { return fixedClock_ ? *fixedClock_ : LocalClock(); }
  void FixClock(const ClockReading& clock) { fixedClock_ = clock; }

 private:
  void Poll(Reading reading);

  Backend& backend_;
  Screen screen_;
  TextConsole console_{screen_};
  InputState input_;
  int pointerCounter_ = -1;  // hidden until first shown
  std::uint64_t lastGeneration_ = 0;
  int undrawnPolls_ = 0;  // polls in a row with nothing drawn between them
  int quietPolls_ = 0;    // coming polls that the backend need not see
  std::uint64_t pollCount_ = 0;
  bool seenPointerVisible_ = false;  // as the backend last saw it: a change is a poll it sees
  static constexpr int kPollsBeforeIdle = 3;
  std::optional<ClockReading> fixedClock_;
};

}  // namespace varpu::platform
