#include "shell/message_box.h"

#include "common/key_codes.h"
#include "machine/word.h"

namespace varpu {

using platform::HorizontalJustify;
using platform::VerticalJustify;

unsigned char WaitKeyOrClick(platform::Platform& platform) {
  bool key = false, left = false, right = false;
  while (!key && !left && !right) {
    key = platform.KeyPressed();
    left = platform.MouseButtonIs(1);
    right = !left && platform.MouseButtonIs(2);
  }
  unsigned char answer = 0;
  if (key) answer = platform.ReadKey();
  if (platform.MouseButtonIs(1)) return kEnter;
  if (platform.MouseButtonIs(2)) return kEsc;
  // A click released before this second look still answers as the click it was.
  if (!key && left) return kEnter;
  if (!key && right) return kEsc;
  return answer;
}

std::string WithoutLeadingSpaces(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

unsigned char ShowMessageBox(platform::Platform& platform, int fill, int ink,
                             const std::string& text) {
  const std::string shown = WithoutLeadingSpaces(text);
  auto& screen = platform.screen();
  platform.MouseCursor(false);
  screen.SetTextStyle(platform::Font::Default, 1);
  screen.SetTextJustify(HorizontalJustify::Centre, VerticalJustify::Centre);
  screen.SetColor(ink);
  const int w = screen.TextWidth(shown);
  const int x = 320 - w / 2 - 10;
  const int y = 265;
  const auto saved = screen.GetImage(x, y, x + w + 30, y + 50);

  DrawPopupBox(screen, x, y, x + w + 18, y + 30, fill, ink);
  screen.OutTextXY(320, 280, shown);
  return AnswerAndRestore(platform, x, y, saved);
}

void DrawPopupBox(platform::Screen& screen, int x1, int y1, int x2, int y2, int face, int frame) {
  screen.SetFillColor(8);
  screen.Bar(x1 + 5, y1 + 5, x2 + 5, y2 + 5);
  screen.SetFillColor(face);
  screen.Bar(x1, y1, x2, y2);
  screen.SetColor(frame);
  screen.Rectangle(x1, y1, x2, y2);
  screen.Rectangle(x1 + 1, y1 + 1, x2 + 1, y2 + 1);
}

unsigned char AnswerAndRestore(platform::Platform& platform, int x, int y,
                               const platform::SavedImage& saved) {
  const unsigned char answer = WaitKeyOrClick(platform);
  auto& screen = platform.screen();
  screen.SetTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
  screen.PutImage(x, y, saved);
  platform.MouseCursor(true);
  return answer;
}

}  // namespace varpu
