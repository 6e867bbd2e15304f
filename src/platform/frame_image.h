#pragma once
// The visual page as 32-bit pixels for a window's texture or a page's canvas, and
// the mouse pointer composited on them (never into the frame buffer).

#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/screen.h"

namespace varpu::platform {

enum class PixelLayout {
  Argb,  // one 0xAARRGGBB word a pixel (an SDL ARGB8888 texture)
  Rgba,  // the bytes R, G, B, A in memory (a canvas's ImageData)
};

// Writes the visual page through the displayed palette into `target`, a picture of
// kScreenWidth x kScreenHeight pixels whose rows are `pitch` pixels apart.
void RenderVisualPage(const Screen& screen, PixelLayout layout, std::uint32_t* target,
                      std::size_t pitch);

// What a frame shows: the page's drawing and, when drawn, the pointer's place.
struct FrameContent {
  std::uint64_t generation = 0;  // the screen's Generation()
  bool pointerDrawn = false;
  int pointerX = 0, pointerY = 0;
  bool operator==(const FrameContent&) const = default;
};

// The frame of the visual page with the pointer at (x, y) or not drawn; where a
// hidden pointer is does not matter.
inline FrameContent ContentOf(const Screen& screen, bool pointerDrawn, int x, int y) {
  return pointerDrawn ? FrameContent{screen.Generation(), true, x, y}
                      : FrameContent{screen.Generation(), false, 0, 0};
}

// What the last presented frame showed: a backend presents only what differs.
class PresentedFrame {
 public:
  bool Differs(const FrameContent& next) const { return !shown_ || !(*shown_ == next); }
  void Shown(const FrameContent& content) { shown_ = content; }
  void Forget() { shown_.reset(); }  // the window or canvas lost what it showed

 private:
  std::optional<FrameContent> shown_;
};

// The arrow pointer with its tip at (x, y), cut at the picture's edges.
void DrawPointerArrow(int x, int y, PixelLayout layout, std::uint32_t* target, std::size_t pitch);

}  // namespace varpu::platform
