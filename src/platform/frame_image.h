#pragma once
// The visual page as 32-bit pixels for a window's texture or a page's canvas, and
// the mouse pointer composited on them (never into the frame buffer).

#include <cstddef>
#include <cstdint>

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

// The arrow pointer with its tip at (x, y), cut at the picture's edges.
void DrawPointerArrow(int x, int y, PixelLayout layout, std::uint32_t* target, std::size_t pitch);

}  // namespace varpu::platform
