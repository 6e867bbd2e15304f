#include "shell/popup_lines.h"

#include <algorithm>

namespace varpu {

std::vector<std::string> PopupLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string rest = text;
  while (rest.size() > kPopupLineLength) {
    const std::size_t blank = rest.rfind(' ', kPopupLineLength);
    // A blank early in the line would leave it mostly empty (before a long path,
    // say): then the line is filled and broken inside the word.
    const bool atBlank = blank != std::string::npos && blank > kPopupLineLength / 2;
    const std::size_t end = atBlank ? blank : kPopupLineLength;
    lines.push_back(rest.substr(0, end));
    rest.erase(0, atBlank ? end + 1 : end);
  }
  lines.push_back(rest);
  return lines;
}

int WidestLine(const platform::Screen& screen, const std::vector<std::string>& lines) {
  int widest = 0;
  for (const auto& line : lines) widest = std::max(widest, screen.TextWidth(line));
  return widest;
}

void WritePopupLines(platform::Screen& screen, const std::vector<std::string>& lines, int y) {
  for (const auto& line : lines) {
    screen.OutTextXY(320, y, line);
    y += kPopupLineHeight;
  }
}

}  // namespace varpu
