#pragma once
// A screenshot in the X window dump format, as `xwd` writes it, read far enough to
// tell the colour of a pixel of a true-colour screen.

#include <cstdint>
#include <optional>
#include <string>

namespace varpu::app_testing {

struct Rgb8 {
  int r = 0, g = 0, b = 0;
};

class XwdImage {
 public:
  // Null when the bytes are not a Z-pixmap dump of a 24- or 32-bit screen.
  static std::optional<XwdImage> Parse(std::string bytes);

  int width() const { return width_; }
  int height() const { return height_; }
  Rgb8 Pixel(int x, int y) const;  // (0, 0, 0) outside the image

 private:
  std::string bytes_;
  std::size_t dataOffset_ = 0;
  int width_ = 0, height_ = 0;
  std::uint32_t bytesPerLine_ = 0;
  std::uint32_t bytesPerPixel_ = 4;
  bool lsbFirst_ = true;
  std::uint32_t redMask_ = 0, greenMask_ = 0, blueMask_ = 0;
};

}  // namespace varpu::app_testing
