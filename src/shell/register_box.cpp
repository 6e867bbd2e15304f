#include "shell/machine_boxes.h"

#include "machine/instruction.h"
#include "machine/int_text.h"

namespace varpu {

using platform::HorizontalJustify;
using platform::VerticalJustify;

void DrawRegisterBox(platform::Platform& platform, const Session& session, int r,
                     bool highlighted) {
  const Settings& settings = session.settings;
  auto& screen = platform.screen();
  const int x = 325;
  const int y = 30 + 25 * r;
  const auto mouse = platform.MousePosition();
  if (mouse.x > 320 && mouse.x < 430 && mouse.y > y - 25 && mouse.y < y + 25)
    platform.MouseCursor(false);

  const int face = highlighted ? settings.menuColor : settings.panelColor;
  const int ink = face == settings.menuColor ? settings.panelColor : settings.menuColor;
  screen.SetTextStyle(platform::Font::Default, 1);
  screen.SetFillColor(ega::kDarkGrey);
  screen.Bar(x + 3, y + 3, x + 100, y + 23);
  screen.SetColor(ink);
  screen.Rectangle(x, y, x + 97, y + 20);
  screen.SetFillColor(face);
  screen.Bar(x + 1, y + 1, x + 96, y + 19);

  screen.SetTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
  screen.OutTextXY(x + 2, y + 2, RegisterLabel(r));
  const std::string value =
      IntToText(session.machine.registers[r]);  // fits the small-string buffer
  screen.SetTextJustify(HorizontalJustify::Right, VerticalJustify::Bottom);
  screen.OutTextXY(x + 95, y + 18, value);
  screen.SetTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
  platform.MouseCursor(true);
}

}  // namespace varpu
