#include "shell/commands.h"
#include "shell/symbol_panel.h"

namespace varpu {

void DrawMainScreen(Shell& shell) {
  auto& platform = shell.platform;
  auto& screen = platform.screen();
  const auto& settings = shell.settings();
  platform.MouseCursor(false);  // the main loop shows it again
  screen.SetFillColor(settings.backgroundColor);
  screen.Bar(0, 0, platform::kMaxX, platform::kMaxY);
  screen.SetColor(settings.panelColor);
  screen.Rectangle(0, 0, 318, platform::kMaxY);
  screen.Rectangle(320, 0, platform::kMaxX, platform::kMaxY);
  DrawEmptySymbolPanel(platform, settings);
  screen.SetColor(settings.panelColor);
  screen.SetBkColor(settings.backgroundColor);
}

}  // namespace varpu
