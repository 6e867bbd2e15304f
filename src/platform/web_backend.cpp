// The page: the visual page put on a canvas, keys and mouse from the page's events,
// delays and idle polls yielding to the browser (Asyncify), files brought in and
// taken out, and a text editor in the page instead of a child program. The page's
// own script (web/page.js) owns the document; this side talks to it only through
// the functions below, on Module.varpuPage.
#include <emscripten.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/backends.h"
#include "platform/cp437.h"
#include "platform/directory.h"
#include "platform/frame_image.h"
#include "platform/text_file.h"
#include "platform/web_keys.h"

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
EM_JS(void, varpu_page_copy_upload, (char* target, int size), {
  HEAPU8.set(Module.varpuPage.takeUploadBytes().subarray(0, size), target);
});
EM_JS(void, varpu_page_upload_done, (const char* name, int ok, const char* reason), {
  Module.varpuPage.uploadDone(UTF8ToString(name), ok != 0, UTF8ToString(reason));
  if (ok) Module.varpuSyncFiles();
});
EM_JS(void, varpu_page_show_frame, (const void* rgba, int width, int height, int pointerX, int pointerY), {
  Module.varpuPage.showFrame(HEAPU8.subarray(rgba, rgba + width * height * 4), pointerX, pointerY);
});
EM_JS(void, varpu_page_idle, (), { Module.varpuPage.idled(); });
// The browser's turn without a timer's least delay (a chain of timers waits 4 ms
// each time): the page answers through a message, after events and drawing.
EM_JS(void, varpu_page_yield, (), {
  Asyncify.handleSleep(function (wakeUp) { Module.varpuPage.yieldOnce(wakeUp); });
});
EM_JS(void, varpu_page_offer_file, (const char* path), {
  const name = UTF8ToString(path);
  Module.varpuSyncFiles();
  Module.varpuPage.offerDownload(name.split("/").pop(), FS.readFile(name));
});
EM_JS(void, varpu_page_open_editor, (const char* name, const char* text, const char* problem), {
  Module.varpuPage.openEditor(UTF8ToString(name), UTF8ToString(text), UTF8ToString(problem));
});
EM_JS(int, varpu_page_editor_state, (), { return Module.varpuPage.editorState(); });
EM_JS(int, varpu_page_editor_size, (int field), {
  return lengthBytesUTF8(Module.varpuPage.editorField(field)) + 1;
});
EM_JS(void, varpu_page_editor_copy, (int field, char* target, int size), {
  stringToUTF8(Module.varpuPage.editorField(field), target, size);
});
EM_JS(void, varpu_page_editor_saved, (int ok, const char* reason), {
  if (ok) Module.varpuSyncFiles();
  Module.varpuPage.editorSaved(ok != 0, UTF8ToString(reason));
});
// clang-format on

namespace varpu::platform {

namespace {

// What the page's script queues; the numbers follow web/page.js.
enum PageEvent { kNone = 0, kKey = 1, kMove = 2, kButtonDown = 3, kButtonUp = 4, kLeave = 5, kUpload = 6 };
enum EditorState { kEditing = 0, kSaveAsked = 1, kClosed = 2 };
enum EditorField { kEditorName = 0, kEditorText = 1 };

constexpr double kFrameIntervalMs = 16;  // at most about 60 frames a second
// A busy run gives the browser its turn this often: often enough for frames and
// events, seldom enough that the yields cost little of a run at full speed.
constexpr double kYieldIntervalMs = 16;
// A program waiting for input looks again after 5 ms, and after a quarter of a
// second without input or drawing, once a frame: at rest it costs next to nothing.
constexpr int kIdleWaitMs = 5;
constexpr int kRestingWaitMs = 16;
constexpr double kRestAfterMs = 250;
// The clock is read once in this many polls: a run at full speed polls twice an
// instruction, and a look at the clock is a call out to the page.
constexpr int kPollsPerClockLook = 32;
constexpr int kEditorPollMs = 30;
constexpr int kPollsAPressHolds = 16;
constexpr std::size_t kMaxFileBytes = 1 << 20;  // brought in or edited

std::string PageText(const std::string& cp437) { return Cp437ToUtf8(cp437); }

class WebBackend : public Backend {
 public:
  WebBackend() : frame_(static_cast<std::size_t>(kScreenWidth) * kScreenHeight) {}

  void Poll(InputState& input, const Screen& screen, bool pointerVisible) override {
    screen_ = &screen;
    pointerVisible_ = pointerVisible;
    ApplyPendingRelease(input);
    if (++pollsSinceClockLook_ >= kPollsPerClockLook || eventsWaiting_) {
      pollsSinceClockLook_ = 0;
      const double now = emscripten_get_now();
      if (now - lastYield_ >= kYieldIntervalMs) YieldTurn();
      TakeEvents(input);
      PresentIfDue(now);
    }
  }

  void Idle() override {
    const double now = emscripten_get_now();
    PresentIfDue(now);
    varpu_page_idle();
    if (screen_ && screen_->Generation() != idleGeneration_) {
      idleGeneration_ = screen_->Generation();
      lastActivity_ = now;
    }
    Yield(now - lastActivity_ >= kRestAfterMs ? kRestingWaitMs : kIdleWaitMs);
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

  bool EditFile(const std::string& name) override;
  void OfferFile(const std::string& path) override { varpu_page_offer_file(path.c_str()); }

 private:
  struct Point {
    int x = 0, y = 0;
    bool operator==(const Point&) const = default;
  };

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

  // Events come in batches, one at each of the browser's turns, so a quick click's
  // press and release can come together. The program looks at the buttons in
  // several polls (which one, then where), so the press holds for some polls
  // before the release shows, as a script's mouse line does on the headless screen.
  void ApplyPendingRelease(InputState& input) {
    if (pollsSincePress_ < kPollsAPressHolds) ++pollsSincePress_;
    if (pollsSincePress_ < kPollsAPressHolds) return;
    input.mouse.buttons &= ~pendingRelease_;
    pendingRelease_ = 0;
  }

  // Events reach the page's queue only while the browser has its turn.
  void TakeEvents(InputState& input) {
    if (!eventsWaiting_) return;
    eventsWaiting_ = false;
    char text[64];
    int numbers[3];
    for (int type; (type = varpu_page_next_event(text, sizeof text, numbers)) != kNone;) {
      Handle(type, text, numbers, input);
      lastActivity_ = emscripten_get_now();
    }
  }

  void Handle(int type, const char* text, const int* numbers, InputState& input) {
    switch (type) {
      case kKey:
        PushKeyBytes(input, WebKeyBytes(text, numbers[2] != 0));
        return;
      case kMove:
      case kButtonDown:
      case kButtonUp:
        MoveMouse(input, numbers[0], numbers[1]);
        if (type == kButtonDown) Press(input, numbers[2]);
        if (type == kButtonUp) Release(input, numbers[2]);
        return;
      case kLeave:
        pointerInside_ = false;
        return;
      case kUpload:
        AcceptUpload(text, numbers[0]);
        return;
      default:
        return;
    }
  }

  void MoveMouse(InputState& input, int x, int y) {
    input.mouse.x = std::clamp(x, 0, kMaxX);
    input.mouse.y = std::clamp(y, 0, kMaxY);
    pointer_ = {input.mouse.x, input.mouse.y};
    pointerInside_ = true;
  }

  void Press(InputState& input, int bit) {
    input.mouse.buttons |= bit;
    pollsSincePress_ = 0;
  }

  void Release(InputState& input, int bit) {
    if (pollsSincePress_ < kPollsAPressHolds) pendingRelease_ |= bit;
    else input.mouse.buttons &= ~bit;
  }

  // A file from the user's computer goes into the current directory, where the
  // file dialog lists it; its name must be one the dialog can list.
  void AcceptUpload(const std::string& name, int size) {
    std::string bytes(static_cast<std::size_t>(std::max(size, 0)), '\0');
    varpu_page_copy_upload(bytes.data(), static_cast<int>(bytes.size()));
    std::string reason;
    bool ok = false;
    if (!IsPlainFileName(name)) reason = "nimi ei kelpaa tiedoston nimeksi";
    else if (bytes.size() > kMaxFileBytes) reason = "tiedosto on liian suuri";
    else ok = ReplaceFileContents(name, bytes, reason);
    varpu_page_upload_done(name.c_str(), ok, PageText(reason).c_str());
  }

  std::string EditorField(int field) {
    std::string value(static_cast<std::size_t>(varpu_page_editor_size(field)), '\0');
    varpu_page_editor_copy(field, value.data(), static_cast<int>(value.size()));
    value.resize(value.find('\0'));
    return value;
  }

  void SaveEditedFile() {
    const std::string name = EditorField(kEditorName);
    const std::string text = EditorField(kEditorText);
    std::string reason;
    bool ok = false;
    if (!IsPlainFileName(name)) reason = "nimi ei kelpaa tiedoston nimeksi";
    else if (text.size() > kMaxFileBytes) reason = "teksti on liian pitk\x84";
    else ok = ReplaceFileContents(name, text, reason);
    varpu_page_editor_saved(ok, PageText(reason).c_str());
  }

  void PresentIfDue(double now) {
    if (!screen_) return;
    const bool drawPointer = pointerVisible_ && pointerInside_;
    const bool changed = screen_->Generation() != presentedGeneration_ ||
                         drawPointer != presentedPointerDrawn_ ||
                         (drawPointer && !(pointer_ == presentedPointer_));
    if (!changed || now - lastPresent_ < kFrameIntervalMs) return;
    RenderVisualPage(*screen_, PixelLayout::Rgba, frame_.data(), kScreenWidth);
    if (drawPointer) DrawPointerArrow(pointer_.x, pointer_.y, PixelLayout::Rgba, frame_.data(), kScreenWidth);
    varpu_page_show_frame(frame_.data(), kScreenWidth, kScreenHeight, drawPointer ? pointer_.x : -1,
                          drawPointer ? pointer_.y : -1);
    lastPresent_ = now;
    presentedGeneration_ = screen_->Generation();
    presentedPointerDrawn_ = drawPointer;
    presentedPointer_ = pointer_;
  }

  std::vector<std::uint32_t> frame_;
  const Screen* screen_ = nullptr;
  bool pointerVisible_ = false, pointerInside_ = false, presentedPointerDrawn_ = false;
  Point pointer_, presentedPointer_;
  std::uint64_t presentedGeneration_ = ~std::uint64_t{0};
  double lastPresent_ = -kFrameIntervalMs, lastYield_ = 0;
  double lastActivity_ = 0;  // the last input taken, or drawing seen while waiting
  std::uint64_t idleGeneration_ = 0;
  bool eventsWaiting_ = true;
  int pollsSinceClockLook_ = 0;
  int pendingRelease_ = 0;  // released buttons whose press still holds
  int pollsSincePress_ = kPollsAPressHolds;
};

// The file's text as UTF-8 for the page's editor; a code page 437 file is
// converted, and saving writes UTF-8, which loads as the same characters.
std::string EditableText(const std::string& name, std::string& problem) {
  std::string bytes;
  if (name.empty() || !IsRegularFile(name)) return {};  // a new file
  std::string reason;
  if (!ReadFileBytes(name, kMaxFileBytes, bytes, reason)) {
    problem = PageText("Tiedostoa ei voi avata: " + reason);
    return {};
  }
  return IsValidUtf8(bytes) ? bytes : Cp437ToUtf8(bytes);
}

bool WebBackend::EditFile(const std::string& name) {
  std::string problem;
  const std::string text = EditableText(name, problem);
  varpu_page_open_editor(name.c_str(), text.c_str(), problem.c_str());
  for (int state = kEditing; state != kClosed; state = varpu_page_editor_state()) {
    if (state == kSaveAsked) SaveEditedFile();
    emscripten_sleep(kEditorPollMs);
  }
  presentedGeneration_ = ~std::uint64_t{0};
  return true;
}

}  // namespace

std::unique_ptr<Backend> OpenWebBackend() { return std::make_unique<WebBackend>(); }

}  // namespace varpu::platform
