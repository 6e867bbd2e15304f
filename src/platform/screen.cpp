#include "platform/screen.h"

#include <algorithm>
#include <utility>

#include "platform/screen_rows.h"

namespace varpu::platform {

namespace {
constexpr std::size_t kPagePixels = static_cast<std::size_t>(kScreenWidth) * kScreenHeight;

void Order(int& a, int& b) {
  if (a > b) std::swap(a, b);
}
}  // namespace

Screen::Screen() {
  for (auto& page : pages_) page.assign(kPagePixels, 0);
  for (int i = 0; i < ega::kColorCount; ++i) palette_[static_cast<std::size_t>(i)] = i;
}

DeferredDrawing* Screen::SetDeferredDrawing(DeferredDrawing* drawing) {
  Settle();
  DeferredDrawing* previous = deferred_;
  deferred_ = drawing;
  return previous;
}

void Screen::SettleDeferred() const {
  settleNeeded_ = false;  // first: the recorded drawing draws through this screen
  const std::uint64_t generation = generation_;
  if (deferred_) deferred_->DrawDeferred();
  generation_ = generation;
}

Screen::ClipBox Screen::Clip() const {
  if (!state_.clip) return {0, 0, kMaxX, kMaxY};
  return {std::max(state_.vpX1, 0), std::max(state_.vpY1, 0), std::min(state_.vpX2, kMaxX),
          std::min(state_.vpY2, kMaxY)};
}

void Screen::Span(const ClipBox& box, int x1, int x2, int y, int color, bool xorMode) {
  if (y < box.y1 || y > box.y2) return;
  x1 = std::max(x1, box.x1);
  x2 = std::min(x2, box.x2);
  if (x1 > x2) return;
  std::uint8_t* row = Active() + static_cast<std::size_t>(y) * kScreenWidth;
  if (xorMode) {
    for (int x = x1; x <= x2; ++x) row[x] = static_cast<std::uint8_t>((row[x] ^ color) & 15);
  } else if (x1 == x2) {
    row[x1] = static_cast<std::uint8_t>(color);  // a side of a rectangle: no call for one pixel
  } else {
    FillRows(row + x1, static_cast<std::size_t>(x2 - x1 + 1), 1, kScreenWidth,
             static_cast<std::uint8_t>(color));
  }
}

void Screen::Bar(int x1, int y1, int x2, int y2) {
  Settle();
  Order(x1, x2);
  Order(y1, y2);
  const ClipBox box = Clip();
  const int top = std::max(y1 + state_.vpY1, box.y1), bottom = std::min(y2 + state_.vpY1, box.y2);
  // Clipped once for all rows, each row then one fill.
  const int left = std::max(x1 + state_.vpX1, box.x1), right = std::min(x2 + state_.vpX1, box.x2);
  ++generation_;
  if (left > right || top > bottom) return;
  FillRows(Active() + static_cast<std::size_t>(top) * kScreenWidth + left,
           static_cast<std::size_t>(right - left + 1), static_cast<std::size_t>(bottom - top + 1),
           kScreenWidth, static_cast<std::uint8_t>(state_.fillColor));
}

void Screen::PutPixel(int x, int y, int color) {
  Settle();
  const ClipBox box = Clip();
  Span(box, x + state_.vpX1, x + state_.vpX1, y + state_.vpY1, color & 15, false);
  ++generation_;
}

int Screen::GetPixel(int x, int y) const {
  Settle();
  x += state_.vpX1;
  y += state_.vpY1;
  if (x < 0 || x > kMaxX || y < 0 || y > kMaxY) return 0;
  return pages_[static_cast<std::size_t>(state_.activePage)]
               [static_cast<std::size_t>(y) * kScreenWidth + x];
}

void Screen::SetViewport(int x1, int y1, int x2, int y2, bool clip) {
  Order(x1, x2);
  Order(y1, y2);
  state_.vpX1 = std::clamp(x1, 0, kMaxX);
  state_.vpY1 = std::clamp(y1, 0, kMaxY);
  state_.vpX2 = std::clamp(x2, 0, kMaxX);
  state_.vpY2 = std::clamp(y2, 0, kMaxY);
  state_.clip = clip;
  MoveTo(0, 0);
}

void Screen::ClearViewport() {
  Settle();
  FillRows(Active() + static_cast<std::size_t>(state_.vpY1) * kScreenWidth + state_.vpX1,
           static_cast<std::size_t>(state_.vpX2 - state_.vpX1 + 1),
           static_cast<std::size_t>(state_.vpY2 - state_.vpY1 + 1), kScreenWidth, 0);
  MoveTo(0, 0);
  ++generation_;
}

std::size_t Screen::ImageSize(int x1, int y1, int x2, int y2) const {
  Order(x1, x2);
  Order(y1, y2);
  // A four-byte header, then one byte a pixel.
  return 4 + static_cast<std::size_t>(x2 - x1 + 1) * static_cast<std::size_t>(y2 - y1 + 1);
}

SavedImage Screen::GetImage(int x1, int y1, int x2, int y2) const {
  Settle();
  Order(x1, x2);
  Order(y1, y2);
  SavedImage image;
  image.width = x2 - x1 + 1;
  image.height = y2 - y1 + 1;
  image.pixels.assign(static_cast<std::size_t>(image.width) * image.height, 0);
  const OnScreen part = PartOnScreen(x1 + state_.vpX1, y1 + state_.vpY1, image.width, image.height);
  if (part.width == 0) return image;
  CopyRows(&image.pixels[part.imageOffset], static_cast<std::size_t>(image.width),
           PagePixels(state_.activePage) + part.pageOffset, kScreenWidth, part.width, part.rows);
  return image;
}

void Screen::PutImage(int x, int y, const SavedImage& image) {
  Settle();
  ++generation_;
  if (image.pixels.size() < static_cast<std::size_t>(image.width) * image.height) return;
  const OnScreen part = PartOnScreen(x + state_.vpX1, y + state_.vpY1, image.width, image.height);
  if (part.width == 0) return;
  CopyRows(Active() + part.pageOffset, kScreenWidth, &image.pixels[part.imageOffset],
           static_cast<std::size_t>(image.width), part.width, part.rows);
}

Screen::OnScreen Screen::PartOnScreen(int left, int top, int width, int height) {
  const int fromX = std::max(left, 0), toX = std::min(left + width - 1, kMaxX);
  const int fromY = std::max(top, 0), toY = std::min(top + height - 1, kMaxY);
  if (fromX > toX || fromY > toY) return {};
  return {static_cast<std::size_t>(fromY - top) * static_cast<std::size_t>(width) +
              static_cast<std::size_t>(fromX - left),
          static_cast<std::size_t>(fromY) * kScreenWidth + static_cast<std::size_t>(fromX),
          static_cast<std::size_t>(toX - fromX + 1), static_cast<std::size_t>(toY - fromY + 1)};
}

void Screen::SetActivePage(int page) {
  Settle();
  if (page >= 0 && page < kPageCount) state_.activePage = page;
}
void Screen::SetVisualPage(int page) {
  Settle();
  if (page >= 0 && page < kPageCount) visualPage_ = page;
  ++generation_;
}

void Screen::SetPalette(int color, int displayed) {
  if (color < 0 || color > 15) return;
  palette_[static_cast<std::size_t>(color)] = displayed & 15;
  ++generation_;
}

void Screen::SetBkColor(int displayed) {
  palette_[ega::kBlack] = displayed & 15;
  palette_[ega::kLightGrey] = displayed & 15;
  ++generation_;
}

int Screen::DisplayedColor(int color) const {
  return palette_[static_cast<std::size_t>(color & 15)];
}

Rgb Screen::EgaRgb(int egaColor) {
  static constexpr std::array<Rgb, ega::kColorCount> kEga = {{
      {0x00, 0x00, 0x00},
      {0x00, 0x00, 0xAA},
      {0x00, 0xAA, 0x00},
      {0x00, 0xAA, 0xAA},
      {0xAA, 0x00, 0x00},
      {0xAA, 0x00, 0xAA},
      {0xAA, 0x55, 0x00},
      {0xAA, 0xAA, 0xAA},
      {0x55, 0x55, 0x55},
      {0x55, 0x55, 0xFF},
      {0x55, 0xFF, 0x55},
      {0x55, 0xFF, 0xFF},
      {0xFF, 0x55, 0x55},
      {0xFF, 0x55, 0xFF},
      {0xFF, 0xFF, 0x55},
      {0xFF, 0xFF, 0xFF},
  }};
  return kEga[static_cast<std::size_t>(egaColor & 15)];
}

const std::uint8_t* Screen::PagePixels(int page) const {
  Settle();
  return pages_[static_cast<std::size_t>(std::clamp(page, 0, kPageCount - 1))].data();
}

std::uint8_t* Screen::MutablePagePixels(int page) {
  Settle();
  ++generation_;  // whoever asks for write access is about to change the picture
  return pages_[static_cast<std::size_t>(std::clamp(page, 0, kPageCount - 1))].data();
}

}  // namespace varpu::platform
