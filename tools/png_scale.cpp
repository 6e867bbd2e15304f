// varpu_pngscale: the documentation's pictures from the headless screenshots.
//   varpu_pngscale IN.png OUT.png SX SY   each pixel becomes SX × SY pixels
//   varpu_pngscale --same A.png B.png     exit 0 when both show the same colours
// Whole factors keep every glyph's strokes even and the colours exact.

#include <cstdlib>
#include <iostream>
#include <string>

#include "paletted_png.h"

namespace {

int Fail(const std::string& message) {
  std::cerr << "varpu_pngscale: " << message << '\n';
  return 1;
}

int Factor(const char* text) {
  char* end = nullptr;
  const long n = std::strtol(text, &end, 10);
  return *end == '\0' && n >= 1 && n <= 16 ? static_cast<int>(n) : 0;
}

int Scale(const std::string& in, const std::string& out, int sx, int sy) {
  varpu::tools::PalettedImage image;
  std::string error;
  if (!varpu::tools::ReadPalettedPng(in, image, error)) return Fail(error);
  if (!varpu::tools::WritePalettedPng(out, varpu::tools::ScaledBy(image, sx, sy), error))
    return Fail(error);
  return 0;
}

int Same(const std::string& a, const std::string& b) {
  varpu::tools::PalettedImage first, second;
  std::string error;
  if (!varpu::tools::ReadPalettedPng(a, first, error) ||
      !varpu::tools::ReadPalettedPng(b, second, error))
    return Fail(error);
  const std::string difference = varpu::tools::Difference(first, second);
  if (!difference.empty()) return Fail(a + " and " + b + ": " + difference);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--same") return Same(argv[2], argv[3]);
  if (argc == 5 && Factor(argv[3]) && Factor(argv[4]))
    return Scale(argv[1], argv[2], Factor(argv[3]), Factor(argv[4]));
  std::cerr << "usage: varpu_pngscale IN.png OUT.png SX SY | varpu_pngscale --same A.png B.png\n";
  return 64;
}
