// The window: the visual page scaled "sharp bilinear" into a 4:3 letterboxed
// picture (our own scaling: SDL's software renderer stretches by nearest pixels,
// and smoothly only between surfaces of one pixel format), keys and mouse from SDL
// events, a pointer composited only when a frame is presented.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/backends.h"
#include "platform/button_hold.h"
#include "platform/frame_image.h"
#include "platform/frame_scaling.h"
#include "platform/idle_pace.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/sdl_library.h"
#include "platform/sdl/sdl_texts.h"
#include "platform/sdl/window_library.h"

namespace varpu::platform {

namespace {

constexpr Uint32 kFrameInterval = 16;  // ms: at most about 60 frames a second
constexpr int kPollsPerClockLook = 32;

// Where the 4:3 picture lies in an area of the given size.
SDL_Rect Letterbox(int width, int height) {
  SDL_Rect r{0, 0, width, height};
  if (width * 3 > height * 4) r.w = height * 4 / 3;
  else r.h = width * 3 / 4;
  r.x = (width - r.w) / 2;
  r.y = (height - r.h) / 2;
  if (r.w < 1) r.w = 1;
  if (r.h < 1) r.h = 1;
  return r;
}

class SdlBackend : public Backend {
 public:
  SdlBackend(const VarpuSdlFunctions& sdl, SDL_Window* window, SDL_Renderer* renderer)
      : sdl_(sdl),
        window_(window),
        renderer_(renderer),
        frame_(static_cast<std::size_t>(kScreenWidth) * kScreenHeight) {}
  ~SdlBackend() override {
    if (texture_) sdl_.DestroyTexture(texture_);
    sdl_.DestroyRenderer(renderer_);
    sdl_.DestroyWindow(window_);
    sdl_.Quit();
  }

  // A run at full speed polls twice an instruction; the window system is asked for
  // events at most once a millisecond, which no typist or mouse can tell.
  int Poll(InputState& input, const Screen& screen, bool pointerVisible) override {
    screen_ = &screen;
    pointerVisible_ = pointerVisible;
    buttons_.StartPoll(input.mouse.buttons);
    // Even the clock is looked at only once in a few polls: a run at full speed
    // polls millions of times a second.
    if (pollsUntilClock_ > 0) {
      --pollsUntilClock_;
      return QuietPolls();
    }
    pollsUntilClock_ = kPollsPerClockLook - 1;
    const Uint64 now = sdl_.GetTicks64();
    if (now == lastPump_) return QuietPolls();
    lastPump_ = now;
    for (SDL_Event event; sdl_.PollEvent(&event);) Handle(event, input);
    pointer_ = {input.mouse.x, input.mouse.y};
    PresentIfDue();
    return QuietPolls();
  }

  void Idle() override {
    lastPump_ = 0;  // after waiting, the next poll looks at the events at once
    pollsUntilClock_ = 0;
    PresentIfDue();
    const double now = static_cast<double>(sdl_.GetTicks64());
    // Returns at the first event, which it leaves for the next poll.
    sdl_.WaitEventTimeout(nullptr, pace_.WaitMs(now, screen_ ? screen_->Generation() : 0));
    if (sdl_.HasEvent(SDL_QUIT)) throw QuitRequested{};
  }

  void Delay(int ms, InputState& input, const Screen& screen, bool pointerVisible) override {
    screen_ = &screen;
    pointerVisible_ = pointerVisible;
    const Uint64 end = sdl_.GetTicks64() + static_cast<Uint64>(ms);
    for (Uint64 now = sdl_.GetTicks64(); now < end; now = sdl_.GetTicks64()) {
      SDL_Event event;
      const int wait = static_cast<int>(std::min<Uint64>(end - now, kFrameInterval));
      if (sdl_.WaitEventTimeout(&event, wait)) {
        Handle(event, input);
        for (; sdl_.PollEvent(&event);) Handle(event, input);
      }
      pointer_ = {input.mouse.x, input.mouse.y};
      PresentIfDue();
    }
  }

  std::uint64_t Milliseconds() override { return sdl_.GetTicks64(); }

  void WarpPointer(int x, int y) override {
    int w = 0, h = 0;
    sdl_.GetWindowSize(window_, &w, &h);
    const SDL_Rect box = Letterbox(w, h);
    // Aim at the pixel's centre so that the motion event maps back to the same pixel.
    sdl_.WarpMouseInWindow(window_, box.x + BoxPixelAt(x, box.w, kScreenWidth),
                           box.y + BoxPixelAt(y, box.h, kScreenHeight));
    pointer_ = {x, y};
  }

  void Suspend() override { sdl_.HideWindow(window_); }
  void Resume() override {
    sdl_.ShowWindow(window_);
    sdl_.RaiseWindow(window_);
    presented_.Forget();
  }

 private:
  // A press holding: the next poll must come.
  int QuietPolls() { return HandOverQuietPolls(pollsUntilClock_, buttons_.Holding()); }

  struct Point {
    int x = -1, y = -1;
  };

  static int ButtonBit(Uint8 button) {
    if (button == SDL_BUTTON_LEFT) return 1;
    if (button == SDL_BUTTON_RIGHT) return 2;
    return 0;
  }

  void MoveMouse(InputState& input, int wx, int wy) {
    int w = 0, h = 0;
    sdl_.GetWindowSize(window_, &w, &h);
    const SDL_Rect box = Letterbox(w, h);
    input.mouse.x = SourcePixelAt(wx - box.x, box.w, kScreenWidth);
    input.mouse.y = SourcePixelAt(wy - box.y, box.h, kScreenHeight);
  }

  void Handle(const SDL_Event& event, InputState& input) {
    pace_.Activity(static_cast<double>(sdl_.GetTicks64()));
    switch (event.type) {
      case SDL_QUIT: throw QuitRequested{};
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) throw QuitRequested{};
        presented_.Forget();
        break;
      case SDL_TEXTINPUT:
        for (char c : TextInputBytes(event.text.text)) PushKeyBytes(input, std::string_view(&c, 1));
        break;
      case SDL_KEYDOWN:
        PushKeyBytes(input, KeyDownBytes(event.key.keysym.sym, event.key.keysym.mod));
        break;
      case SDL_MOUSEMOTION: MoveMouse(input, event.motion.x, event.motion.y); break;
      case SDL_MOUSEBUTTONDOWN:
        MoveMouse(input, event.button.x, event.button.y);
        buttons_.Press(input.mouse.buttons, ButtonBit(event.button.button));
        break;
      case SDL_MOUSEBUTTONUP:
        MoveMouse(input, event.button.x, event.button.y);
        buttons_.Release(input.mouse.buttons, ButtonBit(event.button.button));
        break;
      default: break;
    }
  }

  void PresentIfDue() {
    if (!screen_) return;
    const FrameContent content = ContentOf(*screen_, pointerVisible_, pointer_.x, pointer_.y);
    const Uint64 now = sdl_.GetTicks64();
    if (!presented_.Differs(content) || now - lastPresent_ < kFrameInterval) return;
    Present();
    lastPresent_ = now;
    presented_.Shown(content);
  }

  // The texture holds the scaled picture at the box's size, made anew when the
  // window's size changes.
  bool FitTexture(const SDL_Rect& box) {
    if (texture_ && textureSize_.w == box.w && textureSize_.h == box.h) return true;
    if (texture_) sdl_.DestroyTexture(texture_);
    texture_ = sdl_.CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                  box.w, box.h);
    textureSize_ = box;
    scaler_ = SharpScaler{};  // a new texture is filled whole
    return texture_ != nullptr;
  }

  void Present() {
    RenderVisualPage(*screen_, PixelLayout::Argb, frame_.data(), kScreenWidth);
    if (pointerVisible_)
      DrawPointerArrow(pointer_.x, pointer_.y, PixelLayout::Argb, frame_.data(), kScreenWidth);

    int w = 0, h = 0;
    sdl_.GetRendererOutputSize(renderer_, &w, &h);
    const SDL_Rect box = Letterbox(w, h);
    if (!FitTexture(box)) return;
    scaler_.Resize(box.w, box.h);
    // Only the rows of what changed are scaled and copied: a run changes a few.
    const RowSpan made = scaler_.Scale(frame_.data(), kScreenWidth);
    if (made.first <= made.last) {
      const SDL_Rect rows{0, made.first, box.w, made.last - made.first + 1};
      sdl_.UpdateTexture(texture_, &rows,
                         scaler_.picture() + static_cast<std::size_t>(made.first) * box.w,
                         box.w * static_cast<int>(sizeof(std::uint32_t)));
    }

    sdl_.SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    sdl_.RenderClear(renderer_);
    sdl_.RenderCopy(renderer_, texture_, nullptr, &box);  // one to one
    sdl_.RenderPresent(renderer_);
  }

  const VarpuSdlFunctions& sdl_;
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  SDL_Rect textureSize_{};
  std::vector<std::uint32_t> frame_;  // the visual page with the pointer, unscaled
  SharpScaler scaler_;
  const Screen* screen_ = nullptr;
  bool pointerVisible_ = false;
  Point pointer_;
  PresentedFrame presented_;
  Uint64 lastPresent_ = 0;
  Uint64 lastPump_ = 0;  // when the events were last gathered
  int pollsUntilClock_ = 0;
  ButtonHold buttons_;
  IdlePace pace_;
};

// About 1280 x 960, but never larger than the display: the 4:3 size that fits
// nine tenths of its usable area.
SDL_Rect DefaultWindowSize(const VarpuSdlFunctions& sdl) {
  SDL_Rect size{0, 0, 1280, 960};
  SDL_Rect usable{};
  if (sdl.GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
    const SDL_Rect fit = Letterbox(usable.w * 9 / 10, usable.h * 9 / 10);
    if (fit.w < size.w) size.w = std::max(fit.w, 320), size.h = size.w * 3 / 4;
  }
  return size;
}

std::string NoDisplayText(Language language) {
  return std::string(sdl_texts::kNoDisplay.In(language)) +
         std::string(sdl_texts::kWithoutWindow.In(language));
}

}  // namespace

std::unique_ptr<Backend> OpenSdlBackend(Language language, std::string& error) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    error = NoDisplayText(language);
    return nullptr;
  }
  // SDL is mapped only now, when a window is wanted.
  const VarpuSdlFunctions* library = LoadWindowLibrary(language, error);
  if (!library) return nullptr;
  const VarpuSdlFunctions& sdl = *library;
  sdl.GuardDisplayErrors();
  if (sdl.Init(SDL_INIT_VIDEO) != 0) {
    error = NoDisplayText(language) + " (" + sdl.GetError() + ")";
    return nullptr;
  }
  const char* driver = sdl.GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) {
    sdl.Quit();
    error = NoDisplayText(language);
    return nullptr;
  }
  sdl.SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  // A 640 x 350 picture needs no graphics card: software rendering starts in a
  // fraction of the time and memory that loading an OpenGL driver takes. The user's
  // own SDL_RENDER_DRIVER and SDL_FRAMEBUFFER_ACCELERATION still win.
  sdl.SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
  sdl.SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  const SDL_Rect size = DefaultWindowSize(sdl);
  SDL_Window* window =
      sdl.CreateWindow("VARPU", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w, size.h,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? sdl.CreateRenderer(window, -1, 0) : nullptr;
  if (!renderer) {
    error = std::string(sdl_texts::kCannotOpen.In(language)) + sdl.GetError();
    if (window) sdl.DestroyWindow(window);
    sdl.Quit();
    return nullptr;
  }
  sdl.SetWindowMinimumSize(window, 320, 240);
  sdl.ShowCursor(SDL_DISABLE);
  sdl.StartTextInput();
  return std::make_unique<SdlBackend>(sdl, window, renderer);
}

}  // namespace varpu::platform
