#pragma once
// The 640 x 350 picture scaled to the window's 4:3 box "sharp bilinear": by the
// largest whole factor that fits on each axis, then smoothly to the box, so every
// screen pixel keeps the same width and only the seams between pixels are blended.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace varpu::platform {

// The screen pixel (0 .. sourceSize - 1) under the centre of box pixel `at` of a
// box `boxSize` pixels long: the one whose colour covers most of it.
int SourcePixelAt(int at, int boxSize, int sourceSize);
// The box pixel under the centre of screen pixel `pixel`, where the pointer is put.
int BoxPixelAt(int pixel, int boxSize, int sourceSize);

// The box rows a scaling made anew; none when first > last.
struct RowSpan {
  int first = 0;
  int last = -1;
};

class SharpScaler {
 public:
  // The box the picture fills; at least 1 x 1. A new size makes the whole picture anew.
  void Resize(int width, int height);
  int width() const { return static_cast<int>(columns_.size()); }
  int height() const { return static_cast<int>(rows_.size()); }

  // Scales `source` (kScreenWidth x kScreenHeight pixels, rows `pitch` pixels
  // apart; any layout of four 8-bit channels) into picture(), making anew only the
  // box rows that show screen rows changed since the last call.
  RowSpan Scale(const std::uint32_t* source, std::size_t pitch);
  // The box's pixels, rows width() pixels apart.
  const std::uint32_t* picture() const { return picture_.data(); }

 private:
  // Where one box pixel takes its colour from along an axis: `weight` / 256 of
  // pixel `first` + 1 blended into pixel `first`.
  struct Tap {
    int first = 0;
    unsigned weight = 0;
  };
  static std::vector<Tap> Taps(int boxSize, int sourceSize);
  // Notes which screen rows differ from the last scaling, and keeps them.
  void FindChangedRows(const std::uint32_t* source, std::size_t pitch);
  const std::uint32_t* ScaledRow(const std::uint32_t* source, std::size_t pitch, int row);

  std::vector<Tap> columns_, rows_;
  std::vector<std::uint32_t> picture_;
  std::vector<std::uint32_t> last_;  // the screen as last scaled
  std::vector<bool> changed_;        // of each screen row
  bool wholePicture_ = true;
  // Source rows scaled across, the last two asked for: rows are taken in order.
  std::array<std::vector<std::uint32_t>, 2> scaled_;
  std::array<int, 2> scaledRow_ = {-1, -1};
};

}  // namespace varpu::platform
