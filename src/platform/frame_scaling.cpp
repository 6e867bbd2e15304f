#include "platform/frame_scaling.h"

#include <algorithm>
#include <cstring>

#include "platform/screen.h"

namespace varpu::platform {

namespace {

// a and b mixed, `weight` / 256 of b; each 8-bit channel on its own.
std::uint32_t Blend(std::uint32_t a, std::uint32_t b, unsigned weight) {
  const unsigned keep = 256 - weight;
  const std::uint32_t evenChannels =
      (((a & 0x00FF00FFu) * keep + (b & 0x00FF00FFu) * weight) >> 8) & 0x00FF00FFu;
  const std::uint32_t oddChannels =
      (((a >> 8) & 0x00FF00FFu) * keep + ((b >> 8) & 0x00FF00FFu) * weight) & 0xFF00FF00u;
  return evenChannels | oddChannels;
}

}  // namespace

int SourcePixelAt(int at, int boxSize, int sourceSize) {
  const long long pixel = (2LL * at + 1) * sourceSize / (2LL * boxSize);
  return static_cast<int>(std::clamp<long long>(pixel, 0, sourceSize - 1));
}

int BoxPixelAt(int pixel, int boxSize, int sourceSize) {
  return static_cast<int>((2LL * pixel + 1) * boxSize / (2LL * sourceSize));
}

// Box pixel o samples the whole-factor picture (scale x sourceSize pixels long)
// bilinearly at its centre, p = (o + 1/2) * scaled / boxSize - 1/2; the two
// pixels around p are one screen pixel except at a seam between two.
std::vector<SharpScaler::Tap> SharpScaler::Taps(int boxSize, int sourceSize) {
  const long long scale = std::max(1, boxSize / sourceSize);
  const long long scaled = scale * sourceSize, twice = 2LL * boxSize;
  std::vector<Tap> taps(static_cast<std::size_t>(boxSize));
  for (int o = 0; o < boxSize; ++o) {
    const long long numerator = std::max(0LL, (2LL * o + 1) * scaled - boxSize);  // p * twice
    const long long left = std::min(numerator / twice, scaled - 1);
    const long long right = std::min(left + 1, scaled - 1);
    Tap& tap = taps[static_cast<std::size_t>(o)];
    tap.first = static_cast<int>(left / scale);
    if (right / scale != left / scale)
      tap.weight = static_cast<unsigned>(((numerator - left * twice) * 256 + boxSize) / twice);
  }
  return taps;
}

void SharpScaler::Resize(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (width == this->width() && height == this->height()) return;
  columns_ = Taps(width, kScreenWidth);
  rows_ = Taps(height, kScreenHeight);
  picture_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  wholePicture_ = true;
  for (int slot = 0; slot < 2; ++slot) {
    scaled_[static_cast<std::size_t>(slot)].assign(static_cast<std::size_t>(width), 0);
    scaledRow_[static_cast<std::size_t>(slot)] = -1;
  }
}

const std::uint32_t* SharpScaler::ScaledRow(const std::uint32_t* source, std::size_t pitch,
                                            int row) {
  for (int slot = 0; slot < 2; ++slot)
    if (scaledRow_[static_cast<std::size_t>(slot)] == row)
      return scaled_[static_cast<std::size_t>(slot)].data();
  // Rows are asked for in order: the one further up is needed no more.
  const int slot = scaledRow_[0] < scaledRow_[1] ? 0 : 1;
  const std::uint32_t* line = source + static_cast<std::size_t>(row) * pitch;
  std::uint32_t* out = scaled_[static_cast<std::size_t>(slot)].data();
  for (const Tap& tap : columns_) {
    const std::uint32_t pixel = line[tap.first];
    *out++ = tap.weight ? Blend(pixel, line[tap.first + 1], tap.weight) : pixel;
  }
  scaledRow_[static_cast<std::size_t>(slot)] = row;
  return scaled_[static_cast<std::size_t>(slot)].data();
}

void SharpScaler::FindChangedRows(const std::uint32_t* source, std::size_t pitch) {
  const std::size_t rowBytes = kScreenWidth * sizeof(std::uint32_t);
  last_.resize(static_cast<std::size_t>(kScreenWidth) * kScreenHeight);
  changed_.resize(kScreenHeight);
  for (int y = 0; y < kScreenHeight; ++y) {
    const std::uint32_t* row = source + static_cast<std::size_t>(y) * pitch;
    std::uint32_t* kept = last_.data() + static_cast<std::size_t>(y) * kScreenWidth;
    changed_[static_cast<std::size_t>(y)] = wholePicture_ || std::memcmp(row, kept, rowBytes) != 0;
    if (changed_[static_cast<std::size_t>(y)]) std::memcpy(kept, row, rowBytes);
  }
  wholePicture_ = false;
}

RowSpan SharpScaler::Scale(const std::uint32_t* source, std::size_t pitch) {
  FindChangedRows(source, pitch);
  scaledRow_[0] = scaledRow_[1] = -1;  // what was scaled of the last picture is stale
  const std::size_t width = columns_.size();
  RowSpan made{static_cast<int>(rows_.size()), -1};
  for (int y = 0; y < static_cast<int>(rows_.size()); ++y) {
    const Tap& tap = rows_[static_cast<std::size_t>(y)];
    const auto upperRow = static_cast<std::size_t>(tap.first);
    if (!changed_[upperRow] && !changed_[upperRow + (tap.weight ? 1 : 0)]) continue;
    made = {std::min(made.first, y), y};
    std::uint32_t* target = picture_.data() + static_cast<std::size_t>(y) * width;
    const std::uint32_t* upper = ScaledRow(source, pitch, tap.first);
    if (tap.weight == 0) {
      std::memcpy(target, upper, width * sizeof(std::uint32_t));
      continue;
    }
    // Asking for the lower row keeps the upper one: it is the later of the two kept.
    const std::uint32_t* lower = ScaledRow(source, pitch, tap.first + 1);
    for (std::size_t x = 0; x < width; ++x) target[x] = Blend(upper[x], lower[x], tap.weight);
  }
  return made;
}

}  // namespace varpu::platform
