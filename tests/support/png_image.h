#pragma once
// Reading the headless backend's paletted screenshots back, for comparison.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace varpu::test {

struct PalettedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;                  // colour numbers
  std::vector<std::array<std::uint8_t, 3>> palette;  // what they display as
};

// False with `error` set when the file is missing or not an 8-bit paletted PNG.
bool ReadPalettedPng(const std::string& path, PalettedImage& image, std::string& error);

}  // namespace varpu::test
