// The page: the visual page put on a canvas, keys and mouse from the page's events,
// delays and idle polls yielding to the browser. Files and the editor
// are web_files.cpp's. The page's own script (web/page.js) owns the document; this
// side talks to it only through the functions below, on Module.varpuPage.
#include <emscripten.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/backends.h"
#include "platform/button_hold.h"
#include "platform/cp437.h"
#include "platform/frame_image.h"
#include "platform/idle_pace.h"
#include "platform/web/web_files.h"
#include "platform/web/web_keys.h"

// clang-format off
EM_JS(int, varpu_page_next_event, (char* text, int textSize, int* numbers), {
  const event = Module.varpuPage.takeEvent();
  if (!event) return 0;
  stringToUTF8(event.text || "", text, textSize);
  HEAP32[numbers >> 2] = event.x | 0;
  HEAP32[(numbers >> 2) + 1] = event.y | 0;
  HEAP32[(numbers >> 2) + 2] = event.flag | 0;
  return event.type;
});
EM_JS(void, varpu_page_show_frame, (const void* rgba, int width, int height, int pointerX, int pointerY), {
  Module.varpuPage.showFrame(HEAPU8.subarray(rgba, rgba + width * height * 4), pointerX, pointerY);
});
EM_JS(void, varpu_page_idle, (), { Module.varpuPage.idled(); });
EM_JS(void, varpu_page_announce, (const char* text), {
  Module.varpuPage.announce(UTF8ToString(text));
});
EM_JS(int, varpu_page_frame_wanted, (), { return Module.varpuPage.frameWanted; });
// clang-format on

// The browser's turn without a timer's least delay (a chain of timers waits 4 ms
// each time): the page answers through a message, after events and drawing. Like
// emscripten_sleep it suspends the program, which each build of the page does its
// own way (web/suspend_asyncify.js, web/suspend_jspi.js).
extern "C" void varpu_page_yield();

namespace varpu::platform {

namespace {

// What the page's script queues; the numbers follow web/page.js.
enum PageEvent {
  kNone = 0,
  kKey = 1,
  kMove = 2,
  kButtonDown = 3,
  kButtonUp = 4,
  kLeave = 5,
  kUpload = 6
};

constexpr double kFrameIntervalMs = 16;  // at most about 60 frames a second
// A busy run gives the browser its turn this often: often enough for frames and
// events, seldom enough that the yields cost little of a run at full speed.
constexpr double kYieldIntervalMs = 16;
// The clock is read once in this many polls: a run at full speed polls twice an
// instruction, millions of times a second, and a look at the clock is a call out
// to the page. At that speed this is still a look every few tens of microseconds.
constexpr int kPollsPerClockLook = 256;
class WebBackend : public Backend {
 public:
  WebBackend(const PageFileLimits& files, Language language, ErrorLineFinder errorLines,
             FileErrorWords wordError)
      : files_(files),
        language_(language),
        errorLines_(std::move(errorLines)),
        wordError_(std::move(wordError)),
        frame_(static_cast<std::size_t>(kScreenWidth) * kScreenHeight) {}

  int Poll(InputState& input, const Screen& screen, bool pointerVisible) override {
    screen_ = &screen;
    pointerVisible_ = pointerVisible;
    buttons_.StartPoll(input.mouse.buttons);
    // As in the window: most polls of a busy run end here, before any call out.
    if (pollsUntilClock_ > 0 && !eventsWaiting_) {
      --pollsUntilClock_;
      return QuietPolls();
    }
    pollsUntilClock_ = kPollsPerClockLook - 1;
    const double now = emscripten_get_now();
    if (now - lastYield_ >= kYieldIntervalMs) YieldTurn();
    TakeEvents(input);
    PresentIfDue(now);
    return QuietPolls();
  }

  void Idle() override {
    pollsUntilClock_ = 0;  // after waiting, the next poll looks at once
    const double now = emscripten_get_now();
    PresentIfDue(now);
    varpu_page_idle();
    Yield(pace_.WaitMs(now, screen_ ? screen_->Generation() : 0));
  }

  void Delay(int ms, InputState& input, const Screen& screen, bool pointerVisible) override {
    screen_ = &screen;
    pointerVisible_ = pointerVisible;
    const double end = emscripten_get_now() + ms;
    for (double now = emscripten_get_now(); now < end; now = emscripten_get_now()) {
      PresentIfDue(now);
      Yield(static_cast<int>(std::min(end - now, kFrameIntervalMs)));
      TakeEvents(input);
    }
  }

  std::uint64_t Milliseconds() override { return static_cast<std::uint64_t>(emscripten_get_now()); }

  // A page cannot move the user's pointer; the drawn one jumps until the mouse moves.
  void WarpPointer(int x, int y) override { pointer_ = {x, y}; }

  bool EditFile(const std::string& name) override {
    RunPageEditor(name, files_, language_, errorLines_, wordError_);
    presented_.Forget();  // the canvas is shown afresh
    return true;
  }
  void OfferFile(const std::string& path) override { OfferPageDownload(path); }
  std::string NewFileRefusal(const std::string& path) override {
    return PageFolderRefusal(path, files_, language_);
  }
  void Announce(const std::string& text) override {
    varpu_page_announce(Cp437ToUtf8(text).c_str());
  }

 private:
  struct Point {
    int x = 0, y = 0;
  };

  // Events or a press waiting: the next poll must come.
  int QuietPolls() {
    return HandOverQuietPolls(pollsUntilClock_, eventsWaiting_ || buttons_.Holding());
  }

  void Yield(int ms) {
    emscripten_sleep(static_cast<unsigned>(ms));
    lastYield_ = emscripten_get_now();
    eventsWaiting_ = true;
  }

  void YieldTurn() {
    varpu_page_yield();
    lastYield_ = emscripten_get_now();
    eventsWaiting_ = true;
  }

  // Events reach the page's queue only while the browser has its turn.
  void TakeEvents(InputState& input) {
    if (!eventsWaiting_) return;
    eventsWaiting_ = false;
    char text[1024];  // a key's name, or a file's name of at most 255 bytes
    int numbers[3];
    for (int type; (type = varpu_page_next_event(text, sizeof text, numbers)) != kNone;) {
      Handle(type, text, numbers, input);
      pace_.Activity(emscripten_get_now());
    }
  }

  void Handle(int type, const char* text, const int* numbers, InputState& input) {
    switch (type) {
      case kKey: PushKeyBytes(input, WebKeyBytes(text)); return;
      case kMove:
      case kButtonDown:
      case kButtonUp:
        MoveMouse(input, numbers[0], numbers[1]);
        if (type == kButtonDown) buttons_.Press(input.mouse.buttons, numbers[2]);
        if (type == kButtonUp) buttons_.Release(input.mouse.buttons, numbers[2]);
        return;
      case kLeave: pointerInside_ = false; return;
      case kUpload: AcceptPageUpload(text, numbers[0], files_, language_, wordError_); return;
      default: return;
    }
  }

  void MoveMouse(InputState& input, int x, int y) {
    input.mouse.x = std::clamp(x, 0, kMaxX);
    input.mouse.y = std::clamp(y, 0, kMaxY);
    pointer_ = {input.mouse.x, input.mouse.y};
    pointerInside_ = true;
  }

  // A frame is captured only when the browser is to show one (the page asks for
  // the next after each): no frame is drawn that would never be seen, and none
  // while the page is hidden.
  void PresentIfDue(double now) {
    if (!screen_) return;
    const bool drawPointer = pointerVisible_ && pointerInside_;
    const FrameContent content = ContentOf(*screen_, drawPointer, pointer_.x, pointer_.y);
    if (!presented_.Differs(content) || now - lastPresent_ < kFrameIntervalMs) return;
    if (!varpu_page_frame_wanted()) return;
    RenderVisualPage(*screen_, PixelLayout::Rgba, frame_.data(), kScreenWidth);
    if (drawPointer)
      DrawPointerArrow(pointer_.x, pointer_.y, PixelLayout::Rgba, frame_.data(), kScreenWidth);
    varpu_page_show_frame(frame_.data(), kScreenWidth, kScreenHeight, drawPointer ? pointer_.x : -1,
                          drawPointer ? pointer_.y : -1);
    lastPresent_ = now;
    presented_.Shown(content);
  }

  PageFileLimits files_;
  Language language_;  // of the reasons the page is told
  ErrorLineFinder errorLines_;
  FileErrorWords wordError_;
  std::vector<std::uint32_t> frame_;
  const Screen* screen_ = nullptr;
  bool pointerVisible_ = false, pointerInside_ = false;
  Point pointer_;
  PresentedFrame presented_;
  double lastPresent_ = -kFrameIntervalMs, lastYield_ = 0;
  IdlePace pace_;
  bool eventsWaiting_ = true;
  int pollsUntilClock_ = 0;
  ButtonHold buttons_;
};

}  // namespace

std::unique_ptr<Backend> OpenWebBackend(const PageFileLimits& files, Language language,
                                        ErrorLineFinder errorLines, FileErrorWords wordError) {
  return std::make_unique<WebBackend>(files, language, std::move(errorLines), std::move(wordError));
}

}  // namespace varpu::platform
