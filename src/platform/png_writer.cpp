/*
 * Writes the shown page to a PNG file in two layers. The outer function opens and closes the file
 * and puts the path into error messages; the inner one makes all the libpng calls and cleans up
 * after their failures. Pixels go out as stored, and only the palette passes through the displayed
 * colours.
 */
#include "platform/png_writer.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace varpu::platform {

namespace {
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// libpng reports errors by longjmp; this keeps that inside one small function.
bool WritePng(std::FILE* file, const Screen& screen, std::string& error) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    error = "out of memory";
    return false;
  }
  png_color palette[16];
  for (int i = 0; i < 16; ++i) {
    const Rgb rgb = Screen::EgaRgb(screen.DisplayedColour(i));
    palette[i] = {rgb.r, rgb.g, rgb.b};
  }
  // Fetched before setjmp because it may run recorded drawing; a longjmp then crosses only libpng
  // calls and the row loop.
  const std::uint8_t* pixels = screen.PagePixels(screen.VisualPage());
  // A libpng error below returns here with a nonzero value.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    error = "libpng failed";
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, kScreenWidth, kScreenHeight, 8, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, palette, 16);
  png_write_info(png, info);
  for (int y = 0; y < kScreenHeight; ++y)
    png_write_row(png, const_cast<png_bytep>(pixels + static_cast<std::size_t>(y) * kScreenWidth));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}
}  // namespace

bool WriteScreenPng(const Screen& screen, const std::string& path, std::string& error) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) {
    error = "cannot create " + path + ": " + std::strerror(errno);
    return false;
  }
  if (!WritePng(file.get(), screen, error)) {
    error = "cannot write " + path + ": " + error;
    return false;
  }
  // Released first so that the result of closing can be checked: buffered bytes may fail to reach
  // the disk only now.
  if (std::fclose(file.release()) != 0) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace varpu::platform
