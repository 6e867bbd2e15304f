#pragma once
// Paletted 8-bit PNG pictures read and written whole, for the documentation's
// screenshots and the icon: pixel values are palette indexes.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace varpu::tools {

struct PalettedImage {
  int width = 0, height = 0;
  std::vector<std::array<std::uint8_t, 3>> palette;
  std::vector<std::uint8_t> pixels;  // row by row, one palette index each
};

// False with `error` set when the file is no 8-bit paletted PNG or cannot be read.
bool ReadPalettedPng(const std::string& path, PalettedImage& image, std::string& error);
bool WritePalettedPng(const std::string& path, const PalettedImage& image, std::string& error);

// Each pixel becomes a block of sx × sy pixels.
PalettedImage ScaledBy(const PalettedImage& image, int sx, int sy);

// "" when both show the same colours at every pixel, else what differs.
std::string Difference(const PalettedImage& actual, const PalettedImage& expected);

}  // namespace varpu::tools
