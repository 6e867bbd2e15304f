#include "shell/machine_boxes.h"

#include <algorithm>

#include "shell/message_box.h"

namespace varpu {

using platform::HorizontalJustify;
using platform::VerticalJustify;

namespace {
// The widest text whose box, with its shadow and saved margin, stays on the screen.
constexpr std::size_t kWidestPopupText = (platform::kScreenWidth - 32) / 8;

std::string FittingText(std::string text) {
  if (text.size() > kWidestPopupText) text.resize(kWidestPopupText);
  return text;
}
}  // namespace

unsigned char ShowCommentaryPopup(platform::Platform& platform, const Settings& settings,
                                  const std::string& instruction, const std::string& text) {
  auto& screen = platform.screen();
  const std::string line1 = FittingText(instruction);
  const std::string line2 = FittingText(WithoutLeadingSpaces(text));
  platform.MouseCursor(false);
  screen.SetTextJustify(HorizontalJustify::Centre, VerticalJustify::Centre);
  screen.SetTextStyle(platform::Font::Default, 1);
  const int w = std::max(screen.TextWidth(line1), screen.TextWidth(line2));
  const int x = std::max(0, 310 - w / 2);
  const int y = 265;
  const auto saved = screen.GetImage(x, y, x + w + 30, y + 55);

  DrawPopupBox(screen, x, y, x + w + 18, y + 45, settings.panelColor, settings.menuColor);
  screen.OutTextXY(320, 280, line1);
  screen.OutTextXY(320, 295, line2);
  return AnswerAndRestore(platform, x, y, saved);
}

}  // namespace varpu
