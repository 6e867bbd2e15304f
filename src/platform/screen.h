#pragma once
// The 640 x 350 screen: two pages of colour numbers 0..15, a palette, and the
// drawing operations the program uses. Drawing writes the frame buffer only;
// a backend presents the visual page.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "common/ega_colours.h"

namespace varpu::platform {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 350;
constexpr int kMaxX = kScreenWidth - 1;
constexpr int kMaxY = kScreenHeight - 1;
constexpr int kPageCount = 2;
// The text console's cells, 80 x 25 of 8 x 14 pixels; text rows everywhere are
// cell rows.
constexpr int kCellWidth = 8;
constexpr int kCellHeight = 14;
constexpr int kTextColumns = 80;
constexpr int kTextRows = 25;

enum class WriteMode { Copy, Xor };
enum class HorizontalJustify { Left, Centre, Right };
enum class VerticalJustify { Top, Centre, Bottom };
enum class Font { Default = 0, Triplex = 1 };  // 8 x 8 bitmap; stroked

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
};

// A saved screen rectangle.
struct SavedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height colour numbers
};

// What drawing reads besides the pixels: the colours, the line and text styles,
// the viewport and the current position, the page drawn on.
struct DrawingState {
  int color = ega::kWhite, fillColor = ega::kWhite, thickness = 1;
  WriteMode writeMode = WriteMode::Copy;
  Font font = Font::Default;
  int textSize = 1;
  HorizontalJustify hJustify = HorizontalJustify::Left;
  VerticalJustify vJustify = VerticalJustify::Top;
  int vpX1 = 0, vpY1 = 0, vpX2 = kMaxX, vpY2 = kMaxY;
  bool clip = true;
  int cpX = 0, cpY = 0;
  int activePage = 0;
  bool operator==(const DrawingState&) const = default;
};

// Drawing that its caller has recorded instead of doing at once (the steps of a run
// at full speed draw the same boxes and lines again and again): the screen has it
// done before anything reads or changes the pixels, so that every picture anyone
// sees is the one drawing at once would have given.
class DeferredDrawing {
 public:
  virtual ~DeferredDrawing() = default;
  virtual void DrawDeferred() = 0;
};

class Screen {
 public:
  Screen();

  // The recorder of deferred drawing; null for none. Returns the previous one.
  DeferredDrawing* SetDeferredDrawing(DeferredDrawing* drawing);
  // Drawing has been recorded: the picture has changed, and is to be settled.
  void Defer() {
    settleNeeded_ = true;
    ++generation_;
  }
  // Does the recorded drawing now. Every operation that reads or draws pixels
  // settles first; a backend settles before it decides whether to present.
  void Settle() const {
    if (settleNeeded_) SettleDeferred();
  }

  DrawingState State() const { return state_; }
  void SetState(const DrawingState& state) { state_ = state; }
  // The whole screen as viewport, with clipping: as drawing starts out.
  bool WholeViewport() const {
    return state_.clip && state_.vpX1 == 0 && state_.vpY1 == 0 && state_.vpX2 == kMaxX &&
           state_.vpY2 == kMaxY;
  }
  // Plain lines: one pixel thick, copied.
  bool PlainLines() const { return state_.thickness == 1 && state_.writeMode == WriteMode::Copy; }

  // Drawing state; inline, since every drawing sets some of it.
  void SetColor(int color) { state_.color = color & 15; }
  int GetColor() const { return state_.color; }
  void SetFillColor(int color) { state_.fillColor = color & 15; }  // solid fill for Bar
  void SetLineThickness(int thickness) { state_.thickness = thickness >= 3 ? 3 : 1; }  // 1 or 3
  void SetWriteMode(WriteMode mode) { state_.writeMode = mode; }  // lines and rectangles only
  void SetTextStyle(Font font, int size) {
    state_.font = font;
    state_.textSize = size < 1 ? 1 : (size > 10 ? 10 : size);
  }
  void SetTextJustify(HorizontalJustify h, VerticalJustify v) {
    state_.hJustify = h;
    state_.vJustify = v;
  }

  // Coordinates are relative to the viewport and clipped to it when it clips.
  void Bar(int x1, int y1, int x2, int y2);        // filled, no outline
  void Rectangle(int x1, int y1, int x2, int y2);  // outline in the drawing colour
  void Line(int x1, int y1, int x2, int y2);
  void PutPixel(int x, int y, int color);
  int GetPixel(int x, int y) const;
  void OutTextXY(int x, int y, std::string_view cp437);
  void OutText(std::string_view cp437);  // at the current position; advances when left-justified
  void MoveTo(int x, int y) {
    state_.cpX = x;
    state_.cpY = y;
  }
  int GetX() const { return state_.cpX; }
  int GetY() const { return state_.cpY; }
  int TextWidth(std::string_view cp437) const;
  int TextHeight(std::string_view cp437) const;

  // Viewport: a rectangle in screen pixels whose top left becomes (0, 0).
  void SetViewport(int x1, int y1, int x2, int y2, bool clip);
  void ClearViewport();  // fills it with colour 0 and moves the current position to (0, 0)

  // Saving and restoring a rectangle (viewport-relative, as drawing is). What lies
  // beyond the screen edges is neither saved nor restored.
  std::size_t ImageSize(int x1, int y1, int x2, int y2) const;
  SavedImage GetImage(int x1, int y1, int x2, int y2) const;
  void PutImage(int x, int y, const SavedImage& image);

  // Pages: the one drawn on and the one shown.
  void SetActivePage(int page);
  void SetVisualPage(int page);
  int ActivePage() const { return state_.activePage; }
  int VisualPage() const { return visualPage_; }

  // Palette: colour number -> EGA colour it displays as. The background colour
  // is what colours 0 and 7 display as.
  void SetPalette(int color, int displayed);
  void SetBkColor(int displayed);
  int DisplayedColor(int color) const;
  static Rgb EgaRgb(int egaColor);

  // Raw access for backends, screenshots and tests.
  const std::uint8_t* PagePixels(int page) const;  // kScreenWidth * kScreenHeight
  std::uint8_t* MutablePagePixels(int page);       // the text console moves pixels
  // Changes whenever anything is drawn or the palette or the visual page changes.
  std::uint64_t Generation() const { return generation_; }  // asked at every poll

 private:
  // The rectangle drawing may touch, in screen pixels, inclusive.
  struct ClipBox {
    int x1, y1, x2, y2;
  };
  ClipBox Clip() const;
  // The part of a saved image at (left, top), in screen pixels, that lies on the screen.
  struct OnScreen {
    std::size_t imageOffset = 0, pageOffset = 0;
    std::size_t width = 0, rows = 0;
  };
  static OnScreen PartOnScreen(int left, int top, int width, int height);
  std::uint8_t* Active() { return pages_[static_cast<std::size_t>(state_.activePage)].data(); }
  // Screen coordinates; clipped to `box`; write mode applied when xor is true.
  void Span(const ClipBox& box, int x1, int x2, int y, int color, bool xorMode);
  void ThickLine(const ClipBox& box, int x1, int y1, int x2, int y2);
  void DiagonalLine(const ClipBox& box, int x1, int y1, int x2, int y2, bool flat, int half);
  void BitmapText(const ClipBox& box, int x, int y, std::string_view text);
  void ScaledGlyph(const ClipBox& box, int x, int y, const std::uint8_t* glyph);
  void StrokedText(const ClipBox& box, int x, int y, std::string_view text);
  void TextAt(int x, int y, std::string_view cp437);

  std::array<std::vector<std::uint8_t>, kPageCount> pages_;
  std::array<int, ega::kColorCount> palette_{};
  int visualPage_ = 0;
  DrawingState state_;
  void SettleDeferred() const;

  DeferredDrawing* deferred_ = nullptr;
  mutable bool settleNeeded_ = false;
  // Settling does what was recorded: the picture it makes was counted when recorded.
  mutable std::uint64_t generation_ = 0;
};

// The text console on the graphics screen: 80 x 25 cells of 8 x 14 pixels,
// numbered from 1. Works on the active page in screen pixels, whatever the viewport.
class TextConsole {
 public:
  struct State {
    int c1 = 1, r1 = 1, c2 = 80, r2 = 25;
    int column = 1, row = 1;
    bool operator==(const State&) const = default;
  };

  explicit TextConsole(Screen& screen);
  State Saved() const { return {c1_, r1_, c2_, r2_, column_, row_}; }
  bool WholeScreen() const { return c1_ == 1 && r1_ == 1 && c2_ == 80 && r2_ == 25; }
  void Restore(const State& s) {
    c1_ = s.c1, r1_ = s.r1, c2_ = s.c2, r2_ = s.r2, column_ = s.column, row_ = s.row;
  }
  void Window(int c1, int r1, int c2, int r2);  // cursor goes to the window's (1, 1)
  // Within the window; a cell outside it is ignored.
  void GotoXY(int column, int row) {
    if (column < 1 || row < 1 || column > c2_ - c1_ + 1 || row > r2_ - r1_ + 1) return;
    column_ = column, row_ = row;
  }
  void InsLine();  // rows from the cursor row down move one row down; vacated row colour 7
  void DelLine();  // rows below the cursor row move one row up; vacated bottom row colour 7
 private:
  Screen& screen_;
  int c1_ = 1, r1_ = 1, c2_ = kTextColumns, r2_ = kTextRows;
  int column_ = 1, row_ = 1;
};

}  // namespace varpu::platform
