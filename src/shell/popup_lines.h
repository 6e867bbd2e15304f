#pragma once
// The lines of text a popup shows: a text longer than the screen allows is broken
// into several lines, so that every character of it is seen.

#include <string>
#include <vector>

#include "platform/screen.h"

namespace varpu {

// The longest line whose popup (the text, its margins, the shadow) stays on the
// 640-pixel screen when centred: 76 characters of 8 pixels.
constexpr std::size_t kPopupLineLength = 76;
constexpr int kPopupLineHeight = 15;

// The text as it is when it fits one line. A longer text is broken at the last
// blank that keeps a line within kPopupLineLength (the blank goes), unless that
// would leave the line less than half full: then inside the word, after 76.
std::vector<std::string> PopupLines(const std::string& text);

// The width in pixels of the widest line.
int WidestLine(const platform::Screen& screen, const std::vector<std::string>& lines);

// Writes the lines centred on x 320, the first centred on y, each 15 pixels below
// the one before (justification centre/centre is the caller's).
void WritePopupLines(platform::Screen& screen, const std::vector<std::string>& lines, int y);

}  // namespace varpu
